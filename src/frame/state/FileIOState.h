#pragma once

#include <QString>
#include <cstdint>

namespace frame {

// What the save and conversion commands keep between commands for the whole run.
struct FileIOState {
    QString SavePath;              // the full path the last Save As wrote to
    int16_t SaveTypeIndex = 0;     // slot of the file type chosen in the Save As dialog
    bool SaveMultipage = false;    // multipage choice of the save-options dialog for Save As
    bool ConvertMultipage = false; // the same choice for format conversions
};

} // namespace frame

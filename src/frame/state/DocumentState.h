#pragma once

#include <QString>
#include <cstdint>

namespace frame {

// Where the portrait lives on disk and how the next load treats its records.
struct DocumentState {
    QString AppPath;          // the program folder, without a trailing separator
    QString PortraitFileName; // the open portrait document; empty while untitled
    bool NewLayout = false;   // the next part load takes every part's geometry from the database
    int16_t ExportReopen = 0; // 1 while an exported composition is closed and reopened as an image
};

} // namespace frame

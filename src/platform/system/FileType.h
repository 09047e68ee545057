#pragma once

#include <QString>

namespace platform {

// A file type of an open or save dialog: its name and its pattern ("*.bmp").
struct FileType {
    QString name;
    QString pattern;
};

} // namespace platform

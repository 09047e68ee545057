#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace printing {

// One named way of laying copies of a picture out on a sheet. Every value is kept exactly as
// typed; the input check converts the texts each time it runs.
struct PrintLayout {
    QString LayoutName;
    QString TopMargin;
    QString LeftMargin;
    QString PicWidth; // 0 here or in PicHeight: the picture is fitted to the page
    QString PicHeight;
    QString VGap;
    QString HGap;
    QString Rows;
    QString Cols;

    bool operator==(const PrintLayout&) const = default;
};

inline constexpr int kLayoutFieldCount = 9;
inline constexpr int kMaxPrintLayouts = 50;

// The nine fields in file order, and back.
std::array<QString, kLayoutFieldCount> LayoutFields(const PrintLayout& layout);
PrintLayout LayoutFromFields(const std::array<QString, kLayoutFieldCount>& fields);

// The stored layouts: slots 1..50 (slot 0 unused) and how many the last load read.
struct PrintLayoutTable {
    std::array<PrintLayout, kMaxPrintLayouts + 1> PrintLayouts{};
    int16_t PrintLayoutCount = 0;
    // False when the last load left part of the file unread: a file rewritten from the slots
    // would lose it, so the file is not rewritten.
    bool WholeFileRead = true;
};

} // namespace printing

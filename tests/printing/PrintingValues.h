#pragma once

#include "printing/PrintValues.h"

#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}
QT_END_NAMESPACE

namespace printing {

// Print values field by field: the gap between rows comes before the one between columns.
inline PrintValues Values(int top, int left, int width, int height, int vgap, int hgap, int rows, int cols) {
    PrintValues v;
    v.PrtTop = top;
    v.PrtLeft = left;
    v.PrtWidth = width;
    v.PrtHeight = height;
    v.PrtVGap = vgap;
    v.PrtHGap = hgap;
    v.PrtRows = rows;
    v.PrtCols = cols;
    return v;
}

} // namespace printing

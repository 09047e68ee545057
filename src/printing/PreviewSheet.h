#pragma once

#include "platform/picture/Picture.h"
#include "printing/PrintValues.h"

#include <QSizeF>
#include <QString>

namespace printing {

// Lays rows x columns copies of the picture onto the paper picture, which stands for the
// printable area (turned a quarter first when the page lies sideways). White pixels of a copy
// leave the paper as it is; a copy reaching past the paper is cut at its edge. Returns the
// failure's description, or empty.
QString DrawPreviewSheet(platform::Picture& paper, const platform::Picture& picture,
                         const PrintValues& values, QSizeF printableMm, bool landscape);

} // namespace printing

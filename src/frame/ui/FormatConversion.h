#pragma once

#include "frame/ui/PelmoraSession.h"

#include <QString>

namespace frame {

// The file extension of an imaging format code (".bmp" for 6, 14 and 74, ...); empty for a
// code that has none.
QString FormatExtension(int formatCode);

// The name a file converted to `formatCode` gets: the name without its extension when its
// first dot starts a three-letter extension that ends it, else the whole name; then the
// format's extension.
QString MakeSaveFileName(const QString& fileName, int formatCode);

// File > "ﾌｫｰﾏｯﾄ変換(&M)...": reads the active image window's file again from disk and
// writes it beside itself in the format chosen in the save-options dialog. The window is not
// changed and the written file is not opened.
void ConvertFormat(PelmoraSession& session);

} // namespace frame

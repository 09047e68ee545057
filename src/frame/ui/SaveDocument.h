#pragma once

#include "frame/ui/PelmoraSession.h"

#include <QString>

class QWidget;

namespace frame {

// Saves the document of `window` under `fileName`. An empty name asks for one (Save As). The
// composition window's portrait is written as a document with its stamp file; an image
// window's picture goes back into its file in the file's own format and depth, as the page
// it shows (the other pages of a TIFF are kept). A file in a format we cannot write is
// offered to Save As. A closing image window passes itself, so that only its own picture is
// ever written to its file. Failures are reported under "ﾌｧｲﾙ保存 ｴﾗｰ". True once the
// document is written.
bool SaveDocument(PelmoraSession& session, const QString& fileName, QWidget* window);

// File > Save As on the active document window: the portrait as a document, or the picture
// of the active window as an image file in the format chosen in the Save dialog with the
// options of the save-options dialog. Exporting the composition saves the portrait first
// (the autosave while untitled, after a question when titled), draws the text stamps into
// the picture, closes the composition window and opens the written file. True once the
// document is written.
bool SaveDocumentAs(PelmoraSession& session);

} // namespace frame

#pragma once

#include <QSizeF>
#include <QString>

class QPrinter;

namespace printing {

// When this environment variable names a file, every print goes into that PDF file instead of a
// printer (tests, and machines where printing is to be kept).
inline constexpr char kPrintToPdfVariable[] = "PELMORA_PRINT_PDF";

// Points the printer at a PDF file when the environment asks for one or when no printer is
// installed (then a file in the user's Documents folder, or in the home folder when there is no
// Documents folder). Returns that fallback file while the printer writes to it, so the user can
// be told where the sheet went; empty otherwise.
QString ChoosePrintTarget(QPrinter& printer);

// The printable area of the printer's page in millimetres, and whether the page lies sideways.
QSizeF PrintableAreaMm(const QPrinter& printer);
bool IsLandscape(const QPrinter& printer);

} // namespace printing

#pragma once

#include <QSizeF>
#include <QString>

class QPrinter;

namespace printing {

// When this environment variable names a file, every print goes into that PDF file instead of a
// printer (tests, and machines where printing is to be kept).
inline constexpr char kPrintToPdfVariable[] = "PELMORA_PRINT_PDF";

// Where the prints of a run go: the PDF file the environment names, else the printer as the user
// set it up, else, when no printer is installed, a PDF file in the user's Documents folder, or in
// the home folder when there is no Documents folder. That fallback is chosen afresh each time,
// so a folder gone since the last print does not fail every print after it.
class PrintTarget {
public:
    // Points the printer at its target. Returns the fallback file while the printer writes to
    // it, so the user can be told where the sheet went; empty otherwise.
    QString Choose(QPrinter& printer);

private:
    QString fallback_; // the fallback file the printer was last pointed at
};

// Why the printer cannot write the file it prints to, in the user's words: empty for a printer
// that writes no file, or when the file system sees nothing in the way.
QString PrintFileProblem(const QPrinter& printer);

// The printable area of the printer's page in millimetres, and whether the page lies sideways.
QSizeF PrintableAreaMm(const QPrinter& printer);
bool IsLandscape(const QPrinter& printer);

} // namespace printing

/*
 * Settles where a print goes and reads the page's printable size and orientation. A PDF path
 * forced by the environment comes first, then whatever the printer set-up already offers, and a
 * PDF in the user's folder when no printer is installed. Only this last case returns a path.
 */
#include "printing/PrintTarget.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace printing {

QString ChoosePrintTarget(QPrinter& printer) {
    const QString forced = qEnvironmentVariable(kPrintToPdfVariable);
    if (!forced.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(forced);
        return {};
    }
    if (printer.outputFormat() == QPrinter::PdfFormat || !QPrinterInfo::availablePrinterNames().isEmpty()) {
        return {}; // a printer, or a file the printer set-up chose
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    // The name is fixed, so a later print to the same folder goes to the same file.
    const QString file = QDir(folder).filePath(QStringLiteral("Pelmora-print.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return file;
}

QSizeF PrintableAreaMm(const QPrinter& printer) {
    // The paint rectangle follows the page's orientation, so a landscape page gives its long side
    // as the width.
    return printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

bool IsLandscape(const QPrinter& printer) {
    return printer.pageLayout().orientation() == QPageLayout::Landscape;
}

} // namespace printing

#include "printing/ui/PrintTarget.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace printing {

namespace {

QString FallbackPdf() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(QStringLiteral("Pelmora-print.pdf"));
}

} // namespace

QString ChoosePrintTarget(QPrinter& printer) {
    const QString forced = qEnvironmentVariable(kPrintToPdfVariable);
    if (!forced.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(forced);
        return {};
    }
    const QString fallback = FallbackPdf();
    // Without a printer Qt's printer is made to write PDF already, but into no file.
    const bool noTarget =
        printer.outputFormat() == QPrinter::NativeFormat || printer.outputFileName().isEmpty();
    if (noTarget && QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fallback);
    }
    // A printer, or a file the printer set-up chose, is used as it is.
    return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName() == fallback ? fallback
                                                                                                 : QString();
}

QSizeF PrintableAreaMm(const QPrinter& printer) {
    return printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

bool IsLandscape(const QPrinter& printer) {
    return printer.pageLayout().orientation() == QPageLayout::Landscape;
}

} // namespace printing

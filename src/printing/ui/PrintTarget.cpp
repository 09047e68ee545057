#include "printing/ui/PrintTarget.h"

#include "platform/system/FileErrorText.h"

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

bool PrintsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

} // namespace

QString PrintTarget::Choose(QPrinter& printer) {
    const QString forced = qEnvironmentVariable(kPrintToPdfVariable);
    if (!forced.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(forced);
        return {};
    }
    // A file the user chose in the printer set-up is used as it is; the fallback of an earlier
    // print is chosen again.
    const bool ownFallback = PrintsToFile(printer) && printer.outputFileName() == fallback_;
    fallback_.clear();
    if (PrintsToFile(printer) && !ownFallback) {
        return {};
    }
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
        if (ownFallback) {
            printer.setOutputFormat(QPrinter::NativeFormat); // a printer installed since: the default one
        }
        return {};
    }
    // Without a printer Qt's printer is made to write PDF already, but into no file.
    fallback_ = FallbackPdf();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fallback_);
    return fallback_;
}

QString PrintFileProblem(const QPrinter& printer) {
    return PrintsToFile(printer) ? platform::FileWriteProblem(printer.outputFileName()) : QString();
}

QSizeF PrintableAreaMm(const QPrinter& printer) {
    return printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

bool IsLandscape(const QPrinter& printer) {
    return printer.pageLayout().orientation() == QPageLayout::Landscape;
}

} // namespace printing

#include "printing/ui/SheetPrint.h"

#include "printing/SheetGeometry.h"
#include "printing/ui/PrintTarget.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace printing {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Drops a started job. Printers that cannot take a job back are ended instead, and a PDF
// written so far is removed, so a cancelled print leaves nothing behind.
void Abandon(QPrinter& printer, QPainter& painter) {
    if (!printer.abort()) {
        painter.end();
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
            QFile::remove(printer.outputFileName());
        }
    }
}

// Qt says only that the job did not start; for a file, the file system tells why.
QString StartFailureText(const QPrinter& printer) {
    QString text = QStringLiteral("印刷を開始できません。");
    if (const QString problem = PrintFileProblem(printer); !problem.isEmpty()) {
        text += QStringLiteral("\n%1 に書き込めません: %2")
                    .arg(QDir::toNativeSeparators(printer.outputFileName()), problem);
    }
    return text;
}

} // namespace

PrintResult PrintSheet(QPrinter& printer, const QImage& picture, const PrintValues& values,
                       const std::function<bool()>& keepGoing) {
    const SheetCells sheet = PrintCells(values, PrintableAreaMm(printer), picture.size());
    if (!sheet.error.isEmpty()) {
        return {PrintOutcome::Failed, sheet.error};
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return {PrintOutcome::Failed, StartFailureText(printer)};
    }
    // Millimetres from the top-left corner of the printable area.
    painter.scale(printer.logicalDpiX() / kMillimetresPerInch, printer.logicalDpiY() / kMillimetresPerInch);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& cell : sheet.cells) {
        painter.drawImage(QRectF(cell), picture);
        if (!keepGoing()) {
            Abandon(printer, painter);
            return {PrintOutcome::Cancelled, {}};
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return {PrintOutcome::Failed, QStringLiteral("印刷できませんでした。")};
    }
    return {PrintOutcome::Printed, {}};
}

} // namespace printing

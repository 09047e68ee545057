/*
 * Produces the data files that go with the program and draws the pictures among them in code. The
 * rows built from the catalog feed both the parts database and the face on the splash picture, so
 * the two agree. Each picture is painted in memory, encoded, then written to disk. Errors travel
 * as strings, where empty means success, and the first one stops the remaining steps. Drawing the
 * splash text needs a QGuiApplication to exist beforehand.
 */
#include "ShippedFiles.h"

#include "Catalog.h"
#include "ContactSheet.h"
#include "ShippedDatabase.h"
#include "platform/system/ItemLine.h"
#include "platform/system/TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace partsgen {

QImage PaperSheet() {
    // A4 in the proportions of its printable area, two pixels per millimetre.
    QImage paper(400, 574, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.setPen(QColor(200, 200, 200));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // rectangle is shrunk to 399 x 573 to keep the right and bottom edges inside the image.
    painter.drawRect(paper.rect().adjusted(0, 0, -1, -1));
    return paper;
}

QImage FontSample() {
    QImage sample(240, 120, QImage::Format_RGB32);
    QPainter painter(&sample);
    QLinearGradient sky(0, 0, 240, 120);
    sky.setColorAt(0, QColor(214, 236, 252));
    sky.setColorAt(1, QColor(252, 226, 236));
    // A new QImage holds undefined pixels; this fill covers them all before the translucent dots
    // blend with what lies below.
    painter.fillRect(sample.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        painter.setBrush(QColor(255, 255, 255, 150));
        // The remainders scatter the dots without random numbers, so every run draws the same
        // picture. Radii run from 3 to 8: for i = 5 the radius is 3 + 35 % 6 = 8 and the centre is
        // (265 % 240, 185 % 120) = (25, 65).
        const qreal r = 3 + (i * 7) % 6;
        painter.drawEllipse(QPointF((i * 53) % 240, (i * 37) % 120), r, r);
    }
    return sample;
}

QImage SplashPicture(const QImage& face) {
    QImage splash(480, 300, QImage::Format_RGB32);
    QPainter painter(&splash);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient warm(0, 0, 0, 300);
    warm.setColorAt(0, QColor(255, 246, 222));
    warm.setColorAt(1, QColor(255, 214, 170));
    painter.fillRect(splash.rect(), warm);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    QPainterPath circle;
    circle.addEllipse(QPointF(130, 150), 118, 118);
    painter.drawPath(circle);
    // The clip cuts off the corners of the square face. Its half side is 110 against a radius of
    // 118, which leaves at least 8 pixels of white around it.
    painter.setClipPath(circle);
    painter.drawImage(QRect(20, 40, 220, 220), face);
    // The disc ends at x = 248 and the text starts at 250, so with the clip still on the title
    // would vanish.
    painter.setClipping(false);
    QFont title(QStringLiteral("IPAPGothic"));
    title.setPixelSize(52);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(196, 84, 40));
    painter.drawText(QRect(250, 80, 220, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pelmora"));
    QFont subtitle(QStringLiteral("IPAPGothic"));
    subtitle.setPixelSize(18);
    painter.setFont(subtitle);
    painter.setPen(QColor(110, 70, 40));
    painter.drawText(QRect(252, 150, 220, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("似顔絵モンタージュ"));
    painter.setPen(QColor(196, 84, 40));
    // The white brush of the disc is still set and would make the border rectangle paint over the
    // whole picture.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(splash.rect().adjusted(0, 0, -1, -1));
    return splash;
}

QStringList PrintLayoutLines() {
    // Each layout has nine fields, label first. The fourth and fifth repeat the size in the label,
    // or are 0 where it names none; the last two are rows and columns, so "91x55mm 4段x2列" has 91,
    // 55 and 4, 2.
    const std::vector<std::vector<QString>> layouts{
        {QStringLiteral("1枚 用紙に合わせる"), "10", "10", "0", "0", "0", "0", "1", "1"},
        {QStringLiteral("4枚 2段x2列"), "10", "10", "0", "0", "5", "5", "2", "2"},
        {QStringLiteral("はがき 100x148mm"), "20", "50", "100", "148", "0", "0", "1", "1"},
        {QStringLiteral("名刺 91x55mm 4段x2列"), "10", "10", "91", "55", "5", "5", "4", "2"},
        {QStringLiteral("証明写真 30x40mm"), "10", "10", "30", "40", "5", "5", "5", "5"},
        {QStringLiteral("シール 6段x4列"), "10", "8", "0", "0", "3", "3", "6", "4"},
    };
    QStringList lines;
    for (const auto& layout : layouts) {
        std::vector<platform::LineItem> items(layout.begin(), layout.end());
        lines << platform::FormatItemLine(items);
    }
    return lines;
}

QString WriteImage(const QString& path, const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means a failure here returns before the file at the path is
    // touched.
    if (!image.save(&buffer, format)) {
        return QStringLiteral("Cannot encode %1").arg(path);
    }
    return platform::WriteFileAtomically(path, bytes).error;
}

QString WriteShippedFiles(const QString& folder) {
    const QDir dir(folder);
    const std::vector<PartRow> rows = BuildRows(ShippedCatalog());
    QString error = WritePartsDatabase(dir.filePath(QStringLiteral("Zuruda.mdb")), rows);
    if (error.isEmpty()) {
        // An empty row list gives this database the same schema but no parts.
        error = WritePartsDatabase(dir.filePath(QStringLiteral("Photo.mdb")), {});
    }
    if (error.isEmpty()) {
        error = WriteImage(dir.filePath(QStringLiteral("format.bmp")), PaperSheet(), "BMP");
    }
    if (error.isEmpty()) {
        error = WriteImage(dir.filePath(QStringLiteral("ﾌｫﾝﾄ.bmp")), FontSample(), "BMP");
    }
    if (error.isEmpty()) {
        const QImage face = ComposeDefaultFace(rows, QSize(300, 300));
        error = WriteImage(dir.filePath(QStringLiteral("splash.png")), SplashPicture(face), "PNG");
    }
    if (error.isEmpty()) {
        error = platform::WriteShiftJisLines(dir.filePath(QStringLiteral("PRTSET.DFT")), PrintLayoutLines())
                    .error;
    }
    return error;
}

} // namespace partsgen

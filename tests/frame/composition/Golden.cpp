/*
 * Compares a composed picture with a stored PNG, or writes that PNG when an environment variable
 * asks for it. A comparison checks for the file, then the size, then each pixel, and reports the
 * worst difference found.
 */
#include "Golden.h"

#include <QDir>
#include <QImage>
#include <cstdlib>

namespace {

QString GoldenPath(const QString& name) {
    return QStringLiteral(GOLDEN_DIR "/%1.png").arg(name);
}

bool Updating() {
    const char* value = std::getenv("PELMORA_UPDATE_GOLDENS");
    // Only the exact value "1" switches to writing; an unset variable or any other text compares.
    return value && QByteArray(value) == "1";
}

int ChannelDistance(QRgb a, QRgb b) {
    // The largest difference of the three channels, not their sum: (10, 0, 0) against (8, 1, 0) is
    // 2 apart and passes a tolerance of 2.
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

::testing::AssertionResult MatchesGolden(const QString& name, const platform::Picture& picture,
                                         int tolerance) {
    const QImage actual = picture.pixels().convertToFormat(QImage::Format_RGB32);
    if (Updating()) {
        QDir().mkpath(QStringLiteral(GOLDEN_DIR));
        if (!actual.save(GoldenPath(name), "PNG")) {
            return ::testing::AssertionFailure() << "cannot write golden " << name.toStdString();
        }
        // Succeeds without comparing, so a run that writes goldens proves nothing about the
        // pictures.
        return ::testing::AssertionSuccess();
    }
    QImage golden(GoldenPath(name));
    if (golden.isNull()) {
        return ::testing::AssertionFailure()
               << "no golden " << name.toStdString() << " (run with PELMORA_UPDATE_GOLDENS=1 to write it)";
    }
    golden = golden.convertToFormat(QImage::Format_RGB32);
    // Has to come before the loop, which reads both images at the same coordinates.
    if (golden.size() != actual.size()) {
        return ::testing::AssertionFailure()
               << name.toStdString() << ": size " << actual.width() << "x" << actual.height() << ", golden "
               << golden.width() << "x" << golden.height();
    }
    int worst = 0;
    int worstX = 0;
    int worstY = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const int distance = ChannelDistance(actual.pixel(x, y), golden.pixel(x, y));
            // Strictly greater, so of equally bad pixels the first in row order is reported.
            if (distance > worst) {
                worst = distance;
                worstX = x;
                worstY = y;
            }
        }
    }
    if (worst > tolerance) {
        return ::testing::AssertionFailure() << name.toStdString() << ": pixel (" << worstX << ", " << worstY
                                             << ") is " << worst << " off, tolerance " << tolerance;
    }
    return ::testing::AssertionSuccess();
}

#pragma once

#include <QImage>

// The benchmarks' 4000 x 3000 photo: gradients and grain, the same on every run.
inline QImage BenchPhoto() {
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = (x * 7919 + y * 104729) % 23;
            row[x] = qRgb((x / 16 + noise) & 255, (y / 12 + noise) & 255, ((x + y) / 28) & 255);
        }
    }
    return image;
}

#pragma once

#include "platform/picture/Picture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace fixtures {

// Channel levels that a 16-bit pixel holds exactly, so every lossless depth gives them back.
inline constexpr int kLevels[] = {0, 132, 255};

// A picture of `colours` (at most 27) different colours in vertical stripes, with an odd size so
// row padding and partial chroma blocks are exercised.
inline platform::Picture Stripes(int colours, int bits, int width = 37, int height = 23) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        const int c = x * colours / width;
        const QRgb colour = colours == 2 ? (c ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
                                         : qRgb(kLevels[c % 3], kLevels[c / 3 % 3], kLevels[c / 9 % 3]);
        for (int y = 0; y < height; ++y) {
            image.setPixel(x, y, colour);
        }
    }
    return platform::Picture(image, bits);
}

// A smooth colour picture for the lossy formats.
inline platform::Picture Gradient(int width = 64, int height = 48) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
        }
    }
    return platform::Picture(image, 24);
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The grey a JPEG coder makes of each colour (its Y component).
inline QImage Luminance(const QImage& image) {
    QImage grey = image;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb c = grey.pixel(x, y);
            const int level = qRound(0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c));
            grey.setPixel(x, y, qRgb(level, level, level));
        }
    }
    return grey;
}

// Largest difference of any channel between two pictures of the same size.
inline int MaxChannelDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

// Stores a copy of a small file as a seed of a fuzz target's corpus.
inline void AddFuzzSeed(const char* target, const QString& name, const QByteArray& bytes) {
    const QString dir = QStringLiteral(FUZZ_CORPUS_DIR "/") + target;
    if (bytes.size() <= 4096 && QDir().mkpath(dir)) {
        WriteAll(dir + "/" + name, bytes);
    }
}

} // namespace fixtures

// A whole process that loads a picture file through the picture layer and, given a second name,
// saves it again in the format its suffix names: what bench/image_files.sh times next to the
// command-line tools of libvips and ImageMagick. `--photo NAME` writes the benchmark's photo.
#include "BenchPhoto.h"
#include "platform/picture/ImageFile.h"

#include <QFileInfo>
#include <cstdio>
#include <cstring>

using namespace platform;

namespace {

constexpr int kQualityFactor = 20; // libjpeg quality 93, where the save dialog starts

int FormatOfName(const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == "tif") {
        return kFormatTiff;
    }
    if (suffix == "jpg") {
        return kFormatJfif422;
    }
    if (suffix == "png") {
        return kFormatPng;
    }
    return suffix == "bmp" ? kFormatWindowsBitmap : 0;
}

int Saved(const Picture& picture, const QString& name) {
    const int format = FormatOfName(name);
    if (format == 0) {
        std::fprintf(stderr, "no format for %s\n", qPrintable(name));
        return 2;
    }
    if (const ImagingError error = Save(picture, name, format, 24, kQualityFactor, 0).code) {
        std::fprintf(stderr, "save: error %d\n", error.code());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--photo") == 0) {
        return Saved(Picture(BenchPhoto(), 24), QString::fromLocal8Bit(argv[2]));
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s IN [OUT] | --photo OUT\n", argv[0]);
        return 2;
    }
    Picture picture;
    if (const ImagingError error = Load(QString::fromLocal8Bit(argv[1]), 0, 1, 1, picture)) {
        std::fprintf(stderr, "load: error %d\n", error.code());
        return 1;
    }
    return argc == 3 ? Saved(picture, QString::fromLocal8Bit(argv[2])) : 0;
}

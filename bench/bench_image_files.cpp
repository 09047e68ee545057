// Loading and saving a 4000 x 3000 photo as JPEG, BMP and TIFF, next to the same work done by
// ImageMagick's convert and by libvips's command-line tool in a child process (start-up included,
// as a user would run it; VipsStartUp times the tool on a one-pixel picture, to be taken off).
// Times are wall-clock, since the child's work does not count as ours in CPU time.
#include "platform/picture/ImageFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

using namespace platform;

namespace {

constexpr int kQualityFactor = 20;
constexpr const char* kMagickQuality = "92"; // what the factor above gives libjpeg

struct Files {
    QTemporaryDir dir;
    Picture photo;
    QString jpeg = dir.filePath("photo.jpg");
    QString bmp = dir.filePath("photo.bmp");
    QString tiff = dir.filePath("photo.tif");
    QString tiny = dir.filePath("tiny.tif");
    QString out = dir.filePath("out");

    Files() {
        QImage image(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int noise = (x * 7919 + y * 104729) % 23;
                row[x] = qRgb((x / 16 + noise) & 255, (y / 12 + noise) & 255, ((x + y) / 28) & 255);
            }
        }
        photo = Picture(image, 24);
        if (Save(photo, jpeg, kFormatJfif422, 24, kQualityFactor, 0) ||
            Save(photo, bmp, kFormatWindowsBitmap, 24, 0, 0) || Save(photo, tiff, kFormatTiff, 24, 0, 0) ||
            Save(Picture(image.copy(0, 0, 1, 1), 24), tiny, kFormatTiff, 24, 0, 0)) {
            qFatal("the benchmark's input files cannot be written");
        }
    }
};

Files& Shared() {
    static Files files;
    return files;
}

void Run(benchmark::State& state, const std::function<platform::ImagingError()>& work) {
    Shared(); // the files are made once, outside the timing
    for (auto _ : state) {
        if (work()) {
            state.SkipWithError("failed");
            break;
        }
    }
}

// Another program, by its Debian path: PATH may hold others of the same name.
void Tool(benchmark::State& state, const QString& program, const QStringList& arguments) {
    if (!QFile::exists(program)) {
        state.SkipWithError(qPrintable(program + " is not installed"));
        return;
    }
    Run(state, [&] {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(120000) && process.exitCode() == 0 ? kImagingOk : kImagingFailure;
    });
}

void Magick(benchmark::State& state, const QStringList& arguments) {
    Tool(state, "/usr/bin/convert", arguments);
}

// libvips reads a picture in full only when something needs its pixels: the average does.
void Vips(benchmark::State& state, const QStringList& arguments) {
    Tool(state, "/usr/bin/vips", arguments);
}

void OursLoadJpeg(benchmark::State& state) {
    Run(state, [] {
        Picture p;
        return Load(Shared().jpeg, 0, 1, 1, p);
    });
}
void OursLoadBmp(benchmark::State& state) {
    Run(state, [] {
        Picture p;
        return Load(Shared().bmp, 0, 1, 1, p);
    });
}
void OursSaveJpeg(benchmark::State& state) {
    Run(state,
        [] { return Save(Shared().photo, Shared().out + ".jpg", kFormatJfif422, 24, kQualityFactor, 0); });
}
void OursSaveBmp(benchmark::State& state) {
    Run(state, [] { return Save(Shared().photo, Shared().out + ".bmp", kFormatWindowsBitmap, 24, 0, 0); });
}
void OursBmpToJpeg(benchmark::State& state) {
    Run(state, [] {
        Picture p;
        const auto error = Load(Shared().bmp, 0, 1, 1, p);
        return error ? error : Save(p, Shared().out + ".jpg", kFormatJfif422, 24, kQualityFactor, 0);
    });
}
void OursJpegToBmp(benchmark::State& state) {
    Run(state, [] {
        Picture p;
        const auto error = Load(Shared().jpeg, 0, 1, 1, p);
        return error ? error : Save(p, Shared().out + ".bmp", kFormatWindowsBitmap, 24, 0, 0);
    });
}

void OursLoadTiff(benchmark::State& state) {
    Run(state, [] {
        Picture p;
        return Load(Shared().tiff, 0, 1, 1, p);
    });
}
void OursSaveTiff(benchmark::State& state) {
    Run(state, [] { return Save(Shared().photo, Shared().out + ".tif", kFormatTiff, 24, 0, 0); });
}
void VipsStartUp(benchmark::State& state) {
    Vips(state, {"avg", Shared().tiny});
}
void VipsLoadTiff(benchmark::State& state) {
    Vips(state, {"avg", Shared().tiff});
}
void VipsLoadBmp(benchmark::State& state) {
    Vips(state, {"avg", Shared().bmp});
}
void VipsTiffToTiff(benchmark::State& state) {
    Vips(state, {"copy", Shared().tiff, Shared().out + "_v.tif"});
}
void OursTiffToTiff(benchmark::State& state) {
    Run(state, [] {
        Picture p;
        const auto error = Load(Shared().tiff, 0, 1, 1, p);
        return error ? error : Save(p, Shared().out + ".tif", kFormatTiff, 24, 0, 0);
    });
}

void MagickLoadJpeg(benchmark::State& state) {
    Magick(state, {Shared().jpeg, "null:"});
}
void MagickLoadBmp(benchmark::State& state) {
    Magick(state, {Shared().bmp, "null:"});
}
void MagickBmpToJpeg(benchmark::State& state) {
    Magick(state,
           {Shared().bmp, "-sampling-factor", "2x1", "-quality", kMagickQuality, Shared().out + "_m.jpg"});
}
void MagickJpegToBmp(benchmark::State& state) {
    Magick(state, {Shared().jpeg, "BMP3:" + Shared().out + "_m.bmp"});
}

} // namespace

BENCHMARK(OursLoadJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MagickLoadJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursLoadBmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MagickLoadBmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursSaveJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursSaveBmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursBmpToJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MagickBmpToJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursJpegToBmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MagickJpegToBmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VipsStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursLoadTiff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VipsLoadTiff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VipsLoadBmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursSaveTiff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursTiffToTiff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VipsTiffToTiff)->Unit(benchmark::kMillisecond)->UseRealTime();

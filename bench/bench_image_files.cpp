// Loading and saving a 4000 x 3000 photo as JPEG, BMP and TIFF inside this process, for profiling
// the picture layer's own work (TIFF and BMP rows on every core). Next to libvips and ImageMagick,
// whole process against whole process, bench/image_files.sh compares the same work.
#include "BenchPhoto.h"
#include "platform/picture/ImageFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

using namespace platform;

namespace {

// Used for the JPEG saves alone; the BMP and TIFF saves pass 0 in its place.
constexpr int kQualityFactor = 20;

// The members are initialised in the order they are declared, so `dir` has to stay ahead of the
// paths made from it. The photo also stays in memory as the source for the save benchmarks.
struct Files {
    QTemporaryDir dir;
    Picture photo;
    QString jpeg = dir.filePath("photo.jpg");
    QString bmp = dir.filePath("photo.bmp");
    QString tiff = dir.filePath("photo.tif");
    QString out = dir.filePath("out");

    // Writes the photo once in each format as input for the load benchmarks. A failure ends the
    // process, since there would be nothing to measure.
    Files() {
        photo = Picture(BenchPhoto(), 24);
        if (!Save(photo, jpeg, kFormatJfif422, 24, kQualityFactor, 0).ok() ||
            !Save(photo, bmp, kFormatWindowsBitmap, 24, 0, 0).ok() ||
            !Save(photo, tiff, kFormatTiff, 24, 0, 0).ok()) {
            qFatal("the benchmark's input files cannot be written");
        }
    }
};

// Created on first use and kept until the process exits, when the temporary folder goes with it.
Files& Shared() {
    static Files files;
    return files;
}

void Run(benchmark::State& state, const std::function<platform::ImagingError()>& work) {
    Shared(); // the files are made once, outside the timing
    for (auto _ : state) {
        // The work returns an error that tests true on failure; the loop then has to be left, as
        // the benchmark library expects after a skip.
        if (work()) {
            state.SkipWithError("failed");
            break;
        }
    }
}

void OursLoadJpeg(benchmark::State& state) {
    Run(state, [] {
        // The picture is local to the work, so every pass loads into an empty one, and freeing it
        // counts in the time.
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
    Run(state, [] {
        // Each pass overwrites the same output file. Save returns a result object, so its code is
        // passed on to fit what Run expects.
        return Save(Shared().photo, Shared().out + ".jpg", kFormatJfif422, 24, kQualityFactor, 0).code;
    });
}
void OursSaveBmp(benchmark::State& state) {
    Run(state,
        [] { return Save(Shared().photo, Shared().out + ".bmp", kFormatWindowsBitmap, 24, 0, 0).code; });
}
void OursBmpToJpeg(benchmark::State& state) {
    Run(state, [] {
        Picture p;
        // A failed load is returned at once and nothing is saved, so a good pass always covers one
        // load and one save.
        const auto error = Load(Shared().bmp, 0, 1, 1, p);
        return error ? error : Save(p, Shared().out + ".jpg", kFormatJfif422, 24, kQualityFactor, 0).code;
    });
}
void OursJpegToBmp(benchmark::State& state) {
    Run(state, [] {
        Picture p;
        const auto error = Load(Shared().jpeg, 0, 1, 1, p);
        return error ? error : Save(p, Shared().out + ".bmp", kFormatWindowsBitmap, 24, 0, 0).code;
    });
}

void OursLoadTiff(benchmark::State& state) {
    Run(state, [] {
        Picture p;
        return Load(Shared().tiff, 0, 1, 1, p);
    });
}
void OursSaveTiff(benchmark::State& state) {
    Run(state, [] { return Save(Shared().photo, Shared().out + ".tif", kFormatTiff, 24, 0, 0).code; });
}
void OursTiffToTiff(benchmark::State& state) {
    Run(state, [] {
        Picture p;
        const auto error = Load(Shared().tiff, 0, 1, 1, p);
        return error ? error : Save(p, Shared().out + ".tif", kFormatTiff, 24, 0, 0).code;
    });
}

} // namespace

// Rows may be worked on by other threads, whose effort the main thread's CPU time would miss, so
// these benchmarks are measured by the wall clock.
BENCHMARK(OursLoadJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursLoadBmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursSaveJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursSaveBmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursBmpToJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursJpegToBmp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursLoadTiff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursSaveTiff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursTiffToTiff)->Unit(benchmark::kMillisecond)->UseRealTime();

/*
 * Measures single operations of the picture layer on generated pictures, away from any portrait
 * logic. Two benchmarks lay mask and main pairs on a 575 x 395 canvas with Combine, once in boxes
 * of varied sizes and once over the full canvas. The others go through RunOnBigPicture, which
 * hands a fresh 4000 x 3000 copy to a colour, rotation or resize call and stops at the first
 * error.
 */
#include "platform/picture/ColorOps.h"
#include "platform/picture/Combine.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <array>

using namespace platform;

namespace {

// A picture with smooth colour everywhere, so no operation meets a shortcut.
Picture Photo(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Red and green ramp once across the picture, while blue climbs by 7 a pixel and
            // wraps: at x + y = 37 it is 259 & 255 = 3.
            row[x] = qRgb((x * 255) / w, (y * 255) / h, ((x + y) * 7) & 0xFF);
        }
    }
    return Picture(image, 24);
}

// A part picture: a white mask with a black ellipse, and the main picture coloured on black.
std::array<Picture, 2> Part(int w, int h) {
    QImage mask(w, h, QImage::Format_RGB32), main(w, h, QImage::Format_RGB32);
    mask.fill(Qt::white);
    main.fill(Qt::black);
    {
        // The inner blocks end each painter before its image is read for the result.
        QPainter painter(&mask);
        painter.setBrush(Qt::black);
        // The painter's default pen adds a one-pixel outline beyond the given rectangle, hence w -
        // 1 and h - 1 to keep the ellipse inside the picture.
        painter.drawEllipse(0, 0, w - 1, h - 1);
    }
    {
        QPainter painter(&main);
        painter.setBrush(QColor(240, 200, 170));
        painter.drawEllipse(0, 0, w - 1, h - 1);
    }
    return {Picture(mask, 24), Picture(main, 24)};
}

constexpr int kCanvasW = 575, kCanvasH = 395;

// 22 parts, mask then main picture each: the background and the figure parts at their usual sizes.
void BM_FullPortraitComposition(benchmark::State& state) {
    // Each entry is x, y, width and height on the canvas, and all of them lie within it. The parts
    // are built at exactly these sizes.
    const std::array<std::array<int, 4>, 22> boxes{
        {{0, 0, 575, 395},     {140, 0, 300, 395},  {140, 20, 300, 250}, {140, 200, 300, 195},
         {140, 200, 300, 195}, {150, 120, 280, 90}, {170, 60, 240, 260}, {190, 100, 200, 160},
         {200, 130, 70, 25},   {310, 130, 70, 25},  {200, 160, 70, 40},  {310, 160, 70, 40},
         {250, 250, 80, 40},   {265, 190, 50, 60},  {330, 230, 12, 12},  {210, 240, 160, 120},
         {180, 80, 220, 220},  {180, 140, 220, 70}, {160, 30, 260, 130}, {140, 0, 300, 150},
         {140, 0, 300, 200},   {20, 20, 200, 150}}};
    std::vector<std::array<Picture, 2>> parts;
    for (const auto& b : boxes) {
        parts.push_back(Part(b[2], b[3]));
    }
    const Picture base = Photo(kCanvasW, kCanvasH);
    for (auto _ : state) {
        Picture canvas = base;
        // Copying a picture may share its pixels, so they are separated here to keep `base`
        // unchanged for the next pass. This copy is part of the measured time.
        canvas.pixels().detach();
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto& b = boxes[i];
            // Within each part the mask goes on before the main picture, and each has its own last
            // argument. Swapping the two calls would change what is measured.
            if (Combine(canvas, b[0], b[1], b[2], b[3], parts[i][0], 0, 0, 0) ||
                Combine(canvas, b[0], b[1], b[2], b[3], parts[i][1], 0, 0, 512)) {
                state.SkipWithError("Combine failed");
                return;
            }
        }
        benchmark::DoNotOptimize(canvas.pixels().constBits());
    }
}
BENCHMARK(BM_FullPortraitComposition)->Unit(benchmark::kMillisecond);

// The worst case: all 44 calls cover the whole canvas.
void BM_Combine44FullCanvas(benchmark::State& state) {
    const auto part = Part(kCanvasW, kCanvasH);
    // The canvas is made once and never reset, so the loop times the Combine calls without any
    // copying.
    Picture canvas = Photo(kCanvasW, kCanvasH);
    for (auto _ : state) {
        for (int i = 0; i < 22; ++i) {
            if (Combine(canvas, 0, 0, kCanvasW, kCanvasH, part[0], 0, 0, 0) ||
                Combine(canvas, 0, 0, kCanvasW, kCanvasH, part[1], 0, 0, 512)) {
                state.SkipWithError("Combine failed");
                return;
            }
        }
        benchmark::DoNotOptimize(canvas.pixels().constBits());
    }
    // Counts pixels: 44 calls of 575 x 395 come to 9,993,500 an iteration.
    state.SetItemsProcessed(state.iterations() * 44LL * kCanvasW * kCanvasH);
}
BENCHMARK(BM_Combine44FullCanvas)->Unit(benchmark::kMillisecond);

constexpr int kBigW = 4000, kBigH = 3000;

// Runs `op` on a new copy of the same picture each time. The operations change their argument, so
// without the copy the second pass would work on the result of the first.
template <class Op> void RunOnBigPicture(benchmark::State& state, Op op) {
    const Picture original = Photo(kBigW, kBigH);
    for (auto _ : state) {
        state.PauseTiming();
        Picture p = original;
        // Forces the pixel copy while the clock is stopped; otherwise the first write inside `op`
        // could trigger it and be charged to the operation.
        p.pixels().detach();
        state.ResumeTiming();
        if (op(p)) {
            state.SkipWithError("the operation failed");
            break;
        }
        benchmark::DoNotOptimize(p.pixels().constBits());
    }
    // Counts the 12,000,000 source pixels whatever the size of the result, so the figures for the
    // resizing runs are per input pixel.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kBigW) *
                            kBigH); // megapixels per second
}

void BM_Saturation(benchmark::State& s) {
    RunOnBigPicture(s, [](Picture& p) { return Saturation(p, 100); });
}
void BM_Hue(benchmark::State& s) {
    RunOnBigPicture(s, [](Picture& p) { return Hue(p, -10); });
}
void BM_GammaCorrect(benchmark::State& s) {
    RunOnBigPicture(s, [](Picture& p) { return GammaCorrect(p, 400); });
}
void BM_Intensity(benchmark::State& s) {
    RunOnBigPicture(s, [](Picture& p) { return Intensity(p, -500); });
}
// Angles are in hundredths of a degree, so 3000 is 30 degrees here and 9000 is 90 degrees below.
void BM_Rotate30KeepSize(benchmark::State& s) {
    RunOnBigPicture(s, [](Picture& p) { return Rotate(p, 3000, false, qRgb(255, 255, 255)); });
}
void BM_Rotate90(benchmark::State& s) {
    RunOnBigPicture(s, [](Picture& p) { return Rotate(p, 9000, true, qRgb(255, 255, 255)); });
}
void BM_SizeHalf(benchmark::State& s) {
    RunOnBigPicture(s, [](Picture& p) { return Size(p, kBigW / 2, kBigH / 2, kSizeResample); });
}
void BM_SizeGrow(benchmark::State& s) {
    // Multiplying before dividing keeps the integer result exact, 5000 x 3750; 5 / 4 on its own
    // would give 1.
    RunOnBigPicture(s, [](Picture& p) { return Size(p, kBigW * 5 / 4, kBigH * 5 / 4, kSizeResample); });
}
BENCHMARK(BM_Saturation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GammaCorrect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Intensity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotate30KeepSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rotate90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SizeHalf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SizeGrow)->Unit(benchmark::kMillisecond);

} // namespace

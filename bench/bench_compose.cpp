/*
 * Times the two drawing jobs a user waits for: composing a whole portrait, and filling a palette
 * page with overlays. Both start from FullPortrait, which gives every category a mask and a main
 * picture and puts the matching position and size in the state. ComposeRepeatedly then composes
 * over and over with one set of kept layers, either unchanged or with two angles altered each
 * time. The palette benchmark shrinks the same pictures and records to a third and draws
 * thumbnails from them. All this preparation happens before the timed loops.
 */
#include "frame/composition/Composition.h"
#include "frame/state/LayerOrder.h"
#include "palette/PaletteTables.h"
#include "palette/ThumbnailCompose.h"
#include "platform/picture/Resample.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

using namespace frame;

namespace {

// The sizes differ by category so that the layers cover different areas, from 120 x 90 up to 575 x
// 395.
QSize PictureSizeOf(int c) {
    if (c == 1 || c == 22) {
        return {575, 395};
    }
    if (c == 4 || c == 5) {
        return {300, 395};
    }
    if (c == 2) {
        return {120, 90};
    }
    return {300, 300};
}

// Used twice per category with the same size and box but swapped tones, so the dark ellipse of the
// mask lies exactly where the main picture has its colour.
platform::Picture Drawn(QSize size, QRect box, QColor ground, QColor shape) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shape);
    painter.drawEllipse(box);
    return platform::Picture(image, 24);
}

// Every category holds a part with an elliptic shape in a box of its own.
void FullPortrait(PortraitState& state, PartPictures& pictures) {
    ResetLayerOrder(state);
    for (int c = 1; c <= kCategoryCount; ++c) {
        const QSize size = PictureSizeOf(c);
        // The box shifts with the category so the shapes overlap only in part: category 11 gets x
        // 109, y 88, width 150 and height 100 in its 300 x 300 picture. Category 2 fills its whole
        // picture instead.
        const QRect box = c == 2 ? QRect(QPoint(0, 0), size)
                                 : QRect(10 + 9 * c, 8 * c, size.width() / 2, size.height() / 3);
        PartRecord& part = state.Parts_Big[c];
        part.FileNo = 1601;
        part.X = part.StdX = static_cast<int16_t>(box.x());
        part.Y = part.StdY = static_cast<int16_t>(box.y());
        part.Width = static_cast<int16_t>(box.width());
        part.Height = static_cast<int16_t>(box.height());
        pictures.Part_Lead[MaskIndex(c)] = Drawn(size, box, Qt::white, Qt::black);
        pictures.Part_Lead[MainIndex(c)] = Drawn(size, box, Qt::black, QColor::fromHsv(c * 16, 160, 220));
    }
    state.Parts_Big[11].Angle = -1500;
    state.Parts_Big[12].Angle = 1500;
    state.Parts_Big[7].DeltaW = 50;
    state.Parts_Big[7].DeltaH = -30;
    state.FigurePosMode = 1;
}

// The portrait as the composition window redraws it. With `turning`, the eyes turn a step further
// on every redraw, so their layers are turned anew each time rather than taken over.
void ComposeRepeatedly(benchmark::State& run, bool turning) {
    PortraitState state;
    PartPictures pictures;
    FullPortrait(state, pictures);
    QImage white(300, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    BaseCanvas base(platform::Picture(white, 24));
    PreparedLayers layers; // what the composition window keeps
    const CompositionReuse reuse{.layers = &layers};
    // This untimed pass fills the kept layers, so the loop measures redraws and not the first
    // build. It is also where a portrait that cannot be composed is caught.
    if (ComposePortrait(state, pictures, base, reuse).error) {
        run.SkipWithError("the portrait does not compose");
        return;
    }
    for (auto _ : run) {
        if (turning) {
            // The angle flips between two values, -1600 on the first pass and -1500 on the next,
            // and category 12 takes the opposite sign. No pass therefore sees the angles of the
            // one before it.
            state.Parts_Big[11].Angle = state.Parts_Big[11].Angle == -1500 ? -1600 : -1500;
            state.Parts_Big[12].Angle = -state.Parts_Big[11].Angle;
        }
        CompositionResult result = ComposePortrait(state, pictures, base, reuse);
        benchmark::DoNotOptimize(result.canvas.pixels().constBits());
    }
}

void BM_ComposeFullPortrait(benchmark::State& run) {
    ComposeRepeatedly(run, false);
}
BENCHMARK(BM_ComposeFullPortrait)->Unit(benchmark::kMillisecond);

void BM_ComposeFullPortraitTurningTheEyes(benchmark::State& run) {
    ComposeRepeatedly(run, true);
}
BENCHMARK(BM_ComposeFullPortraitTurningTheEyes)->Unit(benchmark::kMillisecond);

// A palette page flip: five eye candidates, each laid over a one-third copy of the full portrait.
void BM_PalettePageOfOverlays(benchmark::State& run) {
    PortraitState state;
    PartPictures pictures;
    FullPortrait(state, pictures);
    // Every part at a third of its size, as the palette holds them, and drawn in the overlays.
    PartPictureArray smallParts = pictures.Part_Lead;
    for (platform::Picture& p : smallParts) {
        if (!p.IsNull() && platform::Size(p, p.Width() / 3, p.Height() / 3, platform::kSizeResample)) {
            run.SkipWithError("the parts do not shrink");
            return;
        }
    }
    Options settings;
    for (int c = 1; c <= kCategoryCount; ++c) {
        const PartRecord& big = state.Parts_Big[c];
        PartRecord& small = state.Parts_Small[c];
        small = big;
        // Integer division drops the remainder: for category 11, x 109 becomes 36 and y 88 becomes
        // 29. Angle is not in the list and keeps the value copied from the big record.
        for (int16_t* v : {&small.X, &small.Y, &small.StdX, &small.StdY, &small.Width, &small.Height}) {
            *v = static_cast<int16_t>(*v / 3);
        }
        // The copy brought over the size changes of category 7 (50 and -30), which are meant for
        // the full size, so they are cleared.
        small.DeltaW = small.DeltaH = 0;
        settings.OverlayPartFlags[c] = -1;
    }
    QImage white(100, 100, QImage::Format_RGB32);
    white.fill(Qt::white);
    const platform::Picture base(white, 24);
    const palette::ThumbnailScene scene{state, smallParts, settings, base, 11, palette::kOverlay, 0};
    palette::ThumbSlot slot;
    // The slot shows the pictures of category 11, the same category that the scene names.
    slot.Mask = smallParts[MaskIndex(11)];
    slot.Main = smallParts[MainIndex(11)];
    slot.FileNo = 1601;
    slot.X = slot.Y = 10;
    slot.Width = 40;
    slot.Height = 20;
    for (auto _ : run) {
        palette::ThumbnailRow row;
        // The callback ignores its index and draws the same slot each time, so every thumbnail of
        // the page costs the same work.
        palette::UpdateThumbnailRow(row, palette::PageStep::Whole,
                                    [&](int) { return palette::DrawThumbnail(scene, slot); });
        benchmark::DoNotOptimize(row[0].pixels().constBits());
    }
}
BENCHMARK(BM_PalettePageOfOverlays)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Runs the picture filters on small painted pictures whose results can be worked out by hand. A
 * filter changes its picture in place and returns an error code, so the tests check that code
 * before they look at pixels. Rules that the channel-wise filters share, such as grey staying grey
 * and an empty picture being refused, are checked by looping over one table of named calls; a
 * second table holds calls with bad parameters. The other tests take a filter or a small group of
 * them and compare chosen pixels, counts or limits. Colours are compared without their alpha byte.
 */
#include "platform/picture/Filters.h"
#include "../PictureFixtures.h"
#include "platform/picture/ImagingError.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

using Op = std::function<platform::ImagingError(Picture&)>;

// Hides the differing parameters of the filters behind one signature, so a single loop can run
// them all; the name goes into the failure message, since the loop alone would not show which
// filter failed.
struct NamedOp {
    const char* name;
    Op op;
};

// Every channel-wise filter, with parameters that change a picture visibly.
const std::vector<NamedOp>& ChannelwiseOps() {
    // Built on the first call and then shared, so the reference stays valid for every test that
    // loops over it.
    static const std::vector<NamedOp> ops = {
        {"AddNoise", [](Picture& p) { return AddNoise(p, 300, kNoiseAll); }},
        {"Average", [](Picture& p) { return Average(p, 3); }},
        {"Median", [](Picture& p) { return Median(p, 3); }},
        {"Mosaic", [](Picture& p) { return Mosaic(p, 3); }},
        {"Sharpen+", [](Picture& p) { return Sharpen(p, 500); }},
        {"Sharpen-", [](Picture& p) { return Sharpen(p, -500); }},
        {"Emboss", [](Picture& p) { return Emboss(p, 5, 500); }},
        {"EdgeFilter", [](Picture& p) { return EdgeFilter(p, kEdgeLaplacian); }},
        {"HistoEqualize", [](Picture& p) { return HistoEqualize(p); }},
        {"HistoContrast+", [](Picture& p) { return HistoContrast(p, 500); }},
        {"HistoContrast-", [](Picture& p) { return HistoContrast(p, -500); }},
        {"StretchIntensity", [](Picture& p) { return StretchIntensity(p); }},
        {"IntensityDetect", [](Picture& p) { return IntensityDetect(p, 60, 180); }},
    };
    return ops;
}

// A grey picture with edges and a gradient, so every filter has something to change.
Picture GreyScene() {
    // The third term adds a 40-level checkerboard of 3 x 2 blocks to the gradient: (2, 0) is 50
    // but (3, 0) is 75 + 40 = 115. The mask keeps the sum within a byte, so the corner (8, 6)
    // wraps from 300 to 44 and makes one more hard edge.
    return Painted(9, 7, [](int x, int y) {
        const int v = (x * 25 + y * 10 + ((x / 3 + y / 2) % 2) * 40) & 0xFF;
        return qRgb(v, v, v);
    });
}

// Depth and palette are set together, as the depth test asks for both Bits() and IsGray() after
// filtering. The parameter is a copy, so the filter under test has its own picture to change.
Picture EightBitGrey(Picture picture) {
    picture.SetBits(8);
    picture.SetPalette(GrayPalette());
    return picture;
}

// Stops at the first coloured pixel. A picture without pixels counts as grey, so callers check the
// filter's error code first.
bool AllGrey(const Picture& p) {
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            if (!IsGrayRgb(At(p, x, y))) {
                return false;
            }
        }
    }
    return true;
}

// The match is exact, so the colour must come without alpha, as from Grey or as 0xFFFFFF; a plain
// qRgb value has 255 in its top byte and would match nothing.
int CountOf(const Picture& p, QRgb colour) {
    int n = 0;
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            n += At(p, x, y) == colour;
        }
    }
    return n;
}

// Without alpha, as `At` reads pixels.
QRgb Grey(int v) {
    // qRgb fills the top byte with 255 and the mask clears it: Grey(128) is 0x00808080.
    return qRgb(v, v, v) & 0x00FFFFFFu;
}

} // namespace

// A filter that treated the three channels differently, or that always widened its result to 24
// bits, would fail here.
TEST(FiltersTest, GreyStaysGreyAndAnEightBitGreyPictureKeepsItsDepth) {
    for (const NamedOp& op : ChannelwiseOps()) {
        Picture p = EightBitGrey(GreyScene());
        ASSERT_EQ(op.op(p), kImagingOk) << op.name;
        EXPECT_TRUE(AllGrey(p)) << op.name;
        EXPECT_EQ(p.Bits(), 8) << op.name;
        EXPECT_TRUE(p.IsGray()) << op.name;
    }
}

// Two refusals with different codes: no picture at all, and a parameter out of range on a good
// picture, which must then be left untouched.
TEST(FiltersTest, EmptyPictureAndBadParametersAreRefused) {
    Picture empty;
    for (const NamedOp& op : ChannelwiseOps()) {
        EXPECT_EQ(op.op(empty), kImagingNoBitmap) << op.name;
    }
    int count = -1;
    EXPECT_EQ(GetColorCount(empty, count), kImagingNoBitmap);
    // Several values lie one step past a limit: 1001 and -1001 are refused here, while other tests
    // pass 1000 and -1000 with success. The casts put plain numbers where an enum name belongs, so
    // the filter has to check them at run time.
    const std::vector<NamedOp> bad = {
        {"noise range", [](Picture& p) { return AddNoise(p, 1001, kNoiseAll); }},
        {"noise channel", [](Picture& p) { return AddNoise(p, 10, static_cast<NoiseChannel>(4)); }},
        {"average size", [](Picture& p) { return Average(p, 0); }},
        {"median size", [](Picture& p) { return Median(p, 65); }},
        {"mosaic size", [](Picture& p) { return Mosaic(p, 0); }},
        {"sharpen", [](Picture& p) { return Sharpen(p, -1001); }},
        {"emboss direction", [](Picture& p) { return Emboss(p, 8, 10); }},
        {"emboss depth", [](Picture& p) { return Emboss(p, 0, 1001); }},
        {"edge kind", [](Picture& p) { return EdgeFilter(p, static_cast<EdgeFilterKind>(0)); }},
        {"halftone kind", [](Picture& p) { return Halftone(p, static_cast<HalftoneKind>(2), 0); }},
        {"histo contrast", [](Picture& p) { return HistoContrast(p, 1001); }},
        {"detect", [](Picture& p) { return IntensityDetect(p, -1, 10); }},
        {"underlay mode",
         [](Picture& p) { return Underlay(p, Solid(2, 2, 0), static_cast<UnderlayMode>(2)); }},
    };
    for (const NamedOp& op : bad) {
        Picture p = GreyScene();
        // A deep copy, so a filter that wrote into the picture's own buffer before refusing could
        // not change the reference too.
        const QImage before = p.pixels().copy();
        EXPECT_EQ(op.op(p), kImagingBadParameter) << op.name;
        EXPECT_EQ(p.pixels(), before) << op.name;
    }
}

// Column 1 averages six red and three blue pixels to (170, 0, 85), which the two-entry palette
// cannot hold. The picture therefore has to leave its palette behind and move to 24 bits.
TEST(FiltersTest, ColourPalettePictureBecomesTwentyFourBitWhenFilteringMakesNewColours) {
    Picture p = Painted(4, 4, [](int x, int) { return x < 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255); });
    p.SetBits(4);
    p.SetPalette({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    ASSERT_EQ(Average(p, 3), kImagingOk);
    EXPECT_EQ(p.Bits(), 24);
    EXPECT_TRUE(p.palette().isEmpty());
}

// The dot is one of nine pixels in each 3 x 3 neighbourhood that contains it, so it adds 225 / 9 =
// 25 there. The corner's neighbourhood ends at (1, 1) and stays black.
TEST(FiltersTest, AverageSpreadsADotOverItsNeighbourhood) {
    Picture p = Painted(5, 5, [](int x, int y) { return x == 2 && y == 2 ? Grey(225) : Grey(0); });
    ASSERT_EQ(Average(p, 3), kImagingOk);
    EXPECT_EQ(At(p, 1, 1), Grey(25));
    EXPECT_EQ(At(p, 3, 2), Grey(25));
    EXPECT_EQ(At(p, 0, 0), Grey(0));
}

// The dot is at most one of nine sorted values and never the middle one. Beside the block's edge,
// column 3 sees six white values of nine and column 4 sees three, so the edge stays sharp and in
// place.
TEST(FiltersTest, MedianRemovesAnIsolatedDotButKeepsALargeArea) {
    Picture dot = Painted(5, 5, [](int x, int y) { return x == 2 && y == 2 ? Grey(255) : Grey(0); });
    ASSERT_EQ(Median(dot, 3), kImagingOk);
    EXPECT_EQ(CountOf(dot, Grey(0)), 25);
    Picture block = Painted(8, 8, [](int x, int) { return x < 4 ? Grey(255) : Grey(0); });
    ASSERT_EQ(Median(block, 3), kImagingOk);
    EXPECT_EQ(At(block, 3, 4), Grey(255));
    EXPECT_EQ(At(block, 4, 4), Grey(0));
}

// Three columns in tiles of two leave a last tile one pixel wide. Its mean must divide by the two
// pixels it has, (20 + 120) / 2 = 70; dividing by a full tile's four would give 35.
TEST(FiltersTest, MosaicGivesEachTileItsMeanColourAndClipsTheLastTiles) {
    Picture p = Painted(3, 2, [](int x, int y) { return Grey(x * 10 + y * 100); });
    ASSERT_EQ(Mosaic(p, 2), kImagingOk);
    EXPECT_EQ(At(p, 0, 0), Grey(55)); // 0, 10, 100, 110
    EXPECT_EQ(At(p, 1, 1), Grey(55));
    EXPECT_EQ(At(p, 2, 0), Grey(70)); // 20, 120
}

TEST(FiltersTest, SharpenWidensAnEdgeAndNegativeValuesSoftenIt) {
    // A fresh picture for each call, because the filter overwrites the one it is given.
    auto edge = [] { return Painted(6, 3, [](int x, int) { return x < 3 ? Grey(100) : Grey(150); }); };
    Picture sharp = edge();
    ASSERT_EQ(Sharpen(sharp, 500), kImagingOk);
    EXPECT_LT(qRed(At(sharp, 2, 1)), 100);
    EXPECT_GT(qRed(At(sharp, 3, 1)), 150);
    // Column 0 has equal neighbours, so there is no difference to exaggerate.
    EXPECT_EQ(At(sharp, 0, 1), Grey(100));
    Picture soft = edge();
    ASSERT_EQ(Sharpen(soft, -1000), kImagingOk);
    EXPECT_GT(qRed(At(soft, 2, 1)), 100);
    EXPECT_LT(qRed(At(soft, 3, 1)), 150);
}

// Emboss draws slopes as departures from a middle grey of 128. Directions 2 and 6 shade the same
// rising edge in opposite ways, one darker and the other lighter.
TEST(FiltersTest, EmbossShadesAnEdgeByTheDirectionOfTheLight) {
    auto edge = [] { return Painted(6, 3, [](int x, int) { return x < 3 ? Grey(50) : Grey(200); }); };
    Picture fromLeft = edge();
    ASSERT_EQ(Emboss(fromLeft, 2, 500), kImagingOk);
    EXPECT_LT(qRed(At(fromLeft, 3, 1)), 128); // the light side's first column faces away
    EXPECT_EQ(At(fromLeft, 0, 1), Grey(128));
    EXPECT_EQ(At(fromLeft, 5, 1), Grey(128));
    Picture fromRight = edge();
    ASSERT_EQ(Emboss(fromRight, 6, 500), kImagingOk);
    EXPECT_GT(qRed(At(fromRight, 2, 1)), 128);
    Picture flat = edge();
    ASSERT_EQ(Emboss(flat, 2, 0), kImagingOk);
    // With depth 0 even the edge leaves no relief, so all 6 x 3 = 18 pixels are the middle grey.
    EXPECT_EQ(CountOf(flat, Grey(128)), 18);
}

// The flat areas are coloured on purpose: they must become pure black, not merely lose contrast.
// The step is 100 levels in each channel, so a value above 200 means that the filter gives more
// than twice the step.
TEST(FiltersTest, EdgeFilterIsBlackOnFlatAreasAndLightOnEdges) {
    Picture p = Painted(6, 3, [](int x, int) { return x < 3 ? qRgb(20, 40, 60) : qRgb(120, 140, 160); });
    ASSERT_EQ(EdgeFilter(p, kEdgeLaplacian), kImagingOk);
    EXPECT_EQ(At(p, 0, 1), 0u);
    EXPECT_EQ(At(p, 5, 1), 0u);
    EXPECT_GT(qRed(At(p, 2, 1)), 200);
}

TEST(FiltersTest, HalftoneMakesABlackAndWhiteScreenAsDarkAsThePicture) {
    for (const HalftoneKind kind : {kHalftonePrint, kHalftoneView}) {
        for (const int angle : {0, 4500, -36000}) {
            Picture black = Solid(16, 16, 0), white = Solid(16, 16, 0xFFFFFF);
            Picture dark = Solid(32, 32, Grey(64)), light = Solid(32, 32, Grey(192));
            for (Picture* p : {&black, &white, &dark, &light}) {
                ASSERT_EQ(Halftone(*p, kind, angle), kImagingOk);
                EXPECT_EQ(p->Bits(), 1);
                // Black and white together account for every pixel, so no third colour is left.
                EXPECT_EQ(CountOf(*p, 0) + CountOf(*p, 0xFFFFFF), p->Width() * p->Height());
            }
            EXPECT_EQ(CountOf(black, 0), 256);
            EXPECT_EQ(CountOf(white, 0xFFFFFF), 256);
            // Grey 64 should turn about three quarters of the 1024 pixels black, near 767, and
            // grey 192 about a quarter, near 253. The limits 600 and 1024 - 600 = 424 leave room
            // for the screen's pattern at each angle.
            EXPECT_GT(CountOf(dark, 0), 600) << kind << " " << angle;
            EXPECT_LT(CountOf(light, 0), 424) << kind << " " << angle;
        }
    }
}

TEST(FiltersTest, HistogramOperationsSpreadNarrowPictures) {
    // Two neighbouring levels, hard to tell apart, which equalizing must drive to the opposite
    // ends.
    auto twoLevels = [] { return Painted(4, 4, [](int x, int) { return x < 2 ? Grey(100) : Grey(101); }); };
    Picture equalized = twoLevels();
    ASSERT_EQ(HistoEqualize(equalized), kImagingOk);
    EXPECT_EQ(At(equalized, 0, 0), Grey(0));
    EXPECT_EQ(At(equalized, 3, 0), Grey(255));

    Picture stretched = Painted(3, 1, [](int x, int) { return Grey(50 + x * 50); });
    ASSERT_EQ(StretchIntensity(stretched), kImagingOk);
    EXPECT_EQ(At(stretched, 0, 0), Grey(0));
    // (100 - 50) * 255 / 100 is 127.5, so this also fixes that halves round up.
    EXPECT_EQ(At(stretched, 1, 0), Grey(128));
    EXPECT_EQ(At(stretched, 2, 0), Grey(255));

    // The strongest negative contrast draws all levels onto 100, the mean of 50, 100 and 150.
    Picture flattened = Painted(3, 1, [](int x, int) { return Grey(50 + x * 50); });
    ASSERT_EQ(HistoContrast(flattened, -1000), kImagingOk);
    EXPECT_EQ(CountOf(flattened, Grey(100)), 3);

    Picture raised = Painted(8, 1, [](int x, int) { return Grey(100 + x); });
    ASSERT_EQ(HistoContrast(raised, 1000), kImagingOk);
    EXPECT_EQ(At(raised, 0, 0), Grey(0));
    EXPECT_EQ(At(raised, 7, 0), Grey(255));
}

// The darkest and the lightest level are found wherever they lie in a row, the pixels after the
// last whole block included, and in whichever channel.
TEST(FiltersTest, StretchIntensityFindsTheEndLevelsAnywhere) {
    // 37 leaves five pixels over after blocks of 8, 16 or 32, so moving the odd pixel through
    // every column also puts it in that remainder.
    constexpr int kWidth = 37;
    for (int x = 0; x < kWidth; ++x) {
        Picture p = Painted(kWidth, 2, [x](int at, int y) {
            if (at == x) {
                // The lowest level, 60, occurs in green alone and the highest, 200, in blue alone,
                // each in a different row. Missing either one changes the scale for the whole
                // picture.
                return y == 0 ? qRgb(120, 60, 120) : qRgb(120, 120, 200);
            }
            return Grey(120);
        });
        ASSERT_EQ(StretchIntensity(p), kImagingOk);
        EXPECT_EQ(qGreen(At(p, x, 0)), 0) << x;
        EXPECT_EQ(qBlue(At(p, x, 1)), 255) << x;
        // All channels share one scale: (120 - 60) * 255 / 140 is 109.3. The modulo picks column 0
        // when the odd pixel is in the last column.
        EXPECT_EQ(At(p, (x + 1) % kWidth, 0), Grey(109)) << x; // 60..200 stretched
    }
}

// The outer pixels fall outside 100..150 and turn black, while the middle one keeps its exact
// colour, slight blue tint included. Both blacks count once, which makes two colours.
TEST(FiltersTest, IntensityDetectKeepsOnlyTheRangeAndCountsColours) {
    Picture p = Painted(3, 1, [](int x, int) {
        return std::array{Grey(50), qRgb(120, 120, 130), Grey(200)}[x];
    });
    ASSERT_EQ(IntensityDetect(p, 100, 150), kImagingOk);
    EXPECT_EQ(At(p, 0, 0), 0u);
    EXPECT_EQ(At(p, 1, 0), qRgb(120, 120, 130) & 0xFFFFFFu);
    EXPECT_EQ(At(p, 2, 0), 0u);
    int count = 0;
    ASSERT_EQ(GetColorCount(p, count), kImagingOk);
    EXPECT_EQ(count, 2);
}

TEST(FiltersTest, AddNoiseMovesOnlyTheChosenChannelAndZeroRangeChangesNothing) {
    Picture p = Solid(8, 8, Grey(128));
    ASSERT_EQ(AddNoise(p, 0, kNoiseAll), kImagingOk);
    EXPECT_EQ(CountOf(p, Grey(128)), 64);
    ASSERT_EQ(AddNoise(p, 500, kNoiseRed), kImagingOk);
    int changed = 0;
    for (int x = 0; x < 8; ++x) {
        const QRgb c = At(p, x, 3);
        EXPECT_EQ(qGreen(c), 128);
        EXPECT_EQ(qBlue(c), 128);
        // A draw of zero may leave a pixel as it was, so more than half of the row is asked for,
        // not all eight.
        changed += qRed(c) != 128;
    }
    EXPECT_GT(changed, 4);
}

TEST(FiltersTest, NoiseSpreadsEvenlyOverItsRangeWithoutAPattern) {
    Picture p = Solid(128, 128, Grey(128));
    // 200 thousandths of 255 is 51, and 128 - 51 and 128 + 51 both stay within 0..255, so clipping
    // cannot pile up values at the ends.
    ASSERT_EQ(AddNoise(p, 200, kNoiseAll), kImagingOk); // offsets of up to 51
    std::array<int, 103> seen{};
    long long sum = 0;
    int sameAsLeft = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const int d = qRed(At(p, x, y)) - 128;
            // These must stop the test, not just record a failure, because d + 51 indexes the 103
            // counters next.
            ASSERT_GE(d, -51);
            ASSERT_LE(d, 51);
            ++seen[d + 51];
            sum += d;
            sameAsLeft += x > 0 && qRed(At(p, x - 1, y)) == qRed(At(p, x, y));
        }
    }
    // Even draws from -51..51 have a standard deviation near 30, so the mean of 16384 of them
    // strays by about 0.23; 1.5 is a wide margin.
    EXPECT_LT(std::abs(sum / (128.0 * 128.0)), 1.5);
    // 16384 draws over 103 values: each about 159 times.
    EXPECT_GT(*std::min_element(seen.begin(), seen.end()), 100);
    EXPECT_LT(*std::max_element(seen.begin(), seen.end()), 220);
    // Independent neighbours agree about once in 103 times, some 159 in all. Twice that is
    // allowed; repeated or streaky noise would exceed it.
    EXPECT_LT(sameAsLeft, 16384 / 103 * 2);
}

// White takes on the texture's colour and black stays black, so a white picture shows directly
// which texture pixel was used.
TEST(FiltersTest, UnderlayTilesOrStretchesTheTextureUnderThePicture) {
    const Picture texture =
        Painted(2, 1, [](int x, int) { return x == 0 ? qRgb(255, 0, 0) : qRgb(0, 0, 255); });
    Picture tiled = Solid(4, 2, 0xFFFFFF);
    ASSERT_EQ(Underlay(tiled, texture, kUnderlayTile), kImagingOk);
    // Tiling repeats the 2 x 1 texture both ways: column 2 is red again and column 3 blue, in
    // either row.
    EXPECT_EQ(At(tiled, 2, 1), 0xFF0000u);
    EXPECT_EQ(At(tiled, 3, 0), 0x0000FFu);
    Picture stretched = Solid(8, 2, 0xFFFFFF);
    ASSERT_EQ(Underlay(stretched, texture, kUnderlayStretch), kImagingOk);
    // The end columns are checked because stretching may blend the two colours in between.
    EXPECT_EQ(At(stretched, 0, 0), 0xFF0000u);
    EXPECT_EQ(At(stretched, 7, 1), 0x0000FFu);
    Picture black = Solid(2, 2, 0);
    ASSERT_EQ(Underlay(black, texture, kUnderlayTile), kImagingOk);
    EXPECT_EQ(CountOf(black, 0), 4);
    // The picture itself is valid here; the missing texture alone causes the refusal.
    EXPECT_EQ(Underlay(black, Picture{}, kUnderlayTile), kImagingNoBitmap);
}

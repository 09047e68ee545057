#include "platform/picture/HueTurn.h"

#include "platform/picture/PixelBlocks.h"
#include "platform/picture/Simd.h"

namespace platform {

namespace {

constexpr int kPixels = 8; // a block: one channel of eight pixels fills a vector of 16-bit lanes

// Hues are counted in sixtieths of a degree times the chroma (c = high - low), so a hue of HSV is
// 60 * H with H a whole number below 6c, and a turn of 60q + t degrees moves it to
// 60 * (H + q c) + t c. Every number below stays under 2^15, so eight pixels share a vector.
struct Turn {
    simde__m128i q;         // whole sixths of the turn
    simde__m128i t;         // the degrees left, 0 to 59
    simde__m128i sixtyLess; // 60 - t
};

inline simde__m128i Select(simde__m128i mask, simde__m128i yes, simde__m128i no) {
    return simde_mm_or_si128(simde_mm_and_si128(mask, yes), simde_mm_andnot_si128(mask, no));
}

// x / 60 for 0 <= x < 2^15: the multiplier is exact far beyond that.
inline simde__m128i Sixtieth(simde__m128i x) {
    return simde_mm_srli_epi16(simde_mm_mulhi_epu16(x, simde_mm_set1_epi16(static_cast<short>(34953))), 5);
}

inline simde__m128i Channel(simde__m128i four, simde__m128i otherFour, int shift) {
    const simde__m128i byte = simde_mm_set1_epi32(0xFF);
    return simde_mm_packs_epi32(simde_mm_and_si128(simde_mm_srli_epi32(four, shift), byte),
                                simde_mm_and_si128(simde_mm_srli_epi32(otherFour, shift), byte));
}

void TurnBlock(uint32_t* pixels, const Turn& turn) {
    auto* at = reinterpret_cast<simde__m128i*>(pixels);
    const simde__m128i first = simde_mm_loadu_si128(at), second = simde_mm_loadu_si128(at + 1);
    const simde__m128i r = Channel(first, second, 16), g = Channel(first, second, 8),
                       b = Channel(first, second, 0);
    const simde__m128i high = simde_mm_max_epi16(simde_mm_max_epi16(r, g), b),
                       low = simde_mm_min_epi16(simde_mm_min_epi16(r, g), b);
    const simde__m128i c = simde_mm_sub_epi16(high, low);
    const simde__m128i twoC = simde_mm_add_epi16(c, c),
                       sixC = simde_mm_add_epi16(simde_mm_add_epi16(twoC, twoC), twoC);

    // H + q c, brought into 0..6c - 1: red highest from g - b, green from 2c + b - r, blue from
    // 4c + r - g.
    const simde__m128i redHigh = simde_mm_cmpeq_epi16(high, r), greenHigh = simde_mm_cmpeq_epi16(high, g);
    const simde__m128i along = Select(redHigh, simde_mm_sub_epi16(g, b),
                                      Select(greenHigh, simde_mm_sub_epi16(b, r), simde_mm_sub_epi16(r, g)));
    const simde__m128i base =
        Select(redHigh, simde_mm_setzero_si128(), Select(greenHigh, twoC, simde_mm_add_epi16(twoC, twoC)));
    simde__m128i hue = simde_mm_add_epi16(simde_mm_add_epi16(base, along), simde_mm_mullo_epi16(turn.q, c));
    hue = simde_mm_add_epi16(hue,
                             simde_mm_and_si128(simde_mm_cmplt_epi16(hue, simde_mm_setzero_si128()), sixC));
    hue = simde_mm_sub_epi16(hue, simde_mm_andnot_si128(simde_mm_cmplt_epi16(hue, sixC), sixC));

    // The sector (hue / c) and the place inside it, by comparing with each sector's start.
    simde__m128i sector = simde_mm_setzero_si128(), inside = hue, start = simde_mm_setzero_si128();
    for (int i = 1; i < 6; ++i) {
        start = simde_mm_add_epi16(start, c);
        const simde__m128i past =
            simde_mm_cmpgt_epi16(hue, simde_mm_sub_epi16(start, simde_mm_set1_epi16(1)));
        sector = simde_mm_sub_epi16(sector, past);
        inside = simde_mm_sub_epi16(inside, simde_mm_and_si128(past, c));
    }
    // t c added to 60 * inside may pass into the next sector.
    const simde__m128i sixty = simde_mm_set1_epi16(60);
    const simde__m128i next = simde_mm_cmpgt_epi16(
        simde_mm_mullo_epi16(inside, sixty),
        simde_mm_sub_epi16(simde_mm_mullo_epi16(turn.sixtyLess, c), simde_mm_set1_epi16(1)));
    sector = simde_mm_sub_epi16(sector, next);
    sector = simde_mm_andnot_si128(simde_mm_cmpeq_epi16(sector, simde_mm_set1_epi16(6)), sector);
    inside = simde_mm_sub_epi16(inside, simde_mm_and_si128(next, c));

    // The middle channel to the nearest level, halves up: rising from low in even sectors,
    // falling from high in odd ones.
    const simde__m128i tc = simde_mm_mullo_epi16(turn.t, c);
    const simde__m128i rising = simde_mm_add_epi16(simde_mm_add_epi16(low, inside),
                                                   Sixtieth(simde_mm_add_epi16(tc, simde_mm_set1_epi16(30))));
    const simde__m128i falling = simde_mm_sub_epi16(
        simde_mm_sub_epi16(high, inside), Sixtieth(simde_mm_add_epi16(tc, simde_mm_set1_epi16(29))));
    const simde__m128i odd =
        simde_mm_cmpeq_epi16(simde_mm_and_si128(sector, simde_mm_set1_epi16(1)), simde_mm_set1_epi16(1));
    const simde__m128i middle = Select(odd, falling, rising);

    // Sectors 0 to 5 give (high, middle, low) to (r, g, b) as in HSV's colour wheel.
    auto in = [&sector](int a, int b) {
        return simde_mm_or_si128(simde_mm_cmpeq_epi16(sector, simde_mm_set1_epi16(static_cast<short>(a))),
                                 simde_mm_cmpeq_epi16(sector, simde_mm_set1_epi16(static_cast<short>(b))));
    };
    const simde__m128i newR = Select(in(0, 5), high, Select(in(1, 4), middle, low));
    const simde__m128i newG = Select(in(1, 2), high, Select(in(0, 3), middle, low));
    const simde__m128i newB = Select(in(3, 4), high, Select(in(2, 5), middle, low));

    const simde__m128i blueGreen = simde_mm_or_si128(newB, simde_mm_slli_epi16(newG, 8));
    const simde__m128i redAlpha = simde_mm_or_si128(newR, simde_mm_set1_epi16(static_cast<short>(0xFF00)));
    simde_mm_storeu_si128(at, simde_mm_unpacklo_epi16(blueGreen, redAlpha));
    simde_mm_storeu_si128(at + 1, simde_mm_unpackhi_epi16(blueGreen, redAlpha));
}

} // namespace

void TurnHues(uint32_t* pixels, int count, int turn) {
    const Turn sixths{simde_mm_set1_epi16(static_cast<short>(turn / 60)),
                      simde_mm_set1_epi16(static_cast<short>(turn % 60)),
                      simde_mm_set1_epi16(static_cast<short>(60 - turn % 60))};
    InPixelBlocks<kPixels>(pixels, count, [&sixths](uint32_t* block) { TurnBlock(block, sixths); });
}

} // namespace platform

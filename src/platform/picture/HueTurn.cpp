#include "platform/picture/HueTurn.h"

#include "platform/picture/PixelBlocks.h"

#include <emmintrin.h>

namespace platform {

namespace {

constexpr int kPixels = 8; // a block: one channel of eight pixels fills a vector of 16-bit lanes

// Hues are counted in sixtieths of a degree times the chroma (c = high - low), so a hue of HSV is
// 60 * H with H a whole number below 6c, and a turn of 60q + t degrees moves it to
// 60 * (H + q c) + t c. Every number below stays under 2^15, so eight pixels share a vector.
struct Turn {
    __m128i q;         // whole sixths of the turn
    __m128i t;         // the degrees left, 0 to 59
    __m128i sixtyLess; // 60 - t
};

inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// x / 60 for 0 <= x < 2^15: the multiplier is exact far beyond that.
inline __m128i Sixtieth(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(34953))), 5);
}

inline __m128i Channel(__m128i four, __m128i otherFour, int shift) {
    const __m128i byte = _mm_set1_epi32(0xFF);
    return _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(four, shift), byte),
                           _mm_and_si128(_mm_srli_epi32(otherFour, shift), byte));
}

void TurnBlock(uint32_t* pixels, const Turn& turn) {
    auto* at = reinterpret_cast<__m128i*>(pixels);
    const __m128i first = _mm_loadu_si128(at), second = _mm_loadu_si128(at + 1);
    const __m128i r = Channel(first, second, 16), g = Channel(first, second, 8),
                  b = Channel(first, second, 0);
    const __m128i high = _mm_max_epi16(_mm_max_epi16(r, g), b), low = _mm_min_epi16(_mm_min_epi16(r, g), b);
    const __m128i c = _mm_sub_epi16(high, low);
    const __m128i twoC = _mm_add_epi16(c, c), sixC = _mm_add_epi16(_mm_add_epi16(twoC, twoC), twoC);

    // H + q c, brought into 0..6c - 1: red highest from g - b, green from 2c + b - r, blue from
    // 4c + r - g.
    const __m128i redHigh = _mm_cmpeq_epi16(high, r), greenHigh = _mm_cmpeq_epi16(high, g);
    const __m128i along =
        Select(redHigh, _mm_sub_epi16(g, b), Select(greenHigh, _mm_sub_epi16(b, r), _mm_sub_epi16(r, g)));
    const __m128i base =
        Select(redHigh, _mm_setzero_si128(), Select(greenHigh, twoC, _mm_add_epi16(twoC, twoC)));
    __m128i hue = _mm_add_epi16(_mm_add_epi16(base, along), _mm_mullo_epi16(turn.q, c));
    hue = _mm_add_epi16(hue, _mm_and_si128(_mm_cmplt_epi16(hue, _mm_setzero_si128()), sixC));
    hue = _mm_sub_epi16(hue, _mm_andnot_si128(_mm_cmplt_epi16(hue, sixC), sixC));

    // The sector (hue / c) and the place inside it, by comparing with each sector's start.
    __m128i sector = _mm_setzero_si128(), inside = hue, start = _mm_setzero_si128();
    for (int i = 1; i < 6; ++i) {
        start = _mm_add_epi16(start, c);
        const __m128i past = _mm_cmpgt_epi16(hue, _mm_sub_epi16(start, _mm_set1_epi16(1)));
        sector = _mm_sub_epi16(sector, past);
        inside = _mm_sub_epi16(inside, _mm_and_si128(past, c));
    }
    // t c added to 60 * inside may pass into the next sector.
    const __m128i sixty = _mm_set1_epi16(60);
    const __m128i next = _mm_cmpgt_epi16(
        _mm_mullo_epi16(inside, sixty), _mm_sub_epi16(_mm_mullo_epi16(turn.sixtyLess, c), _mm_set1_epi16(1)));
    sector = _mm_sub_epi16(sector, next);
    sector = _mm_andnot_si128(_mm_cmpeq_epi16(sector, _mm_set1_epi16(6)), sector);
    inside = _mm_sub_epi16(inside, _mm_and_si128(next, c));

    // The middle channel to the nearest level, halves up: rising from low in even sectors,
    // falling from high in odd ones.
    const __m128i tc = _mm_mullo_epi16(turn.t, c);
    const __m128i rising =
        _mm_add_epi16(_mm_add_epi16(low, inside), Sixtieth(_mm_add_epi16(tc, _mm_set1_epi16(30))));
    const __m128i falling =
        _mm_sub_epi16(_mm_sub_epi16(high, inside), Sixtieth(_mm_add_epi16(tc, _mm_set1_epi16(29))));
    const __m128i odd = _mm_cmpeq_epi16(_mm_and_si128(sector, _mm_set1_epi16(1)), _mm_set1_epi16(1));
    const __m128i middle = Select(odd, falling, rising);

    // Sectors 0 to 5 give (high, middle, low) to (r, g, b) as in HSV's colour wheel.
    auto in = [&sector](int a, int b) {
        return _mm_or_si128(_mm_cmpeq_epi16(sector, _mm_set1_epi16(static_cast<short>(a))),
                            _mm_cmpeq_epi16(sector, _mm_set1_epi16(static_cast<short>(b))));
    };
    const __m128i newR = Select(in(0, 5), high, Select(in(1, 4), middle, low));
    const __m128i newG = Select(in(1, 2), high, Select(in(0, 3), middle, low));
    const __m128i newB = Select(in(3, 4), high, Select(in(2, 5), middle, low));

    const __m128i blueGreen = _mm_or_si128(newB, _mm_slli_epi16(newG, 8));
    const __m128i redAlpha = _mm_or_si128(newR, _mm_set1_epi16(static_cast<short>(0xFF00)));
    _mm_storeu_si128(at, _mm_unpacklo_epi16(blueGreen, redAlpha));
    _mm_storeu_si128(at + 1, _mm_unpackhi_epi16(blueGreen, redAlpha));
}

} // namespace

void TurnHues(uint32_t* pixels, int count, int turn) {
    const Turn sixths{_mm_set1_epi16(static_cast<short>(turn / 60)),
                      _mm_set1_epi16(static_cast<short>(turn % 60)),
                      _mm_set1_epi16(static_cast<short>(60 - turn % 60))};
    InPixelBlocks<kPixels>(pixels, count, [&sixths](uint32_t* block) { TurnBlock(block, sixths); });
}

} // namespace platform

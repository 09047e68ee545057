// Vector code for x86 alone, as a picture kernel might hold it: it names no processor and takes
// its intrinsics straight from the compiler's x86 header.
#include <immintrin.h>

#include <cstdint>

namespace fixture {

void AddRows(const uint8_t* a, const uint8_t* b, uint8_t* sum) {
    const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sum), _mm_adds_epu8(left, right));
}

} // namespace fixture

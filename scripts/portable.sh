#!/usr/bin/env bash
# Builds the picture kernels in plain C++, as processors without SSE2 get them (preset portable,
# build/portable), with the tests of the picture operations, the codecs and the composition, and
# runs those tests: the pixels must be the same as the vector code's. The picture library must
# hold no code chosen for the processor at start (an indirect function, as target_clones makes)
# and no AVX register (ymm, zmm).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset portable >/dev/null
cmake --build --preset portable -j "$(nproc)"
library=build/portable/src/platform/picture/libplatform_picture.a
chosen=$(nm -C "$library" 2>/dev/null | grep -E '^[0-9a-f]+ i ' || true)
wide=$(objdump -d --no-show-raw-insn "$library" | grep -cE '%[yz]mm' || true)
if [ -n "$chosen" ] || [ "$wide" != 0 ]; then
  echo "The picture library is not plain C++: chosen by processor: ${chosen:-none}; AVX instructions: $wide" >&2
  exit 1
fi
ctest --test-dir build/portable -R '^(platform_picture|frame_composition)' --output-on-failure

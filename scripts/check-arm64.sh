#!/usr/bin/env bash
# Compiles for arm64, with the cross compiler, the files of the picture library that hold vector
# code or name a processor; the rest is plain C++ that builds wherever the x86 build does (all of
# it took three times as long). Object files are thrown away and nothing is linked, so no Qt for
# arm64 is needed: this machine's Qt headers serve, as the few that differ by processor tell it
# apart while compiling. The flags of each file are build/default's, without its precompiled
# header, which the x86 compiler made.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
# libjpeg's configuration header lives in this machine's multiarch folder; searched last, it
# cannot stand in for a header of the arm64 C library. Code is generated and optimised as in the
# build: some vector intrinsics are checked only then, and gcc warns of more while optimising.
only=()
for file in $(grep -rlE 'Simd\.h|__x86_64__|__SSE|__aarch64__|target_clones' src/platform/picture --include='*.cpp'); do
  only+=(--only "/$file")
done
python3 scripts/compile-each.py build/default/compile_commands.json --compiler aarch64-linux-gnu-g++ \
  "${only[@]}" --no-pch -- -idirafter /usr/include/x86_64-linux-gnu -Werror |
  xargs -0 -n 1 -P "$(nproc)" bash -c
echo "The picture library's vector code compiles for arm64"

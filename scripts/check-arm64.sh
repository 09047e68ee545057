#!/usr/bin/env bash
# Compiles for arm64, with the cross compiler, the files of the picture library that hold vector
# code or name a processor, and the colour operations' tables; the rest is plain C++ that builds
# wherever the x86 build does (all of it took three times as long). Nothing is linked, so no Qt for
# arm64 is needed: this machine's Qt headers serve, as the few that differ by processor tell it
# apart while compiling. The flags of each file are build/default's, without its precompiled
# header, which the x86 compiler made. The assembly code must hold no fused multiply-add: arm64
# has the instruction and compilers fuse by default, which rounds pixel levels differently from
# x86, so the build forbids it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
# libjpeg's configuration header lives in this machine's multiarch folder; searched last, it
# cannot stand in for a header of the arm64 C library. Code is generated and optimised as in the
# build: some vector intrinsics are checked only then, and gcc warns of more while optimising.
only=(--only /src/platform/picture/ColorOps.cpp)
for file in $(grep -rlE 'Simd\.h|__x86_64__|__SSE|__aarch64__|target_clones' src/platform/picture --include='*.cpp'); do
  only+=(--only "/$file")
done
assembly=$(mktemp -d)
trap 'rm -rf "$assembly"' EXIT
python3 scripts/compile-each.py build/default/compile_commands.json --compiler aarch64-linux-gnu-g++ \
  "${only[@]}" --no-pch --assembly-to "$assembly" -- -idirafter /usr/include/x86_64-linux-gnu -Werror |
  xargs -0 -n 1 -P "$(nproc)" bash -c
# fmadd, fmsub, fnmadd, fnmsub (one number) and fmla, fmls (a vector of them)
fused=$(cd "$assembly" && grep -lE '^\s+(fn?m(add|sub)|fml[as])\s' -- *.s || true)
if [ -n "$fused" ]; then
  echo "Fused multiply-add in the arm64 code of ${fused//.s/.cpp}: its pixels would differ from x86's" >&2
  exit 1
fi
echo "The picture library's vector code compiles for arm64, without fused multiply-add"

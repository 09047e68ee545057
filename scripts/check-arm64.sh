#!/usr/bin/env bash
# Compiles for arm64, with the cross compiler, every source of the picture library: the files
# that the build compiles into it, as its compile commands list them, whatever they hold or
# include, so that processor-specific code cannot hide in a file that looks plain. Only assembly
# code is kept, and nothing is linked, so no Qt for arm64 is needed: this machine's Qt headers
# serve, as the few that differ by processor tell it apart while compiling. The flags of each
# file are the build's, and the precompiled header that the x86 compiler made is made again for
# arm64 (Qt's headers, parsed once rather than for each file, took most of the time). The assembly
# code must hold no fused multiply-add: arm64 has the instruction and compilers fuse by default,
# which rounds pixel levels differently from x86, so the build forbids it.
#   scripts/check-arm64.sh                    build/default (configured first), platform_picture
#   scripts/check-arm64.sh BUILD_DIR TARGET   another configured build's target (the check's test)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 2 ]; then
  build=$1 target=$2
else
  build=build/default target=platform_picture
  cmake --preset default >/dev/null
fi
# What the build generates among the target's files (moc's code) is made first: after a mere
# configure it is not there yet. The list is read whole first: grep -q ends at its first match, and
# ninja, still writing, would then end on a broken pipe that pipefail takes for a failed test.
targets=$(ninja -C "$build" -t targets all)
if grep -q "^${target}_autogen:" <<<"$targets"; then
  cmake --build "$build" --target "${target}_autogen" >/dev/null
fi
# libjpeg's configuration header lives in this machine's multiarch folder; searched last, it
# cannot stand in for a header of the arm64 C library. Code is generated and optimised as in the
# build: some vector intrinsics are checked only then, and gcc warns of more while optimising.
work=$(mktemp -d -p "$(realpath "$build")")
trap 'rm -rf "$work"' EXIT
mkdir "$work/pch" "$work/assembly"
each() {
  python3 scripts/compile-each.py "$build/compile_commands.json" --compiler aarch64-linux-gnu-g++ \
    --target "$target" --pch-dir "$work/pch" "$@" -- -idirafter /usr/include/x86_64-linux-gnu -Werror
}
each --make-pch | xargs -0 -r -n 1 bash -c
each --assembly-to "$work/assembly" | xargs -0 -n 1 -P "$(nproc)" bash -c
# fmadd, fmsub, fnmadd, fnmsub (one number) and fmla, fmls (a vector of them)
fused=$(cd "$work/assembly" && grep -lE '^\s+(fn?m(add|sub)|fml[as])\s' -- *.s || true)
if [ -n "$fused" ]; then
  echo "Fused multiply-add in the arm64 code of ${fused//.o.s/}: its pixels would differ from x86's" >&2
  exit 1
fi
echo "Every source of $target compiles for arm64, without fused multiply-add"

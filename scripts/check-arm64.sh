#!/usr/bin/env bash
# Compiles for arm64, with the cross compiler, every source of the picture library: the files
# that the build compiles into it, as its compile commands list them, whatever they hold or
# include, so that processor-specific code cannot hide in a file that looks plain. Object files
# are thrown away and nothing is linked, so no Qt for arm64 is needed: this machine's Qt headers
# serve, as the few that differ by processor tell it apart while compiling. The flags of each
# file are the build's, and the precompiled header that the x86 compiler made is made again for
# arm64 (Qt's headers, parsed once rather than for each file, took most of the time).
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
# libjpeg's configuration header lives in this machine's multiarch folder; searched last, it
# cannot stand in for a header of the arm64 C library. Code is generated and optimised as in the
# build: some vector intrinsics are checked only then, and gcc warns of more while optimising.
pch=$(mktemp -d -p "$(realpath "$build")")
trap 'rm -rf "$pch"' EXIT
each() {
  python3 scripts/compile-each.py "$build/compile_commands.json" --compiler aarch64-linux-gnu-g++ \
    --target "$target" --pch-dir "$pch" "$@" -- -idirafter /usr/include/x86_64-linux-gnu -Werror
}
each --make-pch | xargs -0 -r -n 1 bash -c
each | xargs -0 -n 1 -P "$(nproc)" bash -c
echo "Every source of $target compiles for arm64"

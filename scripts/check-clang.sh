#!/usr/bin/env bash
# Checks that every source and test compiles with clang without a warning: each file of
# build/clang's compile_commands.json is parsed and checked (-fsyntax-only -Werror), which finds
# what clang refuses or warns of in a fraction of a full build's time, as no code is generated.
# Only the precompiled headers are built, so that Qt's headers are parsed three times, not once a
# file. Where the build compiles sources eight to a file, those files are checked. With
# --after-fuzz, what the fuzz build (clang with -Werror) has just compiled is left out, as it was
# checked there: its files, and the files that gather only those. That build compiled the fuzz
# targets (scripts/fuzz-short.sh) and the parts generator (scripts/check-partsgen-clang.sh).
#
# Parsing finds no error that only code generation meets (an intrinsic whose operand must be a
# constant once inlined, an asm statement's operand): clang generates code only in the fuzz build,
# for the libraries its targets link (the platform libraries with the picture kernels, common,
# frame, printing) and the generator; compose, palette, imaging, partsmgr, the windows and the
# tests are parsed only.
set -euo pipefail
cd "$(dirname "$0")/.."
checked=/dev/null
if [ "${1:-}" = --after-fuzz ]; then
  checked=build/clang-checked-by-fuzz.txt
  targets="$(for f in fuzz/fuzz_*.cpp; do basename "$f" .cpp; done) partsgen"
  # shellcheck disable=SC2086
  ninja -C build/fuzz -t commands $targets | grep -o ' -c [^ ]*' | cut -c5- >"$checked"
fi
cmake --preset clang >/dev/null
# Each precompiled header by its own command: as a build step it would wait for the libraries that
# its target links.
ninja -C build/clang -t targets all | grep -o '^[^:]*cmake_pch\.hxx\.pch' |
  xargs -P "$(nproc)" -I{} bash -c 'cd build/clang && bash -c "$(ninja -t commands -s "$1")"' _ {}
# Code that moc generated (in the build folder) is not ours to check; the files that gather eight
# of ours are.
python3 scripts/compile-each.py build/clang/compile_commands.json --skip "$PWD/build/" --unless /Unity/ \
  --skip-listed "$checked" -- -fsyntax-only -Werror | xargs -0 -n 1 -P "$(nproc)" bash -c
echo "Every source and test compiles with clang without a warning"

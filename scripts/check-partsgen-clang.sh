#!/usr/bin/env bash
# Checks that the shipped data do not depend on the compiler: the generator built with clang draws
# every file byte for byte as build/default's, built with gcc, did. It is built in the fuzz build,
# whose libraries scripts/fuzz-short.sh has just compiled, so that only its own files are compiled
# (with AddressSanitizer and UndefinedBehaviorSanitizer, which watch its run too).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target partsgen >/dev/null
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" build/fuzz/tools/partsgen/partsgen "$drawn"
for file in "$drawn"/*; do
  if ! cmp "$file" "build/default/app/$(basename "$file")"; then
    echo "The generator built with clang draws $(basename "$file") otherwise than the one built with gcc"
    exit 1
  fi
done
echo "The generator built with clang draws the shipped data byte for byte as the one built with gcc"

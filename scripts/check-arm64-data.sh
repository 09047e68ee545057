#!/usr/bin/env bash
# Checks that a cross build for arm64 ships the data that build/default, built for x86, draws:
# byte for byte. Qt's raster engine puts a few pixels of some parts otherwise on arm64, so the
# cross build must draw with a generator built for this machine, not with its own under the
# emulator. Only the data are built (in build/arm64-data, which then holds nothing else in app/),
# not the programs. Needs Debian's arm64 packages, as README's "A cross build for arm64" lists them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target shipped_data >/dev/null
PKG_CONFIG_LIBDIR=/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig \
  cmake -S . -B build/arm64-data -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPELMORA_TESTS=OFF -DPELMORA_BENCH=OFF \
  -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
  -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++ -DCMAKE_LIBRARY_ARCHITECTURE=aarch64-linux-gnu \
  -DQT_HOST_PATH=/usr -DCMAKE_CROSSCOMPILING_EMULATOR=qemu-aarch64 >/dev/null
cmake --build build/arm64-data --target shipped_data >/dev/null
for file in build/arm64-data/app/*; do
  if ! cmp "$file" "build/default/app/$(basename "$file")"; then
    echo "The cross build for arm64 draws $(basename "$file") otherwise than the build for x86" >&2
    exit 1
  fi
done
echo "The cross build for arm64 draws the shipped data byte for byte as the build for x86"

#!/usr/bin/env bash
# Installs every package, the tests' too, checks the sources' formatting, builds, and runs every
# test: a short run of each fuzz target, the checks that the parts generator built with clang draws
# the same shipped data, that everything compiles with clang and the picture library for arm64,
# then the unit, window and end-to-end tests through CTest (whose summary closes the output). The
# sanitizer builds are commands of their own, scripts/tsan.sh and scripts/asan.sh: either would
# push this run past a quarter of an hour on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
bash scripts/check-format.sh
bash scripts/build.sh
bash scripts/fuzz-short.sh
bash scripts/check-partsgen-clang.sh
bash scripts/check-clang.sh --after-fuzz
bash scripts/check-arm64.sh
ctest --preset default

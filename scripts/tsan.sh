#!/usr/bin/env bash
# Builds the tests of the threaded picture operations and of the composition with ThreadSanitizer
# (build/tsan) and runs every case of them; any report fails the run. Qt is not built with the
# sanitizer, so what it does inside its own code is not checked (ignore_noninstrumented_modules).
# The cases that compare with ImageMagick, python3-pil and libtiff's tools start them through
# plain fork() and exec (tests/support/IndependentTools.h), which the sanitizer follows: it does
# not see Qt's way of starting a child, and then reports races on memory that mutexes guard.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$(nproc)"
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 ignore_noninstrumented_modules=1"
export QT_QPA_PLATFORM=offscreen
cd build/tsan/tests
for program in platform_picture_tests platform_picture_filters_tests platform_picture_files_tests \
  frame_composition_tests; do
  echo "== $program"
  "./$program" --gtest_brief=1
done

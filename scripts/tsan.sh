#!/usr/bin/env bash
# Builds the tests of the threaded picture operations with ThreadSanitizer (build/tsan) and runs
# them; any report fails the run. Qt is not built with the sanitizer, so what it does inside its
# own code is not checked (ignore_noninstrumented_modules), and tests that start other programs
# are left out: Qt starts a child process with a clone of its own that the sanitizer does not see,
# after which it reports races on memory guarded by mutexes it saw locked; the same threaded code
# gives no report in a process that started no child.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$(nproc)"
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 ignore_noninstrumented_modules=1"
export QT_QPA_PLATFORM=offscreen
cd build/tsan/tests
./platform_picture_tests --gtest_filter='-ColorOpsTest.HueMatchesImageMagicksHslTurnOnAPhotograph:ColorResTest.FixedPaletteHasRoundedLevelsAndEachPixelTakesItsNearestColour'
./platform_picture_filters_tests --gtest_filter='-StretchIntensityTest.*:UnderlayStretchTest.*'
./platform_picture_files_tests --gtest_filter='LargeTiff.OurReaderGetsEveryRowBackInItsPlace'
./frame_composition_tests --gtest_filter='CompositionFixture.RedrawsTakingOverEarlierLayersMatchFreshCompositions'

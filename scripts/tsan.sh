#!/usr/bin/env bash
# Builds the tests of the threaded picture operations and of the composition with ThreadSanitizer
# (build/tsan) and runs them; any report fails the run. Qt is not built with the sanitizer, so what
# it does inside its own code is not checked (ignore_noninstrumented_modules). Two kinds of test
# are left out, by name. The suites named ...AgainstTools start other programs: Qt starts a child
# process with a clone of its own that the sanitizer does not see, after which it reports races on
# memory guarded by mutexes it saw locked (the same threaded code gives no report in a process that
# started no child). Death tests fork the threaded process and end the child with a signal.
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
  "./$program" --gtest_filter='-*AgainstTools.*:*DeathTest.*' --gtest_brief=1
done

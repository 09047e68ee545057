#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (build/asan) and runs the
# whole suite through CTest, the end-to-end tests included; any report fails the run. Left out are
# the end-to-end test of the memory Pelmora holds after starting, as the sanitizer's own bookkeeping
# is counted in it, and the test that warnings stop the build: with the sanitizer, gcc warns of
# values "maybe uninitialized" inside Qt's own headers, so this build keeps warnings as warnings.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
# The mapped-file death test raises a bus error on purpose, which the code under test handles: the
# sanitizer leaves that signal alone.
export ASAN_OPTIONS="handle_sigbus=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build/asan -j "$(nproc)" --timeout 1800 --output-on-failure \
  -E '^(e2e_test_pelmora_huge_settings|warnings_are_errors)$' "$@"

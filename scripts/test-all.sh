#!/usr/bin/env bash
# Installs every package, the tests' too, builds, and runs every test: a short run of each fuzz
# target, then the unit, window and end-to-end tests through CTest (whose summary closes the
# output). The threaded picture tests under ThreadSanitizer are a command of their own,
# scripts/tsan.sh: their build would push this run past a quarter of an hour on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
bash scripts/build.sh
bash scripts/fuzz-short.sh
ctest --preset default

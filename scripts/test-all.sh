#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: a short run of each fuzz target, the
# threaded picture tests under ThreadSanitizer, then the unit, window and end-to-end tests through
# CTest (whose summary closes the output).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
bash scripts/fuzz-short.sh
bash scripts/tsan.sh
ctest --preset default

#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: unit, window and end-to-end tests
# through CTest, then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
ctest --preset default
bash scripts/fuzz-short.sh

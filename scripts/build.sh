#!/usr/bin/env bash
# Configures and builds the programs, the shipped data, the tests and the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"

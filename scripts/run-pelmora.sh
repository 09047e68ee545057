#!/usr/bin/env bash
# Installs what building and running need (nothing when it is there), builds the programs and their
# data only, and starts Pelmora on the shipped parts database. The first run configures
# build/default without the tests and the benchmarks; a folder that scripts/test-all.sh configured
# keeps them, and only the programs and their data are brought up to date.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
[ -f build/default/CMakeCache.txt ] || cmake --preset app >/dev/null
cmake --build --preset app -j "$(nproc)"
exec build/default/app/pelmora "$@"

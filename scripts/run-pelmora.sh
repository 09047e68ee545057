#!/usr/bin/env bash
# Installs what is needed, builds, and starts Pelmora on the shipped parts database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/default/app/pelmora "$@"

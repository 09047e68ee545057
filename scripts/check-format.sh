#!/usr/bin/env bash
# Fails when a C++ source or header differs from what clang-format makes of it (the .clang-format
# above it, the repository's), naming each place. The files are found by name, not asked of git,
# so that any copy of the sources is checked: a release archive, a tree copied without .git.
#   scripts/check-format.sh          the sources
#   scripts/check-format.sh FOLDER   the files below FOLDER (the check's test)
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"
# What the build and the tools write (build/, build-*/, .cache/) is not ours to format.
find . \( -path ./.git -o -path ./build -o -path './build-*' -o -path ./.cache \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inl' \) -print0 |
  sort -z | xargs -0 -r clang-format --dry-run --Werror
echo "Every C++ file is formatted"

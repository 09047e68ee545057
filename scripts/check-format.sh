#!/usr/bin/env bash
# Fails when a C++ source or header under version control differs from what clang-format makes
# of it (the repository's .clang-format), naming each place.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' '*.inl' | xargs -0 clang-format --dry-run --Werror
echo "Every C++ file is formatted"

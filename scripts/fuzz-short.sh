#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-10}"
cmake --preset fuzz >/dev/null
targets=$(for f in fuzz/fuzz_*.cpp; do basename "$f" .cpp; done)
# shellcheck disable=SC2086
if ! cmake --build --preset fuzz -j "$(nproc)" --target $targets >build/fuzz/build.log 2>&1; then
  grep -v '^\[' build/fuzz/build.log | tail -60
  echo "the fuzz targets did not build"
  exit 1
fi
export QT_QPA_PLATFORM=offscreen seconds
# Leaks inside system libraries (libmng behind Qt's MNG reader) are not ours to find here.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"

# Runs one target on a copy of its seed corpus (and of any corpus kept from earlier runs).
fuzz_one() {
  local target=$1 name work corpus_seed
  name=$(basename "$target")
  corpus_seed="fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  [ -d "$corpus_seed" ] && cp -r "$corpus_seed"/. "$work"/
  [ -d "build/fuzz-corpus/${name#fuzz_}" ] && cp -r "build/fuzz-corpus/${name#fuzz_}"/. "$work"/
  echo "fuzzing $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=4096 -timeout=60 -print_final_stats=0 "$work" >"build/fuzz/$name.log" 2>&1; then
    tail -40 "build/fuzz/$name.log"
    echo "fuzz target $name failed"
    rm -rf "$work"
    return 1
  fi
  rm -rf "$work"
}
export -f fuzz_one

# One target a core at a time: each runs single-threaded for its full time.
for target in build/fuzz/fuzz/fuzz_*; do
  if [ -f "$target" ] && [ -x "$target" ]; then echo "$target"; fi
done | xargs -P "$(nproc)" -I{} bash -c 'fuzz_one "$1"' _ {} || { echo "fuzzing failed"; exit 1; }
echo "fuzzing passed"

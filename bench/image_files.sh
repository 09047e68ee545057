#!/usr/bin/env bash
# Loading and saving a 4000 x 3000 photo, whole process against whole process: our picture_file
# next to libvips's `vips` and ImageMagick's `convert`, each started afresh for every run (start-up
# included, as a user would run them). The three take turns; the table shows the best wall-clock
# time of the runs and the peak memory (max RSS) of that run. "no fsync" runs ours under eatmydata,
# which turns the fsync that keeps a replaced file safe into nothing (apt-get install eatmydata).
# Run from the build folder:  bash ../../bench/image_files.sh [runs]
# (OURS=path times another build of picture_file; the files go under TMPDIR, on disk by default.)
set -euo pipefail
runs=${1:-5}
if [ -z "${OURS:-}" ]; then
  cmake --build . --target picture_file >/dev/null
fi
ours=${OURS:-$PWD/bench/picture_file}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# best NAME COMMAND...: times the command; keeps the best time and its max RSS under NAME.
declare -A best_ms best_kib
best() {
  local name=$1 start end ms kib
  shift
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>"$work/err" || {
    best_ms[$name]=failed
    return
  }
  end=$(date +%s%N)
  ms=$(((end - start) / 1000000))
  kib=$(tail -1 "$work/rss")
  if [[ -z ${best_ms[$name]:-} || ${best_ms[$name]} == failed || $ms -lt ${best_ms[$name]} ]]; then
    best_ms[$name]=$ms
    best_kib[$name]=$kib
  fi
}

cell() {
  local name=$1
  if [[ -z ${best_ms[$name]:-} ]]; then
    printf '%-16s' "-"
  elif [[ ${best_ms[$name]} == failed ]]; then
    printf '%-16s' failed
  else
    printf '%-16s' "${best_ms[$name]} ms $((best_kib[$name] / 1024)) MiB"
  fi
}

# row LABEL OURS... -- VIPS... -- MAGICK...: one line of the table; an empty side is not run.
row() {
  local label=$1 side=0
  shift
  local -a ours_args=() vips_args=() magick_args=()
  for arg in "$@"; do
    if [[ $arg == -- ]]; then
      side=$((side + 1))
      continue
    fi
    case $side in
    0) ours_args+=("$arg") ;;
    1) vips_args+=("$arg") ;;
    *) magick_args+=("$arg") ;;
    esac
  done
  best_ms=() best_kib=()
  for _ in $(seq "$runs"); do
    best ours "$ours" "${ours_args[@]}"
    if [[ ${#ours_args[@]} -eq 2 && -x /usr/bin/eatmydata ]]; then
      best nosync /usr/bin/eatmydata "$ours" "${ours_args[@]}"
    fi
    if [[ ${#vips_args[@]} -gt 0 ]]; then best vips /usr/bin/vips "${vips_args[@]}"; fi
    if [[ ${#magick_args[@]} -gt 0 ]]; then best magick /usr/bin/convert "${magick_args[@]}"; fi
  done
  printf '%-18s' "$label"
  cell ours
  cell nosync
  cell vips
  cell magick
  echo
}

p=$work/photo
"$ours" --photo "$p.tif"
for suffix in jpg png bmp; do "$ours" "$p.tif" "$p.$suffix"; done
o=$work/out

echo "load $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores; $runs runs each, best shown"
echo "threads: ours splits TIFF and BMP rows and the PNG writing over every core (JPEG, PNG reading on one); vips ${VIPS_CONCURRENCY:-every core}; convert its OpenMP threads"
printf '%-18s%-16s%-16s%-16s%-16s\n' work ours "ours, no fsync" "vips $(vips --version | cut -d- -f2)" convert
row "load TIFF" "$p.tif" -- avg "$p.tif" -- "$p.tif" null:
row "load JPEG" "$p.jpg" -- avg "$p.jpg" -- "$p.jpg" null:
row "load PNG" "$p.png" -- avg "$p.png" -- "$p.png" null:
row "load BMP" "$p.bmp" -- avg "$p.bmp" -- "$p.bmp" null:
row "TIFF to TIFF" "$p.tif" "$o.tif" -- copy "$p.tif" "${o}_v.tif" -- "$p.tif" "${o}_m.tif"
# zlib level 6 with every row filter tried on all three (ImageMagick's quality 65 says the same)
row "PNG to PNG" "$p.png" "$o.png" -- copy "$p.png" "${o}_v.png[compression=6,filter=all]" \
  -- "$p.png" -quality 65 "${o}_m.png"
# libjpeg quality 93 on all three (ours: quality factor 20); ours and convert halve the chroma
# across (4:2:2), vips both ways (4:2:0)
row "JPEG to JPEG" "$p.jpg" "$o.jpg" -- copy "$p.jpg" "${o}_v.jpg[Q=93,subsample-mode=on]" \
  -- "$p.jpg" -sampling-factor 2x1 -quality 93 "${o}_m.jpg"
row "BMP to BMP" "$p.bmp" "$o.bmp" -- -- "$p.bmp" "BMP3:${o}_m.bmp"
echo "PNG written (bytes): ours $(stat -c %s "$o.png"), vips $(stat -c %s "${o}_v.png"), convert $(stat -c %s "${o}_m.png")"

#!/usr/bin/env bash
# Installs the Debian packages that building and running the programs need; with --tests also
# those of the tests, the benchmarks, the fuzz targets and the formatting check. When every
# package asked for is installed already it asks apt nothing, not even for a fresh package list.
#   scripts/install-deps.sh [--tests]
set -euo pipefail

# Building and running Pelmora and Kumivar.
run_packages=(
  build-essential cmake ninja-build pkg-config
  libxcb1-dev
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-image-formats-plugins qt6-qpa-plugins
  libgl-dev libvulkan-dev
  libjpeg-dev libtiff-dev zlib1g-dev libstb-dev libsqlite3-dev
  libsimde-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fontconfig
  qt6-translations-l10n
)

# The tests, the benchmarks beside OpenCV and libvips, the fuzz targets and clang-format.
test_packages=(
  clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev libopencv-dev libvips-tools
  openbox xvfb xauth xdotool x11-utils
  imagemagick poppler-utils libtiff-tools python3-pil sqlite3 eatmydata
  g++-aarch64-linux-gnu
)

packages=("${run_packages[@]}")
case "${1:-}" in
  --tests) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

# One query for all; what it lists as installed is left out.
declare -A installed
while read -r package; do
  installed[$package]=1
done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null |
  sed -n 's/^installed //p')
missing=()
for package in "${packages[@]}"; do
  [[ -v installed[$package] ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

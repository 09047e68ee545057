#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the programs need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev \
  libxcb1-dev openbox \
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-image-formats-plugins qt6-qpa-plugins \
  libgl-dev libvulkan-dev \
  libjpeg-dev libtiff-dev libstb-dev libsqlite3-dev sqlite3 \
  libgtest-dev libgmock-dev libbenchmark-dev libopencv-dev libvips-tools \
  fonts-ipafont-gothic fonts-ipafont-mincho fontconfig \
  qt6-translations-l10n \
  xvfb xauth xdotool x11-utils imagemagick poppler-utils libtiff-tools python3-pil \
  >/dev/null
# Portability: SIMDe, through which the picture kernels' vector code builds for any processor, and
# the arm64 cross compiler of scripts/check-arm64.sh.
$SUDO apt-get install -y -qq --no-install-recommends libsimde-dev g++-aarch64-linux-gnu >/dev/null

#!/usr/bin/env bash
# Installs what building and running need (nothing when it is there), builds the programs and their
# data only, and starts Pelmora on the shipped parts database. The first run configures
# build/default without the tests and the benchmarks; a folder that scripts/test-all.sh configured
# keeps them, and only the programs and their data are brought up to date.
set -euo pipefail
# Pelmora shows windows: without a display it could not start, so that is said before minutes of
# installing and building. --help and --version need none.
needs_display=yes
for argument in "$@"; do
  case $argument in
  --) break ;;
  --help | --version) needs_display= ;;
  esac
done
if [ -n "$needs_display" ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "Pelmoraを起動できません。画面を開けません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。" >&2
  echo "ﾃﾞｽｸﾄｯﾌﾟのｾｯｼｮﾝの中で、または Xvfb の画面で実行して下さい。" >&2
  exit 1
fi
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
[ -f build/default/CMakeCache.txt ] || cmake --preset app >/dev/null
cmake --build --preset app -j "$(nproc)"
exec build/default/app/pelmora "$@"

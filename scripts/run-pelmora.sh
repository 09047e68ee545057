#!/usr/bin/env bash
# Installs what building and running need (nothing when it is there), builds the programs and their
# data only, and starts Pelmora on the shipped parts database. The first run configures
# build/default without the tests and the benchmarks; a folder that scripts/test-all.sh configured
# keeps them, and only the programs and their data are brought up to date.
set -euo pipefail
# Pelmora shows windows: without a display that answers it could not start, so that is said before
# minutes of installing and building. --help and --version need none.
needs_display=yes
for argument in "$@"; do
  case $argument in
  --) break ;;
  --help | --version) needs_display= ;;
  esac
done

# Whether the X display in DISPLAY is there: a local one (":N", ":N.S") has its server's socket,
# in /tmp/.X11-unix or in the abstract namespace; one on another host is left to Qt to reach.
x_display_answers() {
  local number
  case ${DISPLAY:-} in
  "") return 1 ;;
  :* | unix:*) ;;
  *) return 0 ;;
  esac
  number=${DISPLAY#*:}
  number=${number%%.*}
  [[ $number =~ ^[0-9]+$ ]] || return 1
  [ -S "/tmp/.X11-unix/X$number" ] || grep -q " @/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null
}

# Whether the Wayland compositor in WAYLAND_DISPLAY (a socket's name in XDG_RUNTIME_DIR, or a path)
# is there.
wayland_answers() {
  local socket=${WAYLAND_DISPLAY:-}
  [ -n "$socket" ] || return 1
  [[ $socket == /* ]] || socket=${XDG_RUNTIME_DIR:-/nonexistent}/$socket
  [ -S "$socket" ]
}

# Whether a platform that Qt would open answers: those in QT_QPA_PLATFORM ("name:options",
# several by ";"), or where it is not set, Wayland's or X's display. A platform that needs no
# display server (offscreen, minimal, vnc, eglfs, ...) is left to Qt.
display_answers() {
  local platform platforms
  [ -n "${QT_QPA_PLATFORM:-}" ] || { wayland_answers || x_display_answers; return; }
  IFS=';' read -ra platforms <<<"$QT_QPA_PLATFORM"
  for platform in "${platforms[@]}"; do
    case ${platform%%:*} in
    xcb) x_display_answers && return 0 ;;
    wayland*) wayland_answers && return 0 ;;
    *) return 0 ;;
    esac
  done
  return 1
}

if [ -n "$needs_display" ] && ! display_answers; then
  settings=""
  for name in DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; do
    [ -z "${!name:-}" ] || settings+="${settings:+ }$name=${!name}"
  done
  echo "Pelmoraを起動できません。画面を開けません (${settings:-DISPLAY も WAYLAND_DISPLAY も設定されていません})。" >&2
  echo "ﾃﾞｽｸﾄｯﾌﾟのｾｯｼｮﾝの中で、または Xvfb の画面で実行して下さい。" >&2
  exit 1
fi
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
[ -f build/default/CMakeCache.txt ] || cmake --preset app >/dev/null
cmake --build --preset app -j "$(nproc)"
exec build/default/app/pelmora "$@"

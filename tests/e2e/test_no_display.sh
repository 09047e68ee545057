#!/usr/bin/env bash
# Without a display, none set or one that no server answers, both programs say so on stderr and
# end with exit code 1, touching no file, where Qt would abort. The start command says so before
# it installs or builds anything; --version goes through it without a display.
source "$(dirname "$0")/harness.sh"
folder=$(e2e_program_folder)
unset DISPLAY WAYLAND_DISPLAY
listing() { (cd "$folder" && find . -printf '%p %s %T@\n' | sort); }
before=$(listing)
told="を起動できません。画面を開けません ("
silent=""
for n in $(seq 5000 5999); do
  [ -e "/tmp/.X11-unix/X$n" ] || { silent=":$n" && break; }
done
for display in "" "$silent"; do
  for program in pelmora kumivar; do
    code=0
    (
      cd "$folder"
      [ -z "$display" ] || export DISPLAY=$display
      exec "./$program"
    ) >"$E2E_SCRATCH/out" 2>"$E2E_SCRATCH/err" || code=$?
    [ "$code" = 1 ] || e2e_fail "$program on '$display' ended with $code: $(cat "$E2E_SCRATCH/err")"
    grep -q "^${program^}$told" "$E2E_SCRATCH/err" || e2e_fail "$program on '$display': $(cat "$E2E_SCRATCH/err")"
    ! grep -q "Reinstalling" "$E2E_SCRATCH/err" || e2e_fail "$program on '$display' gave Qt's abort message"
  done
done
[ "$(listing)" = "$before" ] || e2e_fail "files were written: $(diff <(echo "$before") <(listing))"

# The start command in trees of its own, where installing and building leave a mark: in one the
# program is the built one, in the other a stand-in that says it started.
mkdir -p "$E2E_SCRATCH/bin"
printf '#!/bin/sh\ntouch "%s/built"\n' "$E2E_SCRATCH" >"$E2E_SCRATCH/bin/cmake"
chmod +x "$E2E_SCRATCH/bin/cmake"
make_tree() {
  local tree=$1 app=$2
  mkdir -p "$tree/scripts" "$tree/build/default"
  cp "$(dirname "$0")/../../scripts/run-pelmora.sh" "$tree/scripts/"
  echo 'touch "$(dirname "$0")/../installed"' >"$tree/scripts/install-deps.sh"
  ln -s "$app" "$tree/build/default/app"
}
tree="$E2E_SCRATCH/tree" stand_in="$E2E_SCRATCH/tree-with-stand-in"
make_tree "$tree" "$folder"
mkdir -p "$E2E_SCRATCH/stand-in"
printf '#!/bin/sh\necho "started $*"\n' >"$E2E_SCRATCH/stand-in/pelmora"
chmod +x "$E2E_SCRATCH/stand-in/pelmora"
make_tree "$stand_in" "$E2E_SCRATCH/stand-in"
# start TREE ENV... -- ARGS...: the start command of that tree with only those display settings.
start() {
  local tree=$1 settings=()
  shift
  while [ "$1" != -- ]; do settings+=("$1") && shift; done
  shift
  rm -f "$tree/installed" "$E2E_SCRATCH/built"
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$E2E_SCRATCH/runtime" \
    PATH="$E2E_SCRATCH/bin:$PATH" "${settings[@]}" bash "$tree/scripts/run-pelmora.sh" "$@" \
    >"$E2E_SCRATCH/out" 2>"$E2E_SCRATCH/err" || code=$?
}
built() { [ -e "$tree/installed" ] || [ -e "$stand_in/installed" ] || [ -e "$E2E_SCRATCH/built" ]; }
mkdir -p "$E2E_SCRATCH/runtime"

# No display at all, a local X display that no server holds (by number and by screen), X asked
# for without a display, a Wayland compositor that is not there: said at once, with the settings.
refused=(
  ""
  "DISPLAY=$silent"
  "DISPLAY=$silent.0"
  "DISPLAY=unix$silent"
  "QT_QPA_PLATFORM=xcb"
  "QT_QPA_PLATFORM=xcb DISPLAY=$silent"
  "WAYLAND_DISPLAY=wayland-none"
  "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none"
  "QT_QPA_PLATFORM=wayland;xcb DISPLAY=$silent WAYLAND_DISPLAY=wayland-none"
)
for case in "${refused[@]}"; do
  # shellcheck disable=SC2086
  start "$tree" $case -- face.kzt
  [ "$code" = 1 ] || e2e_fail "the start command with '$case' ended with $code: $(cat "$E2E_SCRATCH/err")"
  grep -q "^Pelmora$told" "$E2E_SCRATCH/err" || e2e_fail "the start command with '$case': $(cat "$E2E_SCRATCH/err")"
  for setting in $case; do
    grep -qF "$setting" "$E2E_SCRATCH/err" || e2e_fail "the start command with '$case' did not name $setting: $(cat "$E2E_SCRATCH/err")"
  done
  ! built || e2e_fail "the start command installed or built with '$case'"
done

# A display that answers: a local X server (by number and by screen), a Wayland compositor's
# socket, an X display on another host (Qt's to reach), a platform that needs no server.
e2e_start_display
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$E2E_SCRATCH/runtime/wayland-e2e"
accepted=(
  "DISPLAY=$DISPLAY"
  "DISPLAY=$DISPLAY.0"
  "QT_QPA_PLATFORM=xcb DISPLAY=$DISPLAY"
  "WAYLAND_DISPLAY=wayland-e2e"
  "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-e2e"
  "QT_QPA_PLATFORM=wayland;xcb DISPLAY=$DISPLAY WAYLAND_DISPLAY=wayland-none"
  "DISPLAY=elsewhere:0"
  "QT_QPA_PLATFORM=offscreen"
)
for case in "${accepted[@]}"; do
  # shellcheck disable=SC2086
  start "$stand_in" $case -- face.kzt
  [ "$code" = 0 ] && grep -qx "started face.kzt" "$E2E_SCRATCH/out" ||
    e2e_fail "the start command with '$case' ended with $code: $(cat "$E2E_SCRATCH/out" "$E2E_SCRATCH/err")"
  [ -e "$stand_in/installed" ] && [ -e "$E2E_SCRATCH/built" ] ||
    e2e_fail "the start command with '$case' did not install and build"
done

start "$tree" -- --version
[ "$code" = 0 ] && grep -q "^Pelmora ﾊﾞｰｼﾞｮﾝ" "$E2E_SCRATCH/out" || e2e_fail "--version through the start command: $code $(cat "$E2E_SCRATCH/err")"
[ -e "$tree/installed" ] && [ -e "$E2E_SCRATCH/built" ] || e2e_fail "the start command did not install and build for --version"
echo "no display: passed"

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

# The start command in a tree of its own, where installing and building leave a mark and the
# program is the built one.
tree="$E2E_SCRATCH/tree"
mkdir -p "$tree/scripts" "$tree/build/default" "$E2E_SCRATCH/bin"
cp "$(dirname "$0")/../../scripts/run-pelmora.sh" "$tree/scripts/"
echo 'touch "$(dirname "$0")/../installed"' >"$tree/scripts/install-deps.sh"
printf '#!/bin/sh\ntouch "%s/built"\n' "$tree" >"$E2E_SCRATCH/bin/cmake"
chmod +x "$E2E_SCRATCH/bin/cmake"
ln -s "$folder" "$tree/build/default/app"
start() { code=0; PATH="$E2E_SCRATCH/bin:$PATH" bash "$tree/scripts/run-pelmora.sh" "$@" >"$E2E_SCRATCH/out" 2>"$E2E_SCRATCH/err" || code=$?; }
start face.kzt
[ "$code" = 1 ] || e2e_fail "the start command ended with $code: $(cat "$E2E_SCRATCH/err")"
grep -q "^Pelmora$told" "$E2E_SCRATCH/err" || e2e_fail "the start command: $(cat "$E2E_SCRATCH/err")"
[ ! -e "$tree/installed" ] && [ ! -e "$tree/built" ] || e2e_fail "the start command installed or built without a display"
start --version
[ "$code" = 0 ] && grep -q "^Pelmora ﾊﾞｰｼﾞｮﾝ" "$E2E_SCRATCH/out" || e2e_fail "--version through the start command: $code $(cat "$E2E_SCRATCH/err")"
[ -e "$tree/installed" ] && [ -e "$tree/built" ] || e2e_fail "the start command did not install and build for --version"
echo "no display: passed"

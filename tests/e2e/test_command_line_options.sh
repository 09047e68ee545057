#!/usr/bin/env bash
# --help and --version print their text and end with 0 without a display, writing nothing; an
# unknown option is refused with a message and exit code 2, before anything is read or written.
source "$(dirname "$0")/harness.sh"
folder=$(e2e_program_folder)
unset DISPLAY WAYLAND_DISPLAY
listing() { (cd "$folder" && find . -printf '%p %s %T@\n' | sort); }
before=$(listing)
run() {
  local program=$1
  shift
  E2E_EXIT_CODE=0
  (cd "$folder" && exec "./$program" "$@") >"$E2E_SCRATCH/out" 2>"$E2E_SCRATCH/err" || E2E_EXIT_CODE=$?
}
for program in pelmora kumivar; do
  name=${program^}
  run "$program" --help
  [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "$program --help ended with $E2E_EXIT_CODE: $(cat "$E2E_SCRATCH/err")"
  head -1 "$E2E_SCRATCH/out" | grep -q "^使い方: $program \[ｵﾌﾟｼｮﾝ\]" || e2e_fail "$program --help: $(cat "$E2E_SCRATCH/out")"
  [ ! -s "$E2E_SCRATCH/err" ] || e2e_fail "$program --help wrote to stderr: $(cat "$E2E_SCRATCH/err")"

  run "$program" --version
  [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "$program --version ended with $E2E_EXIT_CODE"
  grep -qx "$name ﾊﾞｰｼﾞｮﾝ [0-9.]*" "$E2E_SCRATCH/out" || e2e_fail "$program --version: $(cat "$E2E_SCRATCH/out")"

  for option in --bogus -x; do
    run "$program" "$option" face.kzt
    [ "$E2E_EXIT_CODE" = 2 ] || e2e_fail "$program $option ended with $E2E_EXIT_CODE"
    grep -q "不明なｵﾌﾟｼｮﾝです: $option" "$E2E_SCRATCH/err" || e2e_fail "$program $option: $(cat "$E2E_SCRATCH/err")"
    [ ! -s "$E2E_SCRATCH/out" ] || e2e_fail "$program $option wrote to stdout"
  done
done
[ "$(listing)" = "$before" ] || e2e_fail "files were written: $(diff <(echo "$before") <(listing))"
echo "command line options: passed"

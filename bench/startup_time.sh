#!/usr/bin/env bash
# Times Pelmora from launch to its portrait on screen under Xvfb: the splash is dismissed by a
# key as soon as it shows, and the portrait counts as drawn when the composition window shows
# (the canvas is made visible only once the portrait is composed). Run from the build folder:
#   APP_DIR=app ARTIFACTS=/tmp/startup bash ../../bench/startup_time.sh [runs]
source "$(dirname "$0")/../tests/e2e/harness.sh"
now_ms() { date +%s%3N; }
wait_fast() { # like e2e_wait_window, polling every 10 ms
  for _ in $(seq 1 2000); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.01
  done
  return 1
}
e2e_start_display
for run in $(seq 1 "${1:-3}"); do
  folder=$(e2e_program_folder)
  start=$(now_ms)
  e2e_start "$folder" pelmora
  wait_fast '^frmSplash$' || e2e_fail "no splash"
  shown=$(now_ms)
  xdotool key Escape
  dismissed=$(now_ms)
  wait_fast '^似顔絵作成ｳｨﾝﾄﾞｳ$' || e2e_fail "no portrait"
  drawn=$(now_ms)
  echo "run $run: splash after $((shown - start)) ms, portrait $((drawn - dismissed)) ms after the splash was dismissed"
  e2e_stop "$E2E_LAST_PID"
done

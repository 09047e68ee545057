#!/usr/bin/env bash
# Times Pelmora from launch to its portrait on screen under Xvfb with openbox: the splash is
# dismissed by a key as soon as it shows, and the portrait counts as drawn when the composition
# window shows (the canvas is made visible only once the portrait is composed). Each run starts in
# a fresh copy of the program folder with a runtime folder of its own. With several program
# folders (to compare two builds) the runs take turns between them. Run from the build folder:
#   APP_DIR=app ARTIFACTS=/tmp/startup bash ../../bench/startup_time.sh [runs] [other program folder...]
source "$(dirname "$0")/../tests/e2e/harness.sh"
runs=${1:-5}
shift || true
folders=("$APP_DIR" "$@")
now_ms() { date +%s%3N; }
wait_fast() { # like e2e_wait_window, polling every 10 ms
  for _ in $(seq 1 2000); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.01
  done
  return 1
}
# summary LABEL TIMES...: the best and the median of the times.
summary() {
  local label=$1
  shift
  local sorted
  mapfile -t sorted < <(printf '%s\n' "$@" | sort -n)
  echo "$label: best ${sorted[0]} ms, median ${sorted[$((${#sorted[@]} / 2))]} ms"
}
e2e_start_display
echo "load $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
declare -A launch portrait
for run in $(seq 1 "$runs"); do
  for source in "${folders[@]}"; do
    folder=$(APP_DIR=$source e2e_program_folder)
    PELMORA_RUNTIME_DIR=$(mktemp -d "$E2E_SCRATCH/run-XXXX")
    export PELMORA_RUNTIME_DIR
    start=$(now_ms)
    e2e_start "$folder" pelmora
    wait_fast '^frmSplash$' || e2e_fail "no splash"
    shown=$(now_ms)
    xdotool key Escape
    dismissed=$(now_ms)
    wait_fast '^似顔絵作成ｳｨﾝﾄﾞｳ$' || e2e_fail "no portrait"
    drawn=$(now_ms)
    echo "run $run, $source: splash after $((shown - start)) ms, portrait $((drawn - dismissed)) ms after the splash was dismissed, $((drawn - start)) ms after launch"
    launch[$source]+="$((drawn - start)) "
    portrait[$source]+="$((drawn - dismissed)) "
    e2e_stop "$E2E_LAST_PID"
  done
done
for source in "${folders[@]}"; do
  # shellcheck disable=SC2086
  summary "$source, dismissed to portrait" ${portrait[$source]}
  # shellcheck disable=SC2086
  summary "$source, launch to portrait" ${launch[$source]}
done

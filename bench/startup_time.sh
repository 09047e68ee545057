#!/usr/bin/env bash
# Times Pelmora from launch to its portrait on screen under Xvfb with openbox: the splash is
# dismissed by a key as soon as it shows, and the portrait counts as drawn when the composition
# window shows (the canvas is made visible only once the portrait is composed). A window counts
# as shown when openbox takes it into its list of windows, as seen by one watching xprop; every
# X client started costs tens of milliseconds here, so polling with them would blur the times.
# The dismissal is timed as the key is about to be pressed, before xdotool starts, so the time
# to the portrait holds xdotool's own start-up too and errs on the long side.
# Each run starts in a fresh copy of the program folder with a runtime folder of its own. With
# several program folders (to compare two builds) the runs take turns between them.
# Run from the build folder:
#   APP_DIR=app ARTIFACTS=/tmp/startup bash ../../bench/startup_time.sh [runs] [other program folder...]
source "$(dirname "$0")/../tests/e2e/harness.sh"
runs=${1:-5}
shift || true
folders=("$APP_DIR" "$@")
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

e2e_start_display
clients=$E2E_SCRATCH/clients
xprop -spy -root _NET_CLIENT_LIST 2>/dev/null | while read -r line; do
  echo "$(now_ms) $line"
done >"$clients" &
E2E_PIDS+=($!)

# shown_at NAME SINCE: the time (ms) at which a window titled NAME joined openbox's list at
# SINCE or later; waits up to 20 s for it.
declare -A titles
shown_at() {
  local name=$1 since=$2 time id
  for _ in $(seq 1 2000); do
    while read -r time id; do
      [[ -v titles[$id] ]] || titles[$id]=$(xprop -id "$id" WM_NAME 2>/dev/null | cut -d'"' -f2)
      if [[ ${titles[$id]} == "$name" ]]; then
        echo "$time"
        return 0
      fi
    done < <(awk -v since="$since" '$1 >= since { for (i = 2; i <= NF; i++) if ($i ~ /^0x/) { sub(",", "", $i); if (!seen[$i]++) print $1, $i } }' "$clients")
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

echo "load $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
declare -A launch portrait
for run in $(seq 1 "$runs"); do
  for source in "${folders[@]}"; do
    folder=$(APP_DIR=$source e2e_program_folder)
    PELMORA_RUNTIME_DIR=$(mktemp -d "$E2E_SCRATCH/run-XXXX")
    export PELMORA_RUNTIME_DIR
    start=$(now_ms)
    e2e_start "$folder" pelmora
    shown=$(shown_at frmSplash "$start") || e2e_fail "no splash"
    dismissed=$(now_ms)
    xdotool key Escape
    drawn=$(shown_at '似顔絵作成ｳｨﾝﾄﾞｳ' "$shown") || e2e_fail "no portrait"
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

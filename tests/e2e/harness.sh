#!/usr/bin/env bash
# End-to-end harness: runs a built program under Xvfb in a scratch copy of the program
# folder, waits for its windows, drives it with xdotool and keeps screenshots.
# Source it; the calling test sets APP_DIR (built program folder) and ARTIFACTS (screenshots).
set -euo pipefail

E2E_SCRATCH=$(mktemp -d)
E2E_PIDS=()
export PELMORA_RUNTIME_DIR="$E2E_SCRATCH/run"
mkdir -p "$PELMORA_RUNTIME_DIR" "$ARTIFACTS"
unset QT_QPA_PLATFORM

e2e_cleanup() {
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_SCRATCH"
}
trap e2e_cleanup EXIT

# Starts a private X server on a free display number.
e2e_start_display() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_SCRATCH/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    export DISPLAY=":$n"
    for _ in $(seq 1 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
  done
  echo "no X display could be started" >&2
  return 1
}

# Copies the built program folder (programs and shipped data) into a fresh folder and
# prints its path.
e2e_program_folder() {
  local folder="$E2E_SCRATCH/app-$RANDOM"
  cp -r "$APP_DIR" "$folder"
  echo "$folder"
}

# e2e_start FOLDER PROGRAM [ARGS...]: starts the program; its pid is in E2E_LAST_PID.
e2e_start() {
  local folder=$1 program=$2
  shift 2
  (cd "$folder" && exec "./$program" "$@") >"$E2E_SCRATCH/$program.log" 2>&1 &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
}

# e2e_wait_window NAME [SECONDS]: waits for a visible window whose title matches NAME
# and prints its id.
e2e_wait_window() {
  local name=$1 seconds=${2:-20} id
  for _ in $(seq 1 $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "window '$name' did not appear" >&2
  return 1
}

# e2e_screenshot NAME: the whole screen as ARTIFACTS/NAME.png.
e2e_screenshot() {
  import -window root "$ARTIFACTS/$1.png"
}

# e2e_stop PID: ends a program politely, then firmly.
e2e_stop() {
  local pid=$1
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

e2e_fail() {
  echo "FAILED: $*" >&2
  for log in "$E2E_SCRATCH"/*.log; do echo "--- $log"; tail -20 "$log"; done >&2
  exit 1
}

# e2e_wait_exit PID [SECONDS]: waits for a started program to end; its exit code is then
# in E2E_EXIT_CODE.
e2e_wait_exit() {
  local pid=$1 seconds=${2:-20}
  for _ in $(seq 1 $((seconds * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      E2E_EXIT_CODE=0
      wait "$pid" 2>/dev/null || E2E_EXIT_CODE=$?
      return 0
    fi
    sleep 0.1
  done
  echo "process $pid did not end" >&2
  return 1
}

# e2e_key WINDOW KEYS...: gives the window the keyboard focus and types the keys.
e2e_key() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool key --clearmodifiers "$@"
}

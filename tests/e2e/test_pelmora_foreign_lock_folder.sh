#!/usr/bin/env bash
# A runtime folder that another user made first (anyone can, in /tmp): a program folder that holds
# its own lock file runs all the same. A folder in the lock file's place is no lock: Pelmora says
# so in a message and ends, rather than run on a lock of its session alone.
source "$(dirname "$0")/harness.sh"
e2e_start_display
folder=$(e2e_program_folder)
export PELMORA_RUNTIME_DIR="$E2E_SCRATCH/foreign-run"
mkdir -m 0755 "$PELMORA_RUNTIME_DIR"
if ! chown 65534:65534 "$PELMORA_RUNTIME_DIR" 2>/dev/null; then
  rmdir "$PELMORA_RUNTIME_DIR" && touch "$PELMORA_RUNTIME_DIR" # no other user to give it to: not a folder
fi

E2E_FOLDER=$folder
e2e_start_pelmora
e2e_screenshot pelmora-runs-beside-foreign-runtime-folder
e2e_stop "$E2E_PELMORA"
e2e_wait_exit "$E2E_PELMORA" 20 || e2e_fail "Pelmora did not end"

# Something other than a file where the lock file belongs.
rm -f "$folder/.pelmora.lock"
mkdir "$folder/.pelmora.lock"
e2e_start "$folder" pelmora
pid=$E2E_LAST_PID
box=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "no message appeared"
e2e_screenshot pelmora-foreign-lock-folder
width=$(xdotool getwindowgeometry --shell "$box" | sed -n 's/^WIDTH=//p')
[ "$width" -lt 900 ] || e2e_fail "the main window opened instead of the message"
e2e_key "$box" Return
e2e_wait_exit "$pid" 20 || e2e_fail "Pelmora did not end after the message"
echo "pelmora foreign lock folder: passed"

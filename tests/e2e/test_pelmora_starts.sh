#!/usr/bin/env bash
# Pelmora starts in a copy of its program folder and shows its main window.
source "$(dirname "$0")/harness.sh"
e2e_start_display
folder=$(e2e_program_folder)
e2e_start "$folder" pelmora
pelmora=$E2E_LAST_PID
e2e_wait_window '^Pelmora$' 30 >/dev/null || e2e_fail "the main window did not appear"
sleep 1
e2e_screenshot pelmora-starts
e2e_stop "$pelmora"
echo "pelmora starts: passed"

#!/usr/bin/env bash
# Pelmora refuses to start while Kumivar runs: it says so and ends before any window of its own.
source "$(dirname "$0")/harness.sh"
e2e_begin
folder=$E2E_FOLDER
e2e_start "$folder" kumivar
kumivar=$E2E_LAST_PID
e2e_wait_window 'ﾊﾟｰﾂ追加' 30 >/dev/null || e2e_fail "Kumivar did not start"

e2e_start "$folder" pelmora
pelmora=$E2E_LAST_PID
box=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "the refusal was not shown"
e2e_drawn "$box"
e2e_screenshot pelmora-beside-kumivar
xdotool search --onlyvisible --name '^frmSplash$' >/dev/null 2>&1 && e2e_fail "the splash showed beside Kumivar"
e2e_key "$box" Return
e2e_wait_exit "$pelmora" 10 || e2e_fail "Pelmora did not end after the refusal"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "Pelmora ended with code $E2E_EXIT_CODE"
kill -0 "$kumivar" 2>/dev/null || e2e_fail "Kumivar ended"
e2e_stop "$kumivar"
echo "pelmora beside kumivar: passed"

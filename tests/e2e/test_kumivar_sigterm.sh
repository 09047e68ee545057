#!/usr/bin/env bash
# SIGTERM (shutdown, a service stop) ends Kumivar the way its own Exit does, with status 0.
source "$(dirname "$0")/harness.sh"
e2e_start_display
folder=$(e2e_program_folder)
e2e_start "$folder" kumivar
kumivar=$E2E_LAST_PID
e2e_wait_window 'ﾊﾟｰﾂ追加' 30 >/dev/null || e2e_fail "the main window did not appear"
kill -TERM "$kumivar"
e2e_wait_exit "$kumivar" 20 || e2e_fail "Kumivar did not end after SIGTERM"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "Kumivar ended with code $E2E_EXIT_CODE after SIGTERM"
echo "kumivar sigterm: passed"

#!/usr/bin/env bash
# SIGTERM (shutdown, a service stop) closes Pelmora as File > Exit does: the untitled
# portrait is written to the autosave and the program ends normally.
source "$(dirname "$0")/harness.sh"
e2e_start_display
folder=$(e2e_program_folder)
e2e_start "$folder" pelmora
pid=$E2E_LAST_PID
e2e_leave_splash
e2e_wait_window '^Pelmora$' 30 >/dev/null || e2e_fail "the main window did not appear"
e2e_wait_window '似顔絵作成ｳｨﾝﾄﾞｳ' 30 >/dev/null || e2e_fail "the composition window did not appear"
e2e_screenshot pelmora-before-sigterm

# The start wrote the autosave pair; only the close can write it again.
rm -f "$folder/Zuruda.sav" "$folder/Zuruda.sav.sac"
kill -TERM "$pid"
e2e_wait_exit "$pid" 20 || e2e_fail "Pelmora did not end after SIGTERM"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "Pelmora ended with code $E2E_EXIT_CODE after SIGTERM"
[ "$(stat -c %s "$folder/Zuruda.sav" 2>/dev/null)" = 616 ] || e2e_fail "the autosave was not written"
[ -s "$folder/Zuruda.sav.sac" ] || e2e_fail "the autosave's stamp file was not written"
echo "pelmora sigterm autosave: passed"

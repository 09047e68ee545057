#!/usr/bin/env bash
# A FIFO in place of the autosave: Pelmora does not wait on it, says why it cannot read it
# and starts with a new portrait.
source "$(dirname "$0")/harness.sh"
e2e_start_display
folder=$(e2e_program_folder)
rm -f "$folder/Zuruda.sav"
mkfifo "$folder/Zuruda.sav"
e2e_start "$folder" pelmora
e2e_leave_splash
box=$(e2e_wait_window 'ﾌｧｲﾙ読込み ｴﾗｰ' 30) || e2e_fail "no message about the autosave appeared"
e2e_screenshot pelmora-fifo-autosave
e2e_key "$box" Return
e2e_wait_window '似顔絵作成ｳｨﾝﾄﾞｳ' 30 >/dev/null || e2e_fail "the composition window did not appear"
e2e_stop "$E2E_LAST_PID"
echo "pelmora fifo autosave: passed"

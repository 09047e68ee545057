#!/usr/bin/env bash
# Files in the program folder that are not Pelmora's to replace: the autosave is a link to a
# FIFO, which is neither read nor replaced when the program ends. A temporary file left by a
# save that was killed is removed at the start; a file that only looks like one stays.
source "$(dirname "$0")/harness.sh"
e2e_begin
mkfifo "$E2E_FOLDER/pipe"
ln -s pipe "$E2E_FOLDER/Zuruda.sav"
dead=$(sh -c 'echo $$')
leftover=".Zuruda.sav.writing-$dead-Ab12Cd"
echo half >"$E2E_FOLDER/$leftover"
echo keep >"$E2E_FOLDER/Zuruda.sav.Ab12Cd"

e2e_start "$E2E_FOLDER" pelmora
pelmora=$E2E_LAST_PID
box=$(e2e_wait_window 'ﾌｧｲﾙ読込み ｴﾗｰ' 30) || e2e_fail "no message about the autosave appeared"
e2e_key "$box" Return
e2e_wait_window '似顔絵作成ｳｨﾝﾄﾞｳ' 30 >/dev/null || e2e_fail "the composition window did not appear"
[ ! -e "$E2E_FOLDER/$leftover" ] || e2e_fail "the leftover of a killed save is still there"
[ -e "$E2E_FOLDER/Zuruda.sav.Ab12Cd" ] || e2e_fail "a file that is not a leftover was removed"

# Closing writes the autosave as on every close: the write is refused and the reason told.
main=$(e2e_wait_window '^Pelmora$' 10) || e2e_fail "the main window did not appear"
e2e_key "$main" alt+F4
box=$(e2e_wait_window 'ﾌｧｲﾙ保存 ｴﾗｰ' 15) || e2e_fail "the refused autosave was not reported"
e2e_screenshot pelmora-autosave-link-refused
e2e_key "$box" n
e2e_wait_exit "$pelmora" 15 || e2e_fail "Pelmora did not end"
[ -p "$E2E_FOLDER/pipe" ] || e2e_fail "the FIFO behind the autosave link was replaced"
[ -L "$E2E_FOLDER/Zuruda.sav" ] || e2e_fail "the autosave link was replaced"
[ -z "$(find "$E2E_FOLDER" -maxdepth 1 -name '*.writing-*')" ] || e2e_fail "a temporary file was left"
echo "pelmora files not ours: passed"

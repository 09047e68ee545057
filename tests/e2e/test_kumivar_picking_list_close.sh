#!/usr/bin/env bash
# Kumivar: a part picked in the list of an additional parts file (参照), the list closed by the
# window manager (Alt+F4; the list has no close box of its own), then 追加: the picked part is
# registered, as after the list's own 閉じる.
source "$(dirname "$0")/harness.sh"
e2e_begin
e2e_one_mouth_parts_file add.mdb
e2e_start_kumivar "$E2E_FOLDER"
kumivar=$E2E_KUMIVAR main=$E2E_KUMIVAR_MAIN

# The file's name, then 参照 (picking one by one is chosen at start).
xdotool mousemove --window "$main" 268 54 click 1
xdotool type --delay 20 add.mdb
xdotool mousemove --window "$main" 232 225 click 1
list=$(e2e_wait_window '追加ﾊﾟｰﾂ一覧' 20) || e2e_fail "the parts of the file were not listed"
e2e_drawn "$list"
# The first cell, 追加 in its popup (the last item).
xdotool mousemove --window "$list" 48 112 click 1
e2e_drawn
xdotool key --clearmodifiers Up Return
e2e_drawn
e2e_screenshot kumivar-picked "$main"

e2e_key "$list" alt+F4
e2e_wait_gone '追加ﾊﾟｰﾂ一覧' 10 || e2e_fail "the list did not close"
e2e_drawn "$main"
e2e_screenshot kumivar-picked-list-closed "$main"
xdotool mousemove --window "$main" 152 225 click 1
# Asked again at every try: while Kumivar writes, the database may be locked for a moment.
registered() {
  [ "$(sqlite3 "$E2E_FOLDER/Zuruda.mdb" 'select count(*) from people where PictureID = 13 and FileNo = 99')" -gt 0 ]
}
e2e_until 20 registered || e2e_fail "the picked part was not registered"
e2e_stop "$kumivar"
echo "kumivar picking list close: passed"

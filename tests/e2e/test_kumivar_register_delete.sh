#!/usr/bin/env bash
# Kumivar registers every part of an additional parts file through 全ﾊﾟｰﾂ and 追加: the new
# mouth shows in the thirteenth cell of the registered mouths. Deleting it there empties the
# cell again, and ending the program compacts the parts database.
source "$(dirname "$0")/harness.sh"
e2e_begin
e2e_one_mouth_parts_file add.mdb
e2e_start_kumivar "$E2E_FOLDER"
kumivar=$E2E_KUMIVAR main=$E2E_KUMIVAR_MAIN
e2e_screenshot kumivar-main-window "$main"

# Ink in the thirteenth cell (third row, first column) of a parts list.
cell13_ink() {
  e2e_screenshot "$1" "$list"
  convert "$ARTIFACTS/$1.png" -crop 78x52+9+246 -fx 'r < 0.9 ? 1 : 0' -format '%[fx:int(mean*w*h)]' info:
}
# 操作 > ﾊﾟｰﾂ表示 > 口, the eighth category.
show_mouths() {
  e2e_menu "$main" alt+o v
  e2e_until 5 e2e_menus_shown 2 || true # the submenu beside the menu
  xdotool key --clearmodifiers Down Down Down Down Down Down Down Return
  list=$(e2e_wait_window '登録ﾊﾟｰﾂ一覧' 20) || e2e_fail "the list of mouths did not appear"
  e2e_drawn "$list"
}

show_mouths
[ "$(cell13_ink kumivar-mouths-before)" = 0 ] || e2e_fail "the thirteenth cell is not empty before the registration"
e2e_key "$list" alt+F4
e2e_wait_gone '登録ﾊﾟｰﾂ一覧' || true

# The file's name, 全ﾊﾟｰﾂ, 追加; the list of the file's parts asks for OK.
added=$(e2e_kumivar_list_all_parts add.mdb) || e2e_fail "the parts of the file were not listed"
e2e_drawn "$added"
e2e_screenshot kumivar-file-parts "$added"
xdotool mousemove --window "$added" 462 35 click 1
e2e_wait_gone '追加ﾊﾟｰﾂ一覧' 20 || e2e_fail "the registration did not end"

show_mouths
[ "$(cell13_ink kumivar-mouths-registered)" -gt 10 ] || e2e_fail "the registered mouth does not show"

# A click on it, 削除 (the popup's last item), OK in the question.
xdotool mousemove --window "$list" 48 272 click 1
e2e_until 5 e2e_menus_shown || true
xdotool key --clearmodifiers Up Return
question=$(e2e_wait_window '^Kumivar$' 10) || e2e_fail "the deletion was not asked"
e2e_until 5 e2e_above "$question" "$list" || true
e2e_drawn
e2e_above "$question" "$list" || e2e_fail "the question is behind the list"
e2e_screenshot kumivar-delete-question
e2e_key "$question" Return
cell13_empty() { [ "$(cell13_ink kumivar-mouths-deleted)" = 0 ]; }
e2e_until 10 cell13_empty || true
[ "$(cell13_ink kumivar-mouths-deleted)" = 0 ] || e2e_fail "the deleted mouth still shows"

# 操作 > 終了 ends the program and compacts the database.
e2e_menu "$main" alt+o e
e2e_wait_exit "$kumivar" 30 || e2e_fail "Kumivar did not end after 終了"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "Kumivar ended with code $E2E_EXIT_CODE"
[ ! -e "$E2E_FOLDER/tmp.mdb" ] || e2e_fail "the compaction left its copy behind"
[ "$(sqlite3 "$E2E_FOLDER/Zuruda.mdb" 'select count(*) from people where PictureID = 13 and FileNo = 99')" = 0 ] ||
  e2e_fail "the deleted mouth is still in the database"
echo "kumivar register and delete: passed"

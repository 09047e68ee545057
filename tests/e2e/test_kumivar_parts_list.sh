#!/usr/bin/env bash
# Kumivar starts on its main window (fixed, so neither minimised nor maximised), lists the
# registered parts of a category, enlarges one at the enlarged view's place and ends through
# "終了(&E)" without touching the parts database.
source "$(dirname "$0")/harness.sh"
e2e_begin
folder=$E2E_FOLDER
before=$(md5sum "$folder/Zuruda.mdb" | cut -d' ' -f1)
e2e_start_kumivar "$folder"
kumivar=$E2E_KUMIVAR main=$E2E_KUMIVAR_MAIN
e2e_screenshot kumivar-main
e2e_check_dialog_frame "$main" "main window"

# 操作(&O) > ﾊﾟｰﾂ表示(&V) > 輪郭
e2e_menu "$main" alt+o v
e2e_until 5 e2e_menus_shown 2 || true # the submenu beside the menu
xdotool key --clearmodifiers Return
list=$(e2e_wait_window '登録ﾊﾟｰﾂ一覧' 20) || e2e_fail "the parts list did not appear"
e2e_drawn "$list"
e2e_screenshot kumivar-parts-list
e2e_check_dialog_frame "$list" "parts list" noclose

# A click on the first part opens the popup (拡大, a separator, 削除); 拡大 shows the enlarged
# view with its outer frame at 2000, 1000 twips.
xdotool mousemove --window "$list" 48 135 click 1
e2e_drawn
e2e_screenshot kumivar-parts-popup
xdotool key --clearmodifiers Down Return
enlarged=$(e2e_wait_window '^ﾊﾟｰﾂ拡大$' 10) || e2e_fail "the enlarged view did not appear"
e2e_drawn "$enlarged"
e2e_screenshot kumivar-enlarged-view
e2e_check_dialog_frame "$enlarged" "enlarged view"
read -r left top _ _ < <(e2e_frame "$enlarged")
[ "$left $top" = "133 67" ] || e2e_fail "the enlarged view's frame is at $left,$top, not 133,67"

e2e_menu "$main" alt+o e
e2e_wait_exit "$kumivar" 20 || e2e_fail "Kumivar did not end after 終了"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "Kumivar ended with code $E2E_EXIT_CODE"
after=$(md5sum "$folder/Zuruda.mdb" | cut -d' ' -f1)
[ "$before" = "$after" ] || e2e_fail "the parts database changed without a deletion"
[ ! -e "$folder/tmp.mdb" ] || e2e_fail "a compaction ran without a deletion"
echo "kumivar parts list: passed"

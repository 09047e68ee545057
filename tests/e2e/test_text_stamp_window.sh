#!/usr/bin/env bash
# The 字 button opens the text-stamp window above the main window, its outer frame at its
# default place; a typed text and ＯＫ draw a stamp on the portrait. After File > 閉じる and
# 新規作成 the box shows the new portrait's empty slot, and a text typed there is drawn on the
# new portrait.
source "$(dirname "$0")/harness.sh"
e2e_begin
e2e_default_face_settings
e2e_start_pelmora
main=$E2E_MAIN

# Dark pixels inside the window's text box.
box_ink() {
  e2e_screenshot "$1" "$stamps"
  convert "$ARTIFACTS/$1.png" -crop 255x25+12+68 -threshold 50% -format '%[fx:int((1-mean)*w*h)]' info:
}
# stamp TEXT NAME CANVAS BEFORE: types the text into the box, presses ＯＫ and waits until the
# canvas (screenshot NAME) shows a change from the screenshot BEFORE.
stamp() {
  xdotool mousemove --window "$stamps" 140 80 click 1
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 30 "$1"
  xdotool mousemove --window "$stamps" 36 136 click 1
  e2e_shot_until differs "$2" "$3" "$4"
}

e2e_screenshot stamp-canvas-before "$E2E_EDIT"
xdotool mousemove --window "$main" 857 40 click 1
stamps=$(e2e_wait_window '^文字編集$' 10) || e2e_fail "the text-stamp window did not open"
e2e_drawn "$stamps"
e2e_check_owned "$stamps" "$main" "text-stamp window"
read -r left top _ _ < <(e2e_frame "$stamps")
[ "$left $top" = "443 310" ] || e2e_fail "the text-stamp window's frame is at $left,$top, not 443,310"
stamp Pelmora stamp-canvas-drawn "$E2E_EDIT" stamp-canvas-before
e2e_screenshot stamp-canvas-drawn "$E2E_EDIT"
e2e_differs stamp-canvas-before stamp-canvas-drawn || e2e_fail "OK did not draw the stamp"
[ "$(box_ink stamp-window-old-text)" -gt 20 ] || e2e_fail "the box does not show the typed text"

# フォント opens the text-effect dialog, and its 文字色 button the colour dialog: both framed as the
# fixed dialogs are.
xdotool mousemove --window "$stamps" 40 24 click 1
effects=$(e2e_wait_window '^文字効果$' 10) || e2e_fail "the text-effect dialog did not open"
e2e_drawn "$effects"
e2e_screenshot text-effect-dialog
e2e_check_dialog_frame "$effects" "text-effect dialog"
xdotool mousemove --window "$effects" 119 200 click 1
colours=$(e2e_wait_window '^色の設定$' 10) || e2e_fail "the colour dialog did not open"
e2e_drawn "$colours"
e2e_screenshot text-colour-dialog
e2e_check_dialog_frame "$colours" "colour dialog"
e2e_key "$colours" Escape
e2e_wait_gone '^色の設定$' || e2e_fail "the colour dialog did not close"
e2e_key "$effects" Escape
e2e_wait_gone '^文字効果$' || e2e_fail "the text-effect dialog did not close"

# File > 閉じる (the untitled portrait goes to the autosave), then File > 新規作成.
e2e_key "$main" alt+f c
e2e_wait_gone '^似顔絵作成ｳｨﾝﾄﾞｳ$' || e2e_fail "File > 閉じる did not close the portrait"
e2e_key "$main" alt+f n
edit=$(e2e_wait_window '^似顔絵作成ｳｨﾝﾄﾞｳ$' 15) || e2e_fail "File > 新規作成 did not open a portrait"
e2e_drawn
e2e_screenshot stamp-canvas-new "$edit"
[ "$(box_ink stamp-window-new-portrait)" = 0 ] || e2e_fail "the box still shows the old portrait's text"
stamp Neu stamp-canvas-new-drawn "$edit" stamp-canvas-new
e2e_screenshot stamp-canvas-new-drawn "$edit"
e2e_differs stamp-canvas-new stamp-canvas-new-drawn || e2e_fail "OK did not draw the new portrait's stamp"
e2e_stop "$E2E_PELMORA"
echo "text-stamp window: passed"

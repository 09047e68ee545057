#!/usr/bin/env bash
# File > Open of a picture shows it in an image window, one cascade step from the composition
# window's place, which stays above the main window; Edit > 上下変換 turns it upside down on
# the screen and Edit > 戻る puts it back. The main window's menu keys work from the document
# windows too and act on them: File > 閉じる typed in the composition window closes the portrait,
# Edit > 上下変換 typed in the image window turns the picture. A file that is no picture is told in
# a message that shows its whole title.
source "$(dirname "$0")/harness.sh"
e2e_begin
picture="$E2E_SCRATCH/two colours.bmp"
/usr/bin/convert -size 200x100 xc:'rgb(0,0,230)' -fill 'rgb(230,0,0)' -draw 'rectangle 0,0 199,49' "BMP3:$picture"
e2e_start_pelmora
main=$E2E_MAIN

# The colour near the top of the image window's picture: red or blue.
top_colour() {
  e2e_screenshot "$1" "$viewer"
  convert "$ARTIFACTS/$1.png" -format '%[fx:p{100,20}.r > 0.5 ? 1 : (p{100,20}.b > 0.5 ? 2 : 0)]' info: |
    sed 's/^1$/red/; s/^2$/blue/; s/^0$/other/'
}
# shows COLOUR NAME: true once the top of the picture shows the colour (screenshot NAME).
shows() { [ "$(top_colour "$2")" = "$1" ]; }

# File > 閉じる typed in the composition window, then File > 開く with a file that is no picture,
# then with the picture.
read -r edit_left edit_top _ _ < <(e2e_frame "$E2E_EDIT")
e2e_key "$E2E_EDIT" alt+f c
e2e_wait_gone '^似顔絵作成ｳｨﾝﾄﾞｳ$' || e2e_fail "File > 閉じる did not close the portrait"
# A file that is no picture: its short message still shows the whole of its title.
echo "not a picture" >"$E2E_SCRATCH/junk.bmp"
e2e_open_file "$main" "$E2E_SCRATCH/junk.bmp"
message=$(e2e_wait_window '^ﾌｧｲﾙ情報 ｴﾗｰ$' 10) || e2e_fail "no message for a file that is no picture"
e2e_drawn "$message"
e2e_screenshot file-information-error
e2e_check_dialog_frame "$message" "file information message"
read -r _ _ width _ < <(e2e_frame "$message")
[ "$width" -ge 200 ] || e2e_fail "the message is $width pixels wide, too narrow for its title"
e2e_key "$message" Return
e2e_wait_gone '^ﾌｧｲﾙ情報 ｴﾗｰ$' || e2e_fail "OK did not close the message"
e2e_open_file "$main" "$picture"
viewer=$(e2e_wait_window 'two colours.bmp$' 15) || e2e_fail "the image window did not appear"
e2e_until 10 shows red image-window-opened || true
[ "$(top_colour image-window-opened)" = red ] || e2e_fail "the image window does not show the picture"
# It opens one cascade step (200, 400 twips) from the composition window's place, which stays
# free for the portrait.
read -r left top _ _ < <(e2e_frame "$viewer")
[ $((left - edit_left)) -ge 13 ] && [ $((top - edit_top)) -ge 26 ] ||
  e2e_fail "the image window opened at $left,$top over the composition window at $edit_left,$edit_top"
e2e_screenshot image-window-beside-portrait

# The image window is owned by the main window, so a message over the main window (カラー >
# 使用色数) does not bury it.
[ "$(e2e_transient_for "$viewer")" = "$main" ] || e2e_fail "the image window is not owned by the main window"
e2e_key "$main" alt+c q
count=$(e2e_pelmora_box "$main" 100) || true
e2e_drawn
e2e_screenshot image-window-colour-count
e2e_above "$viewer" "$main" || e2e_fail "the message buried the image window under the main window"
xdotool key Return
e2e_until 10 e2e_closed "$count" || true
e2e_above "$viewer" "$main" || e2e_fail "the image window stayed under the main window"

# Edit > 上下変換(&F)
e2e_key "$main" alt+e f
e2e_until 10 shows blue image-window-flipped || true
[ "$(top_colour image-window-flipped)" = blue ] || e2e_fail "上下変換 did not turn the picture upside down"
# Edit > 戻る(&U)
e2e_key "$main" alt+e u
e2e_until 10 shows red image-window-undone || true
[ "$(top_colour image-window-undone)" = red ] || e2e_fail "戻る did not bring the picture back"
# Edit > 上下変換 typed in the image window, which stays the active window.
e2e_key "$viewer" alt+e
e2e_until 5 e2e_menus_shown || true
e2e_screenshot image-window-edit-menu-by-its-key
xdotool key --clearmodifiers f
e2e_until 10 shows blue image-window-flipped-by-its-keys || true
[ "$(top_colour image-window-flipped-by-its-keys)" = blue ] ||
  e2e_fail "Alt+E, F in the image window did not turn the picture upside down"
[ "$(xdotool getactivewindow)" = "$viewer" ] || e2e_fail "the image window is no longer the active window"
e2e_stop "$E2E_PELMORA"
echo "image window: passed"

#!/usr/bin/env bash
# Edit > ｲﾒｰｼﾞ登録 opens the user-image dialog above the main window, where it stays while its
# file dialogs come and go; a main picture and a mask chosen there and OK register the image,
# which the dialog confirms and its preview then shows.
source "$(dirname "$0")/harness.sh"
e2e_begin
e2e_default_face_settings
pictures="$E2E_SCRATCH/my pictures"
mkdir -p "$pictures"
/usr/bin/convert -size 120x80 xc:black -fill 'rgb(220,20,20)' -draw 'circle 60,40 60,8' "BMP3:$pictures/ball.bmp"
/usr/bin/convert -size 120x80 xc:white -fill black -draw 'circle 60,40 60,8' "BMP3:$pictures/ball mask.bmp"
e2e_start_pelmora
main=$E2E_MAIN

# choose BUTTON_X BUTTON_Y FILE: the dialog's 参照 button, then the file typed into the file dialog.
choose() {
  xdotool mousemove --window "$photo" "$1" "$2" click 1
  local files
  files=$(e2e_wait_window '^Open File$' 10) || e2e_fail "the file dialog did not open"
  e2e_drawn "$files"
  e2e_above "$photo" "$main" || e2e_fail "the user-image dialog went behind the main window"
  xdotool type --window "$files" --delay 20 "$3"
  e2e_key "$files" Return
  e2e_wait_gone '^Open File$' || e2e_fail "the file dialog did not close"
  e2e_drawn
  e2e_above "$photo" "$main" || e2e_fail "the user-image dialog went behind the main window"
}

e2e_menu "$main" alt+e Return
photo=$(e2e_wait_window '^ｲﾒｰｼﾞ登録$' 10) || e2e_fail "the user-image dialog did not open"
e2e_drawn "$photo"
e2e_check_owned "$photo" "$main" "user-image dialog"
e2e_screenshot user-image-empty "$photo"

# ｲﾒｰｼﾞ追加, the two files, OK.
xdotool mousemove --window "$photo" 300 44 click 1
e2e_drawn "$photo"
choose 504 125 "$pictures/ball.bmp"
choose 504 165 "$pictures/ball mask.bmp"
e2e_screenshot user-image-chosen "$photo"
xdotool mousemove --window "$photo" 330 228 click 1
# The confirmation "登録しました。" above the dialog.
message_box() { xdotool search --onlyvisible --name '^Pelmora$' | grep -vx "$main"; }
e2e_until 10 message_box || e2e_fail "the registration was not confirmed"
message=$(message_box | head -1)
e2e_drawn
e2e_above "$message" "$photo" || e2e_fail "the confirmation is behind the user-image dialog"
e2e_screenshot user-image-confirmation
e2e_key "$message" Return
# Red pixels in the main preview (top left) of the dialog's screenshot.
preview_red() {
  convert "$ARTIFACTS/user-image-registered.png" -crop 200x150+0+0 -fx 'r > 0.6 && g < 0.3 ? 1 : 0' \
    -format '%[fx:int(mean*w*h)]' info:
}
shows_ball() {
  e2e_screenshot user-image-registered "$photo"
  [ "$(preview_red)" -gt 1000 ]
}
e2e_until 10 shows_ball || true
e2e_screenshot user-image-registered "$photo"

# The main preview (top left) shows the red ball.
red=$(preview_red)
[ "$red" -gt 1000 ] || e2e_fail "the preview does not show the registered picture ($red red pixels)"
[ "$(sqlite3 "$E2E_FOLDER/Photo.mdb" 'select count(*) from people where PictureID=2')" = 1 ] ||
  e2e_fail "the image was not stored"
e2e_stop "$E2E_PELMORA"
echo "user-image registration: passed"

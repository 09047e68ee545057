#!/usr/bin/env bash
# On a desktop with a window manager the composition window, the palette and the tool windows
# belong to the main window: they stay above it whatever of the main window is clicked, and
# none of them has a taskbar entry of its own or a button to minimise or maximise it. The
# palette and the face adjustment open with their outer frames at their default places.
source "$(dirname "$0")/harness.sh"
e2e_begin
e2e_default_face_settings
e2e_start_pelmora
main=$E2E_MAIN edit=$E2E_EDIT

owned() {
  e2e_check_owned "$1" "$main" "$2"
  e2e_check_dialog_frame "$1" "$2"
}
# frame_at WINDOW LEFT TOP WHAT: fails unless the window's outer frame is at that place.
frame_at() {
  local left top
  read -r left top _ _ < <(e2e_frame "$1")
  [ "$left $top" = "$2 $3" ] || e2e_fail "the $4's frame is at $left,$top, not $2,$3"
}
# A click on an empty spot of the (maximised) main window, then a menu opened and closed.
click_main() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + WIDTH - 40)) $((Y + HEIGHT - 60)) click 1
  e2e_drawn
  e2e_key "$main" alt+f Escape Escape
  e2e_drawn
}

owned "$edit" "composition window"
click_main
owned "$edit" "composition window"
e2e_screenshot stacking-main-clicked

# The contour button of the part toolbar opens the palette.
xdotool mousemove --window "$main" 24 40 click 1
palette=$(e2e_wait_window '^ﾊﾟｰﾂ選択ｳｨﾝﾄﾞｳ$' 15) || e2e_fail "the palette did not open"
e2e_drawn
frame_at "$palette" 211 257 "palette" # 3160, 3860 twips
click_main
owned "$palette" "palette"
owned "$edit" "composition window"
e2e_screenshot stacking-palette

# Edit > ﾊﾟｰﾂ調整, the last item of the menu.
e2e_menu "$main" alt+e Up Return
adjust=$(e2e_wait_window '^似顔絵調整$' 10) || e2e_fail "the face adjustment did not open"
e2e_drawn
frame_at "$adjust" 367 33 "face adjustment" # 5500, 500 twips
click_main
owned "$adjust" "face adjustment"
e2e_screenshot stacking-face-adjustment
e2e_stop "$E2E_PELMORA"
echo "window stacking: passed"

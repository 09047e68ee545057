#!/usr/bin/env bash
# Edit > ﾊﾟｰﾂ調整: the eye slider dragged to its 離れ目 end sets the eyes further apart. On a
# portrait with a background, View > 表示位置 > その他 opens the figure-position window, whose
# left-right slider moves the figure across the canvas.
source "$(dirname "$0")/harness.sh"
e2e_begin
e2e_default_face_settings
e2e_start_pelmora
main=$E2E_MAIN

# drag WINDOW X1 X2 Y: drags a slider handle within the window and lets it go. The press, the
# move and the release come apart as a hand makes them; nothing shows between them to wait for.
drag() {
  xdotool mousemove --window "$1" "$2" "$4" mousedown 1
  sleep 0.2
  xdotool mousemove --window "$1" "$3" "$4"
  sleep 0.2
  xdotool mouseup 1
}
# Width of the dark eye pixels in the face's eye row of a composition window screenshot.
eye_span() {
  convert "$ARTIFACTS/$1.png" -crop 130x24+85+146 +repage -threshold 20% -negate -trim -format '%w' info:
}

e2e_screenshot face-eyes-standard "$E2E_EDIT"
e2e_menu "$main" alt+e Up Return
adjust=$(e2e_wait_window '^似顔絵調整$' 10) || e2e_fail "the face adjustment did not open"
e2e_drawn "$adjust"
e2e_screenshot face-adjustment-window "$adjust"
drag "$adjust" 205 100 143
e2e_shot_until differs face-eyes-apart "$E2E_EDIT" face-eyes-standard
standard=$(eye_span face-eyes-standard)
apart=$(eye_span face-eyes-apart)
[ "$apart" -gt "$standard" ] || e2e_fail "離れ目 did not set the eyes apart ($standard -> $apart pixels)"
e2e_stop "$E2E_PELMORA"

doc="$E2E_SCRATCH/wide portrait.kzt"
e2e_portrait "$doc" 1 3 6 7 9 10 11 12 13 14 19
e2e_start_pelmora "$doc"
e2e_screenshot figure-left "$E2E_EDIT"
# View > 表示位置 > その他
e2e_key "$E2E_MAIN" alt+v Right Down Down Down Return
position=$(e2e_wait_window '^人物表示位置$' 10) || e2e_fail "the figure-position window did not open"
e2e_drawn "$position"
e2e_check_owned "$position" "$E2E_MAIN" "figure-position window"
e2e_screenshot figure-position-window "$position"
drag "$position" 84 330 52
e2e_shot_until differs figure-right "$E2E_EDIT" figure-left
e2e_differs figure-left figure-right || e2e_fail "the slider did not move the figure"
# The face moved right: the canvas's left part shows only the background now.
left=$(convert "$ARTIFACTS/figure-right.png" -crop 200x200+0+100 -format '%[fx:int(mean*1000)]' info:)
before=$(convert "$ARTIFACTS/figure-left.png" -crop 200x200+0+100 -format '%[fx:int(mean*1000)]' info:)
[ "$left" -lt "$before" ] || e2e_fail "the figure did not move right ($before / $left)"
e2e_stop "$E2E_PELMORA"
echo "face adjustment and figure position: passed"

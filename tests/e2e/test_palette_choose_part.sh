#!/usr/bin/env bash
# The contour button of the part toolbar opens the parts palette; a click on a thumbnail
# puts that contour into the portrait, and a double click on another one changes it again
# and closes the palette. A chosen eye comes as a pair.
source "$(dirname "$0")/harness.sh"
e2e_begin
folder=$E2E_FOLDER
# Without settings and autosave the portrait starts empty, so the first contour shows.
rm -f "$folder"/[Zz]uruda.sav "$folder"/[Zz]uruda.sav.sac "$folder"/zuruda.ini

e2e_start_pelmora
pelmora=$E2E_PELMORA canvas=$E2E_EDIT
eval "$(xdotool getwindowgeometry --shell "$canvas" | sed 's/^/CANVAS_/')"
# The part of the canvas left of the palette, so that only the portrait is compared.
portrait() { convert "$ARTIFACTS/$1.png" -crop "${SEEN_WIDTH}x${CANVAS_HEIGHT}+${CANVAS_X}+${CANVAS_Y}" "$ARTIFACTS/$1-portrait.png"; }
differs() { e2e_differs "$1-portrait" "$2-portrait"; }
# changed NAME OTHER: a screenshot NAME whose portrait differs from OTHER's.
changed() {
  e2e_screenshot "$1"
  portrait "$1"
  differs "$1" "$2"
}
e2e_screenshot palette-before

# The first button of the part toolbar: 輪郭 (face contour).
xdotool mousemove --window "$E2E_MAIN" 24 40 click 1
palette=$(e2e_wait_window '^ﾊﾟｰﾂ選択ｳｨﾝﾄﾞｳ$' 15) || e2e_fail "the palette did not open"
e2e_drawn
e2e_screenshot palette-open
eval "$(xdotool getwindowgeometry --shell "$palette")"
SEEN_WIDTH=$((X - CANVAS_X < CANVAS_WIDTH ? X - CANVAS_X : CANVAS_WIDTH))
[ "$SEEN_WIDTH" -gt 100 ] || e2e_fail "the palette covers the portrait"
portrait palette-before

# Thumbnail 0 (107 pixels square at 9, 47 of the palette).
xdotool mousemove $((X + 62)) $((Y + 100)) click 1
e2e_until 10 changed palette-first-contour palette-before || true
e2e_drawn
e2e_screenshot palette-first-contour
portrait palette-first-contour
differs palette-before palette-first-contour || e2e_fail "the chosen contour did not appear"

# A double click on thumbnail 1 chooses it and closes the palette.
xdotool mousemove $((X + 170)) $((Y + 100)) click --repeat 2 --delay 80 1
e2e_until 10 changed palette-second-contour palette-first-contour || true
e2e_drawn
e2e_screenshot palette-second-contour
portrait palette-second-contour
differs palette-first-contour palette-second-contour || e2e_fail "the second contour did not replace the first"
e2e_wait_gone '^ﾊﾟｰﾂ選択ｳｨﾝﾄﾞｳ$' 2 || e2e_fail "the double click did not close the palette"

# The eye button; with the side choice 両方 a click on a thumbnail puts both eyes in.
xdotool mousemove --window "$E2E_MAIN" 147 40 click 1
palette=$(e2e_wait_window '^ﾊﾟｰﾂ選択ｳｨﾝﾄﾞｳ$' 15) || e2e_fail "the eye palette did not open"
e2e_drawn
eval "$(xdotool getwindowgeometry --shell "$palette")"
# Dark eye pixels on one side of the face's middle, in the eye row.
eye_ink() {
  convert "$ARTIFACTS/palette-eyes.png" -crop "50x24$1" -threshold 20% -negate -format '%[fx:int(mean*w*h)]' info:
}
# An eye on each side of the face.
two_eyes() {
  e2e_screenshot palette-eyes "$canvas"
  local side ink
  for side in +100+146 +150+146; do
    ink=$(eye_ink "$side")
    [ "$ink" -gt 30 ] && [ "$ink" -lt 600 ] || return 1
  done
}
xdotool mousemove $((X + 62)) $((Y + 100)) click 1
e2e_until 10 two_eyes || true
e2e_drawn "$canvas"
e2e_screenshot palette-eyes "$canvas"
for side in +100+146 +150+146; do
  ink=$(eye_ink "$side")
  [ "$ink" -gt 30 ] && [ "$ink" -lt 600 ] || e2e_fail "no eye on one side of the face ($side: $ink dark pixels)"
done
e2e_stop "$pelmora"
echo "palette choose part: passed"

#!/usr/bin/env bash
# View > ｵﾌﾟｼｮﾝ opens the options dialog above the main window; choosing 重ねあわせ and OK makes
# the palette show each candidate laid over the portrait instead of alone.
source "$(dirname "$0")/harness.sh"
e2e_begin
e2e_default_face_settings
e2e_start_pelmora
main=$E2E_MAIN

# The eye button of the part toolbar opens the palette; its five thumbnails are measured by
# their mean brightness (the eyes alone are mostly white, faces are not).
palette_brightness() {
  xdotool mousemove --window "$main" 147 40 click 1
  local palette
  palette=$(e2e_wait_window '^ﾊﾟｰﾂ選択ｳｨﾝﾄﾞｳ$' 15) || e2e_fail "the palette did not open"
  e2e_drawn "$palette"
  e2e_screenshot "$1" "$palette"
  convert "$ARTIFACTS/$1.png" -crop 520x100+10+70 -format '%[fx:int(mean*1000)]' info:
  # The palette's own choices cannot be changed in the options while it is open.
  e2e_key "$palette" alt+F4
  e2e_wait_gone '^ﾊﾟｰﾂ選択ｳｨﾝﾄﾞｳ$' || e2e_fail "the palette did not close"
}
alone=$(palette_brightness options-palette-alone)

e2e_menu "$main" alt+v o
options=$(e2e_wait_window '^ｵﾌﾟｼｮﾝ$' 10) || e2e_fail "the options dialog did not open"
e2e_drawn "$options"
e2e_check_owned "$options" "$main" "options dialog"
e2e_screenshot options-dialog "$options"
# 重ねあわせ, then OK.
xdotool mousemove --window "$options" 72 100 click 1
e2e_drawn "$options"
xdotool mousemove --window "$options" 120 357 click 1
e2e_wait_gone '^ｵﾌﾟｼｮﾝ$' || e2e_fail "OK did not close the options dialog"

overlay=$(palette_brightness options-palette-overlay)
[ "$overlay" -lt $((alone - 50)) ] || e2e_fail "the palette does not lay the eyes over the portrait ($alone / $overlay)"
e2e_stop "$E2E_PELMORA"
echo "options dialog: passed"

#!/usr/bin/env bash
# Pelmora starts in a copy of its program folder without an autosave: the splash comes
# first, then the main window, and the autosave pair is created with the default selection,
# each part at the place and size the composition gave it.
# The about box is a fixed dialog that shows its whole title.
source "$(dirname "$0")/harness.sh"
e2e_begin
folder=$E2E_FOLDER
e2e_start "$folder" pelmora
pelmora=$E2E_LAST_PID

e2e_wait_window '^frmSplash$' 20 >/dev/null || e2e_fail "the splash did not appear"
e2e_screenshot pelmora-splash
# The splash stays three seconds before the main window shows.
main=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "the main window did not appear"
autosave="$folder/Zuruda.sav"
stamps="$folder/Zuruda.sav.sac"
e2e_until 10 test -s "$autosave" || true
e2e_drawn
e2e_screenshot pelmora-starts

[ -f "$autosave" ] || e2e_fail "no autosave was created"
[ "$(stat -c %s "$autosave")" = 616 ] || e2e_fail "the autosave is not 616 bytes"
for c in $(seq 1 22); do
  fileno=$(od -An -t d2 -j $(((c - 1) * 28)) -N 2 "$autosave" | tr -d ' ')
  case $c in
    3 | 6 | 7 | 9 | 10 | 11 | 12 | 13 | 14 | 19) want=1 ;;
    *) want=0 ;;
  esac
  [ "$fileno" = "$want" ] || e2e_fail "category $c has part $fileno in the autosave, expected $want"
  if [ "$want" = 1 ]; then
    read -r width height < <(od -An -t d2 -j $(((c - 1) * 28 + 10)) -N 4 "$autosave")
    [ "$width" -gt 0 ] && [ "$height" -gt 0 ] || e2e_fail "category $c has no size in the autosave"
  fi
done
[ -f "$stamps" ] || e2e_fail "no stamp file was created beside the autosave"
empty_line=$'"",0,"",0,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,0,#FALSE#\r'
[ "$(wc -l <"$stamps")" = 5 ] || e2e_fail "the stamp file does not have 5 lines"
[ "$(grep -cxF "$empty_line" "$stamps")" = 5 ] || e2e_fail "the stamp file does not hold 5 unused slots"

# Help > ﾊﾞｰｼﾞｮﾝ情報: a fixed dialog wide enough for its whole title; OK closes it.
e2e_key "$main" alt+h a
about=$(e2e_wait_window '^ﾊﾞｰｼﾞｮﾝ情報$' 10) || e2e_fail "the about box did not appear"
e2e_drawn "$about"
e2e_screenshot pelmora-about
e2e_check_dialog_frame "$about" "about box"
read -r _ _ width _ < <(e2e_frame "$about")
[ "$width" -ge 180 ] || e2e_fail "the about box is $width pixels wide, too narrow for its title"
e2e_key "$about" Return
e2e_wait_gone '^ﾊﾞｰｼﾞｮﾝ情報$' || e2e_fail "OK did not close the about box"

# File > Exit ends the program.
e2e_key "$main" alt+f
e2e_until 5 e2e_menus_shown || true
e2e_drawn
e2e_screenshot pelmora-file-menu
xdotool key x
e2e_wait_exit "$pelmora" 10 || e2e_fail "File > Exit did not end the program"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the program ended with code $E2E_EXIT_CODE"
echo "pelmora starts: passed"

#!/usr/bin/env bash
# SIGTERM (shutdown, a service stop) ends Pelmora within seconds without waiting for anyone and
# loses nothing: the untitled portrait goes to the autosave, also while an image window's save
# question is open; a changed picture, a titled portrait with an unsaved change and an untitled
# portrait whose autosave cannot be written go to a recovery folder, never over the user's files;
# the next start names that folder in one message.
source "$(dirname "$0")/harness.sh"
e2e_start_display
folder=$(e2e_program_folder)
docs="$E2E_SCRATCH/docs"
mkdir -p "$docs"
recovery="$XDG_STATE_HOME/pelmora/recovery"

# term_within PID WHAT [SIGNAL]: SIGTERM (or SIGNAL), then the program must be gone within five
# seconds with status 0.
term_within() {
  kill "-${3:-TERM}" "$1"
  e2e_wait_exit "$1" 5 || e2e_fail "Pelmora did not end within 5 seconds of SIG${3:-TERM} ($2)"
  [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "Pelmora ended with code $E2E_EXIT_CODE after SIG${3:-TERM} ($2)"
}
# The recovery folder that the last end left (one a line in `ls` order).
last_recovery() { find "$recovery" -mindepth 1 -maxdepth 1 -type d | sort | tail -1; }

# 1. Nothing open but the untitled portrait.
e2e_start "$folder" pelmora
pid=$E2E_LAST_PID
e2e_leave_splash
main=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "the main window did not appear"
e2e_wait_window '似顔絵作成ｳｨﾝﾄﾞｳ' 30 >/dev/null || e2e_fail "the composition window did not appear"
e2e_screenshot pelmora-before-sigterm
# The start wrote the autosave pair; only the end can write it again.
rm -f "$folder/Zuruda.sav" "$folder/Zuruda.sav.sac"
term_within "$pid" "untitled portrait"
[ "$(stat -c %s "$folder/Zuruda.sav" 2>/dev/null)" = 616 ] || e2e_fail "the autosave was not written"
[ -s "$folder/Zuruda.sav.sac" ] || e2e_fail "the autosave's stamp file was not written"
[ ! -e "$recovery" ] || e2e_fail "a recovery folder was made although nothing needed one"

# 2. An inverted picture whose window asks "保存しますか？" as 終了 closes it, before the untitled
# composition window that was loaded after it.
/usr/bin/convert -size 64x48 gradient:red-blue "PNG24:$docs/photo.png"
photo=$(md5sum <"$docs/photo.png")
mkfifo "$docs/fifo.kzt" # opening it brings the untitled autosave back
e2e_start "$folder" pelmora
pid=$E2E_LAST_PID
e2e_leave_splash
main=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "the main window did not appear"
e2e_wait_window '似顔絵作成ｳｨﾝﾄﾞｳ' 30 >/dev/null || e2e_fail "the composition window did not appear"
e2e_drawn
e2e_key "$main" alt+f c
e2e_wait_gone '似顔絵作成ｳｨﾝﾄﾞｳ' 10 || e2e_fail "the composition window did not close"
e2e_open_file "$main" "$docs/photo.png"
e2e_wait_window "photo.png\$" 15 >/dev/null || e2e_fail "no image window for the picture"
e2e_drawn
e2e_key "$main" alt+c i
e2e_until 5 e2e_no_menus || true
e2e_open_file "$main" "$docs/fifo.kzt"
box=$(e2e_wait_window '^ﾌｧｲﾙ読込み ｴﾗｰ$' 15) || e2e_fail "the FIFO was not reported"
e2e_key "$box" Return
e2e_wait_window '^似顔絵作成ｳｨﾝﾄﾞｳ$' 15 >/dev/null || e2e_fail "the untitled composition window did not come back"
e2e_drawn
e2e_key "$main" alt+f x
question=$(e2e_pelmora_box "$main" 50) || e2e_fail "the image window did not ask to save"
e2e_screenshot pelmora-save-question-at-sigterm
rm -f "$folder/Zuruda.sav" "$folder/Zuruda.sav.sac"
term_within "$pid" "image window's save question"
[ "$(stat -c %s "$folder/Zuruda.sav" 2>/dev/null)" = 616 ] || e2e_fail "the autosave was not written under the question"
[ "$(md5sum <"$docs/photo.png")" = "$photo" ] || e2e_fail "the picture's own file was changed"
kept=$(last_recovery)
[ -f "$kept/photo.bmp" ] || e2e_fail "the inverted picture was not kept"
pixel() {
  /usr/bin/python3 -c 'from PIL import Image; import sys; print("%d,%d,%d" % Image.open(sys.argv[1]).convert("RGB").getpixel((0, 0)))' "$1"
}
IFS=, read -r r g b < <(pixel "$docs/photo.png")
[ "$(pixel "$kept/photo.bmp")" = "$((255 - r)),$((255 - g)),$((255 - b))" ] || e2e_fail "the kept picture is not the inverted one"

# The next start names the folder in one message, once.
e2e_start "$folder" pelmora
pid=$E2E_LAST_PID
e2e_leave_splash
main=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "the main window did not appear"
notice=$(e2e_pelmora_box "$main" 100) || e2e_fail "the next start did not name the recovery folder"
e2e_drawn "$notice"
e2e_screenshot pelmora-recovery-notice
e2e_key "$notice" Return
[ ! -e "$kept/.unnamed" ] || e2e_fail "the folder is still to be named"
term_within "$pid" "after the notice"

# 3. A titled portrait with an unsaved change: its mouth dragged on the canvas.
doc="$docs/face.kzt"
e2e_portrait() { # a contour and a mouth at their places in the parts database
  local c fileno x y w h record
  head -c 616 /dev/zero >"$doc"
  for c in 7 13; do
    IFS='|' read -r fileno x y w h < <(sqlite3 "$folder/Zuruda.mdb" \
      "select FileNo,X,Y,Width,Height from people where PictureID=$c order by FileNo, who_main desc limit 1")
    record=""
    for value in "$fileno" "$x" "$y" "$x" "$y" "$w" "$h"; do
      record+=$(printf '\\x%02x\\x%02x' $((value & 255)) $(((value >> 8) & 255)))
    done
    printf "$record" | dd of="$doc" bs=1 seek=$(((c - 1) * 28)) conv=notrunc status=none
  done
}
E2E_FOLDER=$folder e2e_portrait
IFS='|' read -r mx my mw mh < <(sqlite3 "$folder/Zuruda.mdb" \
  "select X,Y,Width,Height from people where PictureID=13 order by FileNo, who_main desc limit 1")
e2e_start "$folder" pelmora "$doc"
pid=$E2E_LAST_PID
e2e_leave_splash
e2e_wait_window '^Pelmora$' 30 >/dev/null || e2e_fail "the main window did not appear"
edit=$(e2e_wait_window 'face.kzt$' 30) || e2e_fail "the titled composition window did not appear"
e2e_drawn
e2e_wait_exit "$pid" 0 2>/dev/null && e2e_fail "Pelmora ended"
before=$(md5sum <"$doc")
autosave=$(md5sum <"$folder/Zuruda.sav")
cx=$((mx + mw / 2)) cy=$((my + mh / 2))
e2e_screenshot sigterm-canvas-before "$edit"
xdotool mousemove --window "$edit" "$cx" "$cy" click 1
e2e_shot_until differs sigterm-canvas-picked "$edit" sigterm-canvas-before
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --window "$edit" $((cx + step * 5)) "$cy"
  sleep 0.05 # the pointer moved step by step as a hand drags it; there is nothing to wait for
done
xdotool mouseup 1
e2e_shot_until differs sigterm-canvas-moved "$edit" sigterm-canvas-picked
term_within "$pid" "titled portrait with a change"
[ "$(md5sum <"$doc")" = "$before" ] || e2e_fail "the user's document was written without being asked"
[ "$(md5sum <"$folder/Zuruda.sav")" = "$autosave" ] || e2e_fail "the autosave was written for a titled portrait"
kept=$(last_recovery)
[ -s "$kept/face.kzt" ] && [ -s "$kept/face.kzt.kzm" ] || e2e_fail "the changed portrait was not kept"
x=$(od -An -t d2 -j $((12 * 28 + 2)) -N 2 "$kept/face.kzt" | tr -d ' ')
[ "$x" = $((mx + 40)) ] || e2e_fail "the kept portrait does not hold the moved mouth ($x)"

# 4. The untitled portrait with a folder where the autosave would go; SIGHUP this time.
rm -f "$folder/Zuruda.sav" "$folder/Zuruda.sav.sac"
mkdir "$folder/Zuruda.sav"
e2e_start "$folder" pelmora
pid=$E2E_LAST_PID
e2e_leave_splash
box=$(e2e_wait_window '^ﾌｧｲﾙ読込み ｴﾗｰ$' 30) || e2e_fail "the unreadable autosave was not reported"
e2e_key "$box" Return
e2e_wait_window '似顔絵作成ｳｨﾝﾄﾞｳ' 30 >/dev/null || e2e_fail "the composition window did not appear"
e2e_drawn
term_within "$pid" "autosave a folder" HUP # the session went away
[ -d "$folder/Zuruda.sav" ] || e2e_fail "the folder in the autosave's place was replaced"
kept=$(last_recovery)
[ "$(stat -c %s "$kept/無題.kzt" 2>/dev/null)" = 616 ] || e2e_fail "the untitled portrait was not kept"
echo "pelmora sigterm autosave: passed"

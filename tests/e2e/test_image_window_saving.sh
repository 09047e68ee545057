#!/usr/bin/env bash
# Image windows keep the user's work, driven through the menus: a start-up message comes
# after the splash; a PNG resized by a typed width and inverted is saved on close as a PNG of
# that size; the first page of a three-page TIFF is replaced and the other pages kept; a GIF,
# which cannot be written, keeps its window open; a window that no command changed closes
# without a question while another has an edit; of two windows on one file, the one whose file
# the other saved over asks before it closes; File > Save writes the active image window's
# picture. Screenshots of the colour-resolution, fill-colour, save-options and layout-editor
# dialogs, of that question and of the saved window are kept.
source "$(dirname "$0")/harness.sh"
e2e_start_display
folder=$(e2e_program_folder)
docs="$E2E_SCRATCH/docs"
mkdir -p "$docs"
convert=/usr/bin/convert
"$convert" -size 640x480 gradient:red-blue "PNG24:$docs/photo.png"
"$convert" -size 40x30 gradient:red-blue -size 50x20 xc:green -size 30x30 xc:yellow -compress lzw "$docs/pages.tif"
cp "$docs/pages.tif" "$docs/pages-before.tif"
"$convert" -size 20x10 xc:orange "$docs/dot.gif"
cp "$docs/dot.gif" "$docs/dot-before.gif"
# An autosave of the wrong length: its message must not sit under the splash.
rm -f "$folder"/[Zz]uruda.sav.sac
head -c 100 /dev/zero >"$folder/Zuruda.sav"

pil() { /usr/bin/python3 -c "from PIL import Image; import sys; $1" "${@:2}"; }
# other_window NAME KNOWN: a visible window named NAME other than the window KNOWN.
other_window() {
  local id
  for _ in $(seq 1 100); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      [ "$id" != "$2" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# open_image PATH: File > 開く of an image, waits for its window.
open_image() {
  e2e_open_file "$main" "$1"
  e2e_wait_window "^$1\$" 15 || e2e_fail "no image window for $1"
}
# close_and_answer ANSWER [SHOT]: File > Close on the active image window, ANSWER (Return = はい,
# alt+n = いいえ; Escape does not answer a yes/no question) to the save question, a fixed
# dialog without a close box; SHOT names a screenshot of the question.
close_and_answer() {
  e2e_key "$main" alt+f c
  local question
  question=$(other_window '^Pelmora$' "$main") || e2e_fail "no save question"
  e2e_drawn "$question"
  [ -z "${2:-}" ] || e2e_screenshot "$2"
  e2e_check_dialog_frame "$question" "save question" noclose
  e2e_key "$question" "$1"
  e2e_until 10 e2e_closed "$question" || true
}

e2e_start "$folder" pelmora
pelmora=$E2E_LAST_PID
message=$(e2e_wait_window '^ﾌｧｲﾙ読込み ｴﾗｰ$' 30) || e2e_fail "no message for the wrong-length autosave"
xdotool search --onlyvisible --name '^frmSplash$' >/dev/null 2>&1 && e2e_fail "the message shows over the splash"
e2e_screenshot start-up-message
e2e_check_dialog_frame "$message" "start-up message"
read -r _ _ width _ < <(e2e_frame "$message")
[ "$width" -ge 200 ] || e2e_fail "the message is $width pixels wide, too narrow for its title"
e2e_key "$message" Return
main=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "the main window did not appear"
e2e_wait_window '^似顔絵作成ｳｨﾝﾄﾞｳ$' 15 >/dev/null || e2e_fail "the composition window did not appear"
e2e_drawn
e2e_key "$main" alt+f c # the untitled portrait goes to the autosave without a question
e2e_wait_gone '^似顔絵作成ｳｨﾝﾄﾞｳ$' || true

# The PNG: サイズ変更 with 1000 typed as the width, 色の反転, 閉じる, はい.
viewer=$(open_image "$docs/photo.png")
e2e_key "$main" alt+e z
resize=$(e2e_wait_window '^ﾘｻｲｽﾞ$' 10) || e2e_fail "the size dialog did not appear"
e2e_drawn "$resize"
e2e_check_dialog_frame "$resize" "size dialog"
e2e_key "$resize" ctrl+a
xdotool type --window "$resize" --delay 30 1000
e2e_screenshot size-dialog-typed
e2e_key "$resize" Return
e2e_wait_gone '^ﾘｻｲｽﾞ$' || true
e2e_key "$main" alt+c i
e2e_until 5 e2e_no_menus || true
# The colour-resolution and fill-colour dialogs, looked at and cancelled.
e2e_key "$main" alt+c r
dialog=$(e2e_wait_window '^ｶﾗｰ階層$' 10) || e2e_fail "the colour-resolution dialog did not appear"
e2e_drawn "$dialog"
e2e_screenshot colour-resolution-dialog
e2e_key "$dialog" Escape
e2e_key "$main" alt+c f
dialog=$(e2e_wait_window '^塗り潰しの色$' 10) || e2e_fail "the fill-colour dialog did not appear"
e2e_drawn "$dialog"
e2e_screenshot fill-colour-dialog
e2e_check_dialog_frame "$dialog" "fill-colour dialog"
e2e_key "$dialog" Escape
e2e_wait_gone '^塗り潰しの色$' || true
close_and_answer Return
e2e_wait_gone "^$docs/photo.png\$" || true
xdotool search --onlyvisible --name "^$docs/photo.png\$" >/dev/null 2>&1 && e2e_fail "the PNG window stayed open"
read -r format size pixel < <(pil 'im=Image.open(sys.argv[1]); print(im.format, "%dx%d" % im.size, "%d,%d,%d" % im.convert("RGB").getpixel((0,0)))' "$docs/photo.png")
[ "$format" = PNG ] || e2e_fail "the PNG was written as $format"
[ "$size" = 1000x750 ] || e2e_fail "the typed width gave $size, not 1000x750"
[ "$pixel" = 0,255,255 ] || e2e_fail "the inverted red corner reads $pixel"

# The three-page TIFF: page 1 inverted and saved, pages 2 and 3 kept.
open_image "$docs/pages.tif" >/dev/null
e2e_key "$main" alt+c i
e2e_until 5 e2e_no_menus || true
close_and_answer Return
e2e_wait_gone "^$docs/pages.tif\$" || true
[ "$(pil 'print(Image.open(sys.argv[1]).n_frames)' "$docs/pages.tif")" = 3 ] || e2e_fail "the TIFF lost pages"
(cd "$E2E_SCRATCH" && tiffsplit "$docs/pages-before.tif" old- && tiffsplit "$docs/pages.tif" new-)
for part in aab aac; do
  [ -z "$(tiffcmp "$E2E_SCRATCH/old-$part.tif" "$E2E_SCRATCH/new-$part.tif")" ] || e2e_fail "TIFF page $part changed"
done
[ -n "$(tiffcmp "$E2E_SCRATCH/old-aaa.tif" "$E2E_SCRATCH/new-aaa.tif")" ] || e2e_fail "TIFF page 1 was not saved"

# The GIF: the save cannot be done, Save As is offered, the window keeps its edit.
open_image "$docs/dot.gif" >/dev/null
e2e_key "$main" alt+c i
e2e_until 5 e2e_no_menus || true
close_and_answer Return
refusal=$(e2e_wait_window '^ﾌｧｲﾙ保存 ｴﾗｰ$' 10) || e2e_fail "no word that the GIF cannot be written"
e2e_screenshot gif-cannot-be-written
e2e_check_dialog_frame "$refusal" "yes/no question" noclose
e2e_key "$refusal" Escape # no answer: the question stays
# Nothing is to happen, so nothing can be waited for: a moment for Escape to be handled.
sleep 0.5
e2e_wait_window '^ﾌｧｲﾙ保存 ｴﾗｰ$' 2 >/dev/null || e2e_fail "Escape answered the yes/no question"
e2e_key "$refusal" alt+n
e2e_until 10 e2e_closed "$refusal" || true
e2e_wait_window "^$docs/dot.gif\$" 5 >/dev/null || e2e_fail "the GIF window closed with its edit"

# Save As of the GIF's picture: the Japanese save dialog, then the save options.
e2e_key "$main" alt+f a
dialog=$(e2e_wait_window '^ﾌｧｲﾙの保存$' 10) || e2e_fail "the save dialog did not appear"
e2e_drawn "$dialog"
e2e_screenshot save-file-dialog
xdotool type --window "$dialog" --delay 10 "$docs/dot-copy"
e2e_key "$dialog" Return
dialog=$(e2e_wait_window '^ﾌｧｲﾙ保存ｵﾌﾟｼｮﾝ$' 10) || e2e_fail "the save-options dialog did not appear"
e2e_drawn "$dialog"
e2e_screenshot save-options-dialog
e2e_check_dialog_frame "$dialog" "save-options dialog"
e2e_key "$dialog" Escape
e2e_wait_gone '^ﾌｧｲﾙ保存ｵﾌﾟｼｮﾝ$' || true

# The layout editor (offered while an image window is open) opens with no layout chosen.
e2e_key "$main" alt+f f
dialog=$(e2e_wait_window '^印刷用紙設定$' 10) || e2e_fail "the layout editor did not appear"
e2e_drawn "$dialog"
e2e_screenshot layout-editor
e2e_key "$dialog" Escape
e2e_wait_gone '^印刷用紙設定$' || true

close_and_answer alt+n # いいえ: the edit is discarded and the window closes
e2e_wait_gone "^$docs/dot.gif\$" || true
xdotool search --onlyvisible --name "^$docs/dot.gif\$" >/dev/null 2>&1 && e2e_fail "the GIF window did not close"
cmp -s "$docs/dot.gif" "$docs/dot-before.gif" || e2e_fail "the GIF was changed"
# Each window asks for its own edit only: a.png inverted, b.png opened and closed untouched
# closes without a question, and a.png still asks.
"$convert" -size 30x20 xc:red "PNG24:$docs/a.png"
"$convert" -size 30x20 xc:blue "PNG24:$docs/b.png"
first=$(open_image "$docs/a.png")
e2e_key "$main" alt+c i
e2e_until 5 e2e_no_menus || true
open_image "$docs/b.png" >/dev/null
e2e_key "$main" alt+f c
e2e_wait_gone "^$docs/b.png\$" || e2e_fail "the untouched window asked before closing"
xdotool windowactivate --sync "$first"
close_and_answer alt+n
e2e_wait_gone "^$docs/a.png\$" || e2e_fail "the edited window did not close after いいえ"

# Two windows on one file: the second's edit saved over it on closing leaves the first's
# picture differing from the file, so the first asks before it closes too; いいえ keeps the file.
"$convert" -size 30x20 xc:red "PNG24:$docs/twice.png"
first=$(open_image "$docs/twice.png")
e2e_open_file "$main" "$docs/twice.png"
second=$(other_window "^$docs/twice.png\$" "$first") || e2e_fail "no second window on the same file"
xdotool windowactivate --sync "$second"
e2e_key "$main" alt+c i
e2e_until 5 e2e_no_menus || true
close_and_answer Return
e2e_until 10 e2e_closed "$second" || e2e_fail "the second window did not close after はい"
# inverted_red FILE: the red picture of FILE has been inverted.
inverted_red() {
  [ "$(pil 'print("%d,%d,%d" % Image.open(sys.argv[1]).convert("RGB").getpixel((0,0)))' "$1")" = 0,255,255 ]
}
inverted_red "$docs/twice.png" || e2e_fail "the second window's save did not reach the file"
xdotool windowactivate --sync "$first"
close_and_answer alt+n overwritten-file-question
e2e_wait_gone "^$docs/twice.png\$" || e2e_fail "the first window did not close after いいえ"
inverted_red "$docs/twice.png" || e2e_fail "いいえ changed the file"

# File > 上書き保存 with an image window active saves its picture into its own file, not the
# (untitled) portrait under a new name; the window then closes without a question.
"$convert" -size 30x20 xc:red "PNG24:$docs/saved.png"
open_image "$docs/saved.png" >/dev/null
e2e_key "$main" alt+c i
e2e_until 5 e2e_no_menus || true
e2e_key "$main" alt+f s
e2e_until 10 inverted_red "$docs/saved.png" || e2e_fail "上書き保存 did not write the image window's picture"
e2e_screenshot image-window-saved
xdotool search --onlyvisible --name '^ﾌｧｲﾙの保存$' >/dev/null 2>&1 && e2e_fail "上書き保存 asked for a portrait name"
e2e_key "$main" alt+f c
e2e_wait_gone "^$docs/saved.png\$" || e2e_fail "the saved window asked before closing"

e2e_stop "$pelmora"
echo "image window saving: passed"

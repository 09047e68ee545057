#!/usr/bin/env bash
# File > Open, in a dialog wide enough for every column of its file list, reads a portrait
# document into a new composition window, and File > Save As writes the portrait under a new
# name, which the window then shows as its caption; a name pasted with "�" for bytes that are
# not UTF-8 is refused.
source "$(dirname "$0")/harness.sh"
e2e_begin
docs="$E2E_SCRATCH/docs"
mkdir -p "$docs"

# A portrait with the first mouth of the database at its place; the rest of the records empty.
doc="$docs/mouth.kzt"
e2e_portrait "$doc" 13
fileno=$(od -An -tu2 -j $((12 * 28)) -N2 "$doc" | tr -d ' ')

e2e_start_pelmora
pelmora=$E2E_PELMORA main=$E2E_MAIN

# File > Close (the untitled portrait goes to the autosave), then File > Open.
e2e_key "$main" alt+f c
e2e_wait_gone '^似顔絵作成ｳｨﾝﾄﾞｳ$' || true
e2e_key "$main" alt+f o
dialog=$(e2e_wait_window '^ﾌｧｲﾙの読込み$' 10) || e2e_fail "the open dialog did not appear"
e2e_drawn "$dialog"
e2e_screenshot pelmora-open-dialog
read -r _ _ width _ < <(e2e_frame "$dialog")
[ "$width" -ge 800 ] || e2e_fail "the open dialog is $width pixels wide, too narrow for its columns"
xdotool type --window "$dialog" --delay 20 "$doc"
e2e_key "$dialog" Return
e2e_wait_window 'mouth.kzt$' 15 >/dev/null || e2e_fail "the composition window did not show the opened document"
e2e_drawn
e2e_screenshot pelmora-opened-portrait

# File > Save As; the portrait type is preselected, and the typed extension gives way to it.
e2e_key "$main" alt+f a
dialog=$(e2e_wait_window '^ﾌｧｲﾙの保存$' 10) || e2e_fail "the save dialog did not appear"
e2e_drawn "$dialog"
xdotool type --window "$dialog" --delay 20 "$docs/copy.png"
e2e_key "$dialog" Return
e2e_wait_window 'copy.kzt$' 15 >/dev/null || e2e_fail "the composition window did not take the new name"
[ "$(stat -c %s "$docs/copy.kzt")" = 616 ] || e2e_fail "the saved document is not 616 bytes"
[ -f "$docs/copy.kzt.kzm" ] || e2e_fail "the stamp file was not written beside the document"
mouth() { od -An -tu2 -j $((12 * 28)) -N2 "$1" | tr -d ' '; }
[ "$(mouth "$docs/copy.kzt")" = "$fileno" ] || e2e_fail "the saved portrait lost the opened mouth"
[ -e "$docs/copy.png" ] && e2e_fail "the typed name was written instead of the chosen type's"

# Save As with a name pasted as a terminal shows one that is not UTF-8 (the bytes as "�"): the
# text names another file than the one shown, so it is refused with the reason, and nothing is
# created beside the file. (Qt's dialog lists no such names, and an open finds no file so named.)
cp "$docs/copy.kzt" "$docs/$(printf 'bad\xff.kzt')"
names() { ls -A "$docs" | od -c; }
before=$(names)
e2e_key "$main" alt+f a
dialog=$(e2e_wait_window '^ﾌｧｲﾙの保存$' 10) || e2e_fail "the save dialog did not appear"
e2e_drawn "$dialog"
# xdotool types a character that no key gives by binding it to a spare key for a moment: slowly,
# so that the dialog reads the binding before it is undone.
xdotool type --window "$dialog" --delay 20 "$docs/bad"
xdotool type --window "$dialog" --delay 300 "�"
xdotool type --window "$dialog" --delay 20 ".kzt"
e2e_key "$dialog" Return
box=$(e2e_wait_window '^ﾌｧｲﾙ保存 ｴﾗｰ$' 15) || e2e_fail "the name that cannot be named was not refused"
e2e_drawn "$box"
e2e_screenshot pelmora-save-as-name-not-utf8
e2e_key "$box" Return
[ "$(names)" = "$before" ] || e2e_fail "a file was created: $(diff <(echo "$before") <(names))"
e2e_wait_window 'copy.kzt$' 5 >/dev/null || e2e_fail "the composition window lost its name"
e2e_stop "$pelmora"
echo "pelmora open and save: passed"

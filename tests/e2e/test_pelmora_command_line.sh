#!/usr/bin/env bash
# A portrait named on the command line is read and stays as it is (after "--" also one whose
# name begins with "-"); a file that is no portrait is reported, left untouched and kept as the
# document's name; a name that is no file at all (a folder, a FIFO, a device) gives way to the
# untitled autosave, which closing then writes back unchanged; so does a name that is not UTF-8,
# which is reported.
source "$(dirname "$0")/harness.sh"
e2e_begin
folder=$E2E_FOLDER
docs="$E2E_SCRATCH/my portraits"
mkdir -p "$docs"

# A document with the mouth (category 13) as part 5 and the eyes turned by 30 degrees.
doc="$docs/my face.kzt"
head -c 616 /dev/zero >"$doc"
printf '\x05\x00' | dd of="$doc" bs=1 seek=$((12 * 28)) conv=notrunc status=none
printf '\x48\xf4\xff\xff' | dd of="$doc" bs=1 seek=$((10 * 28 + 20)) conv=notrunc status=none
before=$(md5sum <"$doc")

e2e_start "$folder" pelmora "$doc"
pelmora=$E2E_LAST_PID
e2e_leave_splash
e2e_wait_window '^Pelmora$' 30 >/dev/null || e2e_fail "the main window did not appear"
e2e_until 10 test -s "$doc.kzm" || true # the stamp file that the start makes beside the document
e2e_drawn
e2e_screenshot pelmora-command-line
[ -f "$doc" ] || e2e_fail "the document was renamed or removed"
[ "$(md5sum <"$doc")" = "$before" ] || e2e_fail "the document was changed"
[ ! -e "$folder/Zuruda.sav" ] || e2e_fail "the autosave was written although a document was named"
[ "$(wc -l <"$doc.kzm")" = 5 ] || e2e_fail "the missing stamp file was not created beside the document"
e2e_stop "$pelmora"

# After "--" a name that begins with "-" is a portrait, not an option.
cp "$doc" "$folder/-odd.kzt"
e2e_start "$folder" pelmora -- -odd.kzt
pelmora=$E2E_LAST_PID
e2e_leave_splash
e2e_wait_window '/-odd\.kzt$' 30 >/dev/null || e2e_fail "the portrait named after -- was not opened"
e2e_stop "$pelmora"
[ ! -e "$folder/--" ] && [ ! -e "$folder/--.kzm" ] || e2e_fail "-- was taken as a name"

# A file of another length.
letter="$docs/letter.kzt"
printf 'Dear friend,\r\nthis is not a portrait.\r\n' >"$letter"
before=$(md5sum <"$letter")
e2e_start "$folder" pelmora "$letter"
pelmora=$E2E_LAST_PID
e2e_leave_splash
box=$(e2e_wait_window '^ﾌｧｲﾙ読込み ｴﾗｰ$' 30) || e2e_fail "the foreign file was not reported"
e2e_drawn "$box"
e2e_screenshot pelmora-foreign-file
e2e_key "$box" Return
e2e_wait_window '^Pelmora$' 30 >/dev/null || e2e_fail "the main window did not appear after the message"
[ "$(md5sum <"$letter")" = "$before" ] || e2e_fail "the foreign file was changed"
[ ! -e "$letter.kzm" ] || e2e_fail "a stamp file was created beside the foreign file"
e2e_wait_window "letter.kzt\$" 15 >/dev/null || e2e_fail "the foreign file did not stay the document's name"
e2e_stop "$pelmora"
[ "$(md5sum <"$letter")" = "$before" ] || e2e_fail "the foreign file was changed at the end"
[ -n "$(find "$XDG_STATE_HOME/pelmora/recovery" -name letter.kzt)" ] ||
  e2e_fail "the portrait shown under the foreign file's name was not kept at SIGTERM"
notice_pending=1 # the next start names the recovery folder

# Names that are no regular file, with the user's last untitled portrait in the autosave.
e2e_portrait "$folder/Zuruda.sav" 7 13
autosave=$(md5sum <"$folder/Zuruda.sav")
mkdir "$docs/folder.kzt"
mkfifo "$docs/fifo.kzt"
for name in "$docs/folder.kzt" "$docs/fifo.kzt" /dev/zero; do
  e2e_start "$folder" pelmora "$name"
  pelmora=$E2E_LAST_PID
  e2e_leave_splash
  box=$(e2e_wait_window '^ﾌｧｲﾙ読込み ｴﾗｰ$' 30) || e2e_fail "$name was not reported"
  e2e_key "$box" Return
  main=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "the main window did not appear after $name"
  if [ -n "${notice_pending:-}" ]; then
    notice=$(e2e_pelmora_box "$main" 100) || e2e_fail "the recovery folder was not named"
    e2e_key "$notice" Return
    notice_pending=
  fi
  e2e_wait_window '^似顔絵作成ｳｨﾝﾄﾞｳ$' 15 >/dev/null || e2e_fail "$name did not give way to the untitled autosave"
  e2e_drawn
  e2e_screenshot "pelmora-not-a-file-$(basename "$name")"
  e2e_menu "$main" alt+f x
  e2e_wait_exit "$pelmora" 20 || e2e_fail "Pelmora did not end from its menu after $name"
  [ "$(md5sum <"$folder/Zuruda.sav")" = "$autosave" ] || e2e_fail "the autosave was replaced after $name"
  [ ! -e "$name.kzm" ] || e2e_fail "a stamp file was created beside $name"
done
[ -d "$docs/folder.kzt" ] && [ -p "$docs/fifo.kzt" ] || e2e_fail "a name that is no file was replaced"

# A name whose bytes are not UTF-8 names no file the program could open or write under it: the
# user is told, and the program starts as with no name, creating nothing beside the portrait.
bad="$docs/$(printf 'bad\xff.kzt')"
cp "$doc" "$bad"
before=$(md5sum <"$bad")
listing() { (cd "$docs" && ls -A | sort); }
files=$(listing)
e2e_start "$folder" pelmora "$bad"
pelmora=$E2E_LAST_PID
e2e_leave_splash
box=$(e2e_wait_window '^ﾌｧｲﾙ読込み ｴﾗｰ$' 30) || e2e_fail "the name that is not UTF-8 was not reported"
e2e_drawn "$box"
e2e_screenshot pelmora-name-not-utf8
e2e_key "$box" Return
main=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "the main window did not appear after the name that is not UTF-8"
e2e_wait_window '^似顔絵作成ｳｨﾝﾄﾞｳ$' 15 >/dev/null || e2e_fail "the name that is not UTF-8 did not give way to the untitled portrait"
e2e_menu "$main" alt+f x
e2e_wait_exit "$pelmora" 20 || e2e_fail "Pelmora did not end from its menu after the name that is not UTF-8"
[ "$(md5sum <"$bad")" = "$before" ] || e2e_fail "the portrait whose name is not UTF-8 was changed"
[ "$(listing)" = "$files" ] || e2e_fail "files were made beside it: $(diff <(echo "$files") <(listing))"
echo "pelmora command line: passed"

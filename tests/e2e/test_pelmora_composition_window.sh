#!/usr/bin/env bash
# At start the default portrait is composed in the composition window under the main
# window; the View menu moves the figure on a wide canvas and Edit > Undo moves it back.
source "$(dirname "$0")/harness.sh"
e2e_begin
folder=$E2E_FOLDER

# Settings as the options dialog writes them, with a new portrait starting from the first
# part of every face category.
e2e_default_face_settings

e2e_start_pelmora
e2e_screenshot pelmora-default-portrait
e2e_stop "$E2E_PELMORA"

# A portrait with a background, so the canvas is wide and the figure can be placed: the
# first part of the background and of every face category at its place in the database.
le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)); }
doc="$E2E_SCRATCH/wide portrait.kzt"
head -c 616 /dev/zero >"$doc"
for c in 1 3 6 7 9 10 11 12 13 14 19; do
  IFS='|' read -r fileno x y w h < <(sqlite3 "$folder/Zuruda.mdb" \
    "select FileNo,X,Y,Width,Height from people where PictureID=$c order by FileNo, who_main desc limit 1")
  extra=0
  if [ "$c" = 3 ] || [ "$c" = 19 ]; then extra=3; fi
  record="$(le16 "$fileno")$(le16 "$x")$(le16 "$y")$(le16 "$x")$(le16 "$y")$(le16 "$w")$(le16 "$h")$(le16 0)$(le16 0)$(le16 "$extra")"
  printf "$record" | dd of="$doc" bs=1 seek=$(((c - 1) * 28)) conv=notrunc status=none
done

e2e_start_pelmora "$doc"
pelmora=$E2E_PELMORA main=$E2E_MAIN
[ "$(xdotool getwindowname "$E2E_EDIT")" = "$doc" ] || e2e_fail "the composition window did not show the document"
e2e_screenshot pelmora-position-left "$E2E_EDIT"
# View > 表示位置 > 中央
e2e_key "$main" alt+v Right Down Return
sleep 1
e2e_screenshot pelmora-position-centre "$E2E_EDIT"
# Edit > 戻る(&U)
e2e_key "$main" alt+e u
sleep 1
e2e_screenshot pelmora-position-undone "$E2E_EDIT"
e2e_differs pelmora-position-left pelmora-position-centre || e2e_fail "the figure did not move to the centre"
e2e_differs pelmora-position-left pelmora-position-undone && e2e_fail "undo did not bring the figure back"
e2e_stop "$pelmora"
echo "pelmora composition window: passed"

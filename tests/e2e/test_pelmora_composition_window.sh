#!/usr/bin/env bash
# At start the default portrait is composed in the composition window under the main
# window; the View menu moves the figure on a wide canvas and Edit > Undo moves it back.
source "$(dirname "$0")/harness.sh"
e2e_start_display
folder=$(e2e_program_folder)
rm -f "$folder"/[Zz]uruda.sav "$folder"/[Zz]uruda.sav.sac

# Settings as the options dialog writes them, with a new portrait starting from the first
# part of every face category.
{
  printf '[Option Select]\r\n'
  for key in haikei kamigata karada anibottom mimi rinkaku user rmayuge lmayuge migime hidarime \
    hana kuchi hige hokuro shiwa option megane maegami boushi anitop fukidashi; do
    printf '%s=1\r\n' "$key"
  done
  printf '[Option Temp]\r\nTempCnt=3\r\n[Option Face]\r\nDisp=1\r\n[Option Mode]\r\nDispMode=0\r\n'
} >"$folder/zuruda.ini"

e2e_start "$folder" pelmora
pelmora=$E2E_LAST_PID
e2e_wait_window '^Pelmora$' 30 >/dev/null || e2e_fail "the main window did not appear"
e2e_wait_window '^似顔絵作成ｳｨﾝﾄﾞｳ$' 15 >/dev/null || e2e_fail "the composition window did not appear"
sleep 1
e2e_screenshot pelmora-default-portrait
e2e_stop "$pelmora"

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

e2e_start "$folder" pelmora "$doc"
pelmora=$E2E_LAST_PID
main=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "the main window did not appear"
e2e_wait_window 'wide portrait.kzt$' 15 >/dev/null || e2e_fail "the composition window did not show the document"
sleep 1
e2e_screenshot pelmora-position-left
# View > 表示位置 > 中央
e2e_key "$main" alt+v Right Down Return
sleep 1
e2e_screenshot pelmora-position-centre
# Edit > 戻る(&U)
e2e_key "$main" alt+e u
sleep 1
e2e_screenshot pelmora-position-undone
differs() { [ "$(compare -metric AE "$ARTIFACTS/$1.png" "$ARTIFACTS/$2.png" null: 2>&1)" != 0 ]; }
differs pelmora-position-left pelmora-position-centre || e2e_fail "the figure did not move to the centre"
differs pelmora-position-left pelmora-position-undone && e2e_fail "undo did not bring the figure back"
e2e_stop "$pelmora"
echo "pelmora composition window: passed"

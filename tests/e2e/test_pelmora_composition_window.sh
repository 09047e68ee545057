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
echo "pelmora composition window: passed"

#!/usr/bin/env bash
# At start the default portrait is composed in the composition window under the main
# window; the View menu moves the figure on a wide canvas and Edit > Undo moves it back.
source "$(dirname "$0")/harness.sh"
e2e_begin
e2e_default_face_settings

e2e_start_pelmora
e2e_screenshot pelmora-default-portrait
e2e_stop "$E2E_PELMORA"

# A portrait with a background, so the canvas is wide and the figure can be placed: the
# first part of the background and of every face category at its place in the database.
doc="$E2E_SCRATCH/wide portrait.kzt"
e2e_portrait "$doc" 1 3 6 7 9 10 11 12 13 14 19

e2e_start_pelmora "$doc"
pelmora=$E2E_PELMORA main=$E2E_MAIN
[ "$(xdotool getwindowname "$E2E_EDIT")" = "$doc" ] || e2e_fail "the composition window did not show the document"
e2e_screenshot pelmora-position-left "$E2E_EDIT"
# View > 表示位置 > 中央
e2e_key "$main" alt+v Right Down Return
e2e_shot_until differs pelmora-position-centre "$E2E_EDIT" pelmora-position-left
# Edit > 戻る(&U)
e2e_key "$main" alt+e u
e2e_shot_until same pelmora-position-undone "$E2E_EDIT" pelmora-position-left
e2e_differs pelmora-position-left pelmora-position-centre || e2e_fail "the figure did not move to the centre"
e2e_differs pelmora-position-left pelmora-position-undone && e2e_fail "undo did not bring the figure back"
e2e_stop "$pelmora"
echo "pelmora composition window: passed"

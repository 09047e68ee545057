#!/usr/bin/env bash
# On the default portrait the mouth is picked with a click, dragged 40 pixels right and 20
# down, and Edit > Undo puts it back.
source "$(dirname "$0")/harness.sh"
e2e_begin
folder=$E2E_FOLDER

# A new portrait starts from the first part of every face category.
e2e_default_face_settings

# The mouth's box on the square canvas is its full-size box in the parts database.
IFS='|' read -r mx my mw mh < <(sqlite3 "$folder/Zuruda.mdb" \
  "select X,Y,Width,Height from people where PictureID=13 order by FileNo, who_main desc limit 1")
cx=$((mx + mw / 2))
cy=$((my + mh / 2))

e2e_start_pelmora
pelmora=$E2E_PELMORA main=$E2E_MAIN edit=$E2E_EDIT
shot() { import -window "$edit" "$ARTIFACTS/$1.png"; }
shot canvas-before

# A click picks the mouth and frames it.
xdotool mousemove --window "$edit" "$cx" "$cy" click 1
e2e_shot_until differs canvas-picked "$edit" canvas-before

# Pressed again inside the frame, the mouth follows the pointer.
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --window "$edit" $((cx + step * 5)) $((cy + step * 5 / 2))
  sleep 0.05 # the pointer moved step by step as a hand drags it; there is nothing to wait for
done
xdotool mouseup 1
xdotool mousemove --window "$main" 5 5
# The colour of a canvas pixel in a screenshot.
colour() { convert "$ARTIFACTS/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
# The mouth drawn at its new place: the old centre's colour 40 pixels right and 20 down.
moved() {
  shot canvas-moved
  [ "$(colour canvas-before "$cx" "$cy")" = "$(colour canvas-moved $((cx + 40)) $((cy + 20)))" ]
}
e2e_until 10 moved || true
e2e_drawn "$edit"
shot canvas-moved

e2e_key "$main" alt+e u
e2e_shot_until same canvas-undone "$edit" canvas-before

e2e_differs canvas-before canvas-picked || e2e_fail "the click did not frame the mouth"
e2e_differs canvas-before canvas-moved || e2e_fail "the drag did not move the mouth"
e2e_differs canvas-before canvas-undone && e2e_fail "undo did not bring the mouth back"
# The moved mouth is drawn 40 pixels further right: its old centre shows the face now.
old=$(colour canvas-before "$cx" "$cy")
new=$(colour canvas-moved $((cx + 40)) $((cy + 20)))
[ "$old" = "$new" ] || e2e_fail "the mouth is not where it was dragged ($old / $new)"
e2e_stop "$pelmora"
echo "canvas drag: passed"

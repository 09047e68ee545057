#!/usr/bin/env bash
# A first run that ends without a clean exit (kill -9: a crash, a power cut) leaves an autosave
# that the next start shows as the first one did, never an empty canvas; so does an autosave
# that holds part numbers alone, as a first start once wrote it.
source "$(dirname "$0")/harness.sh"
e2e_begin
autosave="$E2E_FOLDER/Zuruda.sav"

# not_white SHOT: the screenshot ARTIFACTS/SHOT.png holds more than a few pixels that are not white.
not_white() {
  local drawn
  drawn=$(/usr/bin/python3 -c 'from PIL import Image; import sys
im = Image.open(sys.argv[1]).convert("RGB")
print(sum(1 for p in im.getdata() if p != (255, 255, 255)))' "$ARTIFACTS/$1.png")
  [ "$drawn" -gt 100 ]
}

e2e_start_pelmora
e2e_until 10 test -s "$autosave" || e2e_fail "the first start wrote no autosave"
e2e_drawn "$E2E_EDIT"
e2e_screenshot pelmora-first-start "$E2E_EDIT"
not_white pelmora-first-start || e2e_fail "the first start showed an empty canvas"
kill -KILL "$E2E_PELMORA"
e2e_wait_exit "$E2E_PELMORA" 10 || e2e_fail "Pelmora did not end on SIGKILL"

e2e_start_pelmora
e2e_drawn "$E2E_EDIT"
e2e_screenshot pelmora-after-kill "$E2E_EDIT"
not_white pelmora-after-kill || e2e_fail "the start after the kill showed an empty canvas"
e2e_differs pelmora-first-start pelmora-after-kill && e2e_fail "the start after the kill showed another portrait"
e2e_stop "$E2E_PELMORA"

# An autosave of part numbers alone (every place and size 0): the parts are laid out.
head -c 616 /dev/zero >"$autosave"
for c in 3 6 7 9 10 11 12 13 14 19; do
  printf '\x01\x00' | dd of="$autosave" bs=1 seek=$(((c - 1) * 28)) conv=notrunc status=none
done
e2e_start_pelmora
e2e_drawn "$E2E_EDIT"
e2e_screenshot pelmora-numbers-only "$E2E_EDIT"
not_white pelmora-numbers-only || e2e_fail "an autosave of part numbers alone showed an empty canvas"
e2e_stop "$E2E_PELMORA"
echo "pelmora first start killed: passed"

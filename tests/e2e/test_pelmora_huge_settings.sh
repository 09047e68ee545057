#!/usr/bin/env bash
# A settings file of 200 MB of short lines after the real settings: Pelmora starts as with a
# normal one, reads only the head of the file (whose settings it uses), holds no copy of the
# file in memory, and a write of the options keeps the rest of the file.
source "$(dirname "$0")/harness.sh"
e2e_begin
e2e_default_face_settings
printf '[Junk]\r\n' >>"$E2E_FOLDER/zuruda.ini"
(set +o pipefail; yes $'abc=1\r' | head -c 200000000) >>"$E2E_FOLDER/zuruda.ini"
size=$(stat -c %s "$E2E_FOLDER/zuruda.ini")

e2e_start_pelmora
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$E2E_PELMORA/status")
echo "peak memory after start: $peak kB"
[ "$peak" -lt 170000 ] || e2e_fail "Pelmora held $peak kB after starting on a large settings file"
e2e_screenshot pelmora-huge-settings
e2e_stop "$E2E_PELMORA"
[ "$(stat -c %s "$E2E_FOLDER/zuruda.ini")" = "$size" ] || e2e_fail "the settings file changed"
echo "pelmora huge settings: passed"

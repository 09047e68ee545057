#!/usr/bin/env bash
# A second start of Pelmora ends silently and brings the first one's main window to the front.
source "$(dirname "$0")/harness.sh"
e2e_begin
folder=$E2E_FOLDER
e2e_start "$folder" pelmora
first=$E2E_LAST_PID
e2e_leave_splash
main=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "the main window did not appear"

# Another window covers the main window.
xmessage -geometry 600x400+100+100 "covering window" >/dev/null 2>&1 &
E2E_PIDS+=($!)
e2e_wait_window '^xmessage$' 10 >/dev/null || e2e_fail "the covering window did not appear"

# The upper of the two windows.
stack_top() {
  e2e_stacking | awk '$2 == "Pelmora" || $2 == "xmessage" { print $2; exit }'
}
[ "$(stack_top)" = xmessage ] || e2e_fail "the covering window is not on top"
e2e_screenshot pelmora-covered

e2e_start "$folder" pelmora
second=$E2E_LAST_PID
e2e_wait_exit "$second" 20 || e2e_fail "the second instance did not end"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the second instance ended with code $E2E_EXIT_CODE"
sleep 0.5
e2e_screenshot pelmora-raised
[ "$(stack_top)" = Pelmora ] || e2e_fail "the first main window did not come to the front"
[ "$(xdotool search --onlyvisible --name '^Pelmora$' | wc -l)" = 1 ] || e2e_fail "a second main window appeared"
kill -0 "$first" 2>/dev/null || e2e_fail "the first instance ended"
e2e_stop "$first"
echo "pelmora second instance: passed"

#!/usr/bin/env bash
# One Pelmora per program folder, whatever the display. A second start on the same display ends
# silently and brings the first one's main window to the front; a start from the same folder on
# another display (a second seat, a remote session of the same user) says where Pelmora runs and
# ends, and so does Kumivar there; from another folder both run beside it.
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

# The same folder on another display: a message there, no second Pelmora, the first untouched.
e2e_second_display
for program in pelmora kumivar; do
  DISPLAY=$E2E_DISPLAY2 e2e_start "$folder" "$program"
  other=$E2E_LAST_PID
  box=$(DISPLAY=$E2E_DISPLAY2 e2e_wait_window '^(Pelmora|Kumivar)$' 30) || e2e_fail "$program on $E2E_DISPLAY2 said nothing"
  DISPLAY=$E2E_DISPLAY2 e2e_drawn
  DISPLAY=$E2E_DISPLAY2 import -window root "$ARTIFACTS/$program-on-second-display.png"
  [ "$(DISPLAY=$E2E_DISPLAY2 xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)" -le 2 ] ||
    e2e_fail "$program opened windows beside its message on $E2E_DISPLAY2"
  kill -0 "$other" 2>/dev/null || e2e_fail "$program on $E2E_DISPLAY2 ended without waiting for its message to be read"
  DISPLAY=$E2E_DISPLAY2 e2e_key "$box" Return
  e2e_wait_exit "$other" 20 || e2e_fail "$program on $E2E_DISPLAY2 did not end"
  [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "$program on $E2E_DISPLAY2 ended with code $E2E_EXIT_CODE"
done
[ "$(stack_top)" = xmessage ] || e2e_fail "a start on another display raised the first main window"

# Another folder on the other display runs a Pelmora of its own.
elsewhere=$(e2e_program_folder)
DISPLAY=$E2E_DISPLAY2 e2e_start "$elsewhere" pelmora
beside=$E2E_LAST_PID
DISPLAY=$E2E_DISPLAY2 e2e_leave_splash
DISPLAY=$E2E_DISPLAY2 e2e_wait_window '似顔絵作成ｳｨﾝﾄﾞｳ' 40 >/dev/null || e2e_fail "Pelmora of another folder did not run"
e2e_stop "$beside"

e2e_start "$folder" pelmora
second=$E2E_LAST_PID
e2e_wait_exit "$second" 20 || e2e_fail "the second instance did not end"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the second instance ended with code $E2E_EXIT_CODE"
pelmora_on_top() { [ "$(stack_top)" = Pelmora ]; }
e2e_until 5 pelmora_on_top || true
e2e_drawn
e2e_screenshot pelmora-raised
[ "$(stack_top)" = Pelmora ] || e2e_fail "the first main window did not come to the front"
[ "$(xdotool search --onlyvisible --name '^Pelmora$' | wc -l)" = 1 ] || e2e_fail "a second main window appeared"
kill -0 "$first" 2>/dev/null || e2e_fail "the first instance ended"
e2e_stop "$first"
echo "pelmora second instance: passed"

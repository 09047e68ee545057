#!/usr/bin/env bash
# One Pelmora per program folder for every session and every user. While it runs, a start from
# the same folder in another session (a runtime folder of its own, as su, sudo -u or cron give),
# on another display or the same one, and a start by a second user of the shared folder each show
# a message on their display and end without a window of their own; Kumivar is refused there too.
# Nothing of theirs is written: the first one's autosave is its own.
source "$(dirname "$0")/harness.sh"
e2e_begin
folder=$E2E_FOLDER
e2e_start_pelmora
first=$E2E_PELMORA
first_main=$E2E_MAIN
e2e_second_display
grep -qx "display=$DISPLAY" "$folder/.pelmora.lock" || e2e_fail "the lock file does not name the display"
autosave() { stat -c '%y %s' "$folder"/Zuruda.sav*; }
kept=$(autosave)

# refused SHOT DISPLAY PROGRAM [LAUNCHER...]: a start that is refused. The program (pelmora or
# kumivar, started through the launcher) shows one message box on the display, kept as the
# screenshot PROGRAM-SHOT, and ends with 0 once it is answered; no window of its own shows.
refused() {
  local shot=$1 display=$2 program=$3 pid box windows
  shift 3
  (cd "$folder" && DISPLAY=$display exec "$@" "./$program") >"$E2E_SCRATCH/refused.log" 2>&1 &
  pid=$!
  E2E_PIDS+=("$pid")
  for _ in $(seq 1 300); do
    box=$(DISPLAY=$display xdotool search --onlyvisible --name '^(Pelmora|Kumivar)$' 2>/dev/null | grep -vx "$first_main" | head -1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || e2e_fail "$program ($shot) said nothing"
  DISPLAY=$display e2e_drawn "$box"
  DISPLAY=$display import -window root "$ARTIFACTS/$program-$shot.png"
  windows=$(DISPLAY=$display xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$first_main" | wc -l)
  [ "$windows" -le 2 ] || e2e_fail "$program ($shot) opened windows beside its message"
  DISPLAY=$display e2e_key "$box" Return
  e2e_wait_exit "$pid" 20 || e2e_fail "$program ($shot) did not end"
  [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "$program ($shot) ended with code $E2E_EXIT_CODE"
}

# Another session of the same user, on the other display and on the same one.
session="$E2E_SCRATCH/run-other-session"
mkdir -m 0700 "$session"
for display in "$E2E_DISPLAY2" "$DISPLAY"; do
  for program in pelmora kumivar; do
    refused "other-session-on-${display#:}" "$display" "$program" env PELMORA_RUNTIME_DIR="$session" XDG_RUNTIME_DIR="$session"
  done
done
[ "$(autosave)" = "$kept" ] || e2e_fail "a refused start wrote the autosave"

if [ "$(id -u)" != 0 ]; then
  echo "second user: skipped, as creating a user takes root"
else
  # A second user of the shared folder, with a session of its own.
  user="pelmora-e2e-$$"
  useradd --system --no-create-home --shell /usr/sbin/nologin "$user" || e2e_fail "no second user could be made"
  trap 'userdel "$user" 2>/dev/null; e2e_cleanup' EXIT
  home="$E2E_SCRATCH/home-$user"
  mkdir -m 0700 "$home"
  chown "$user:" "$home"
  chmod 0711 "$E2E_SCRATCH"
  chmod -R a+rwX "$folder"
  as_user=(setpriv "--reuid=$user" "--regid=$(id -g "$user")" --clear-groups
    env HOME="$home" PELMORA_RUNTIME_DIR="$home/run" XDG_RUNTIME_DIR="$home/run"
    XDG_STATE_HOME="$home/state" XDG_CONFIG_HOME="$home/config")

  for program in pelmora kumivar; do
    refused second-user "$E2E_DISPLAY2" "$program" "${as_user[@]}"
  done
  [ "$(autosave)" = "$kept" ] || e2e_fail "the second user's start wrote the autosave"

  # The first one ends; the second user's Pelmora now runs and the first user's start is refused.
  e2e_stop "$first"
  e2e_wait_exit "$first" 20 || e2e_fail "the first Pelmora did not end"
  (cd "$folder" && DISPLAY=$E2E_DISPLAY2 exec "${as_user[@]}" ./pelmora) >"$E2E_SCRATCH/second-user.log" 2>&1 &
  second=$!
  E2E_PIDS+=("$second")
  DISPLAY=$E2E_DISPLAY2 e2e_leave_splash
  DISPLAY=$E2E_DISPLAY2 e2e_wait_window '似顔絵作成ｳｨﾝﾄﾞｳ' 40 >/dev/null || e2e_fail "the second user's Pelmora did not run"
  first_main=none
  for program in pelmora kumivar; do
    refused first-user-after "$DISPLAY" "$program"
  done
  e2e_stop "$second"
fi
echo "one instance per folder: passed"

#!/usr/bin/env bash
# End-to-end harness: runs a built program under Xvfb in a scratch copy of the program
# folder, waits for its windows, drives it with xdotool and keeps screenshots.
# Source it; the calling test sets APP_DIR (built program folder) and ARTIFACTS (screenshots).
# Tests run side by side, so nothing a test touches is shared with another: its own X
# display, program folder, runtime folder, user state and settings, and screenshots in
# ARTIFACTS/<test name>/.
set -euo pipefail

E2E_SCRATCH=$(mktemp -d)
E2E_PIDS=()
export PELMORA_RUNTIME_DIR="$E2E_SCRATCH/run"
# Recovery copies of a run ended by a signal go under the state folder.
export XDG_STATE_HOME="$E2E_SCRATCH/state" XDG_CONFIG_HOME="$E2E_SCRATCH/config"
ARTIFACTS="$ARTIFACTS/$(basename "$0" .sh)"
mkdir -p "$PELMORA_RUNTIME_DIR" "$XDG_STATE_HOME" "$XDG_CONFIG_HOME" "$ARTIFACTS"
unset QT_QPA_PLATFORM

e2e_cleanup() {
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$E2E_SCRATCH"
}
trap e2e_cleanup EXIT

# Starts a private X server on a display number that the server itself finds free, with
# openbox managing its windows as on a user's desktop (stacking, focus, transient windows and
# window types all count). X servers that start at the same moment (tests side by side, other
# users) can end up on one number, so a display is taken only when it answers and has no
# window manager yet; one that fails is left running until the end, holding its number, and
# another is started.
e2e_start_display() {
  local attempt openbox
  for attempt in 1 2 3 4 5; do
    rm -f "$E2E_SCRATCH/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$E2E_SCRATCH/display" 2>>"$E2E_SCRATCH/xvfb.log" &
    E2E_PIDS+=($!)
    e2e_until 10 test -s "$E2E_SCRATCH/display" || continue
    export DISPLAY=":$(head -1 "$E2E_SCRATCH/display")"
    e2e_until 5 xprop -root _NET_SUPPORTING_WM_CHECK || continue
    e2e_window_manager_runs && continue
    openbox --sm-disable >>"$E2E_SCRATCH/openbox.log" 2>&1 &
    openbox=$!
    E2E_PIDS+=("$openbox")
    # Now and then openbox cannot open a display that answers everyone else and ends at once:
    # the next attempt then comes without waiting out the time a slow start may take.
    e2e_until 20 e2e_window_manager_runs_or_ended "$openbox" || true
    e2e_window_manager_runs && return 0
    echo "attempt $attempt: openbox did not start on $DISPLAY" >>"$E2E_SCRATCH/openbox.log"
  done
  e2e_fail "no X display with a window manager could be started"
}

e2e_window_manager_runs() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

e2e_window_manager_runs_or_ended() {
  e2e_window_manager_runs || ! kill -0 "$1" 2>/dev/null
}

# e2e_second_display: another private X server with openbox, as a second seat or a remote
# session of the same user would be; its display is in E2E_DISPLAY2 (DISPLAY stays).
e2e_second_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_SCRATCH/display2" 2>"$E2E_SCRATCH/xvfb2.log" &
  E2E_PIDS+=($!)
  e2e_until 10 test -s "$E2E_SCRATCH/display2" || { echo "no second X display could be started" >&2; return 1; }
  E2E_DISPLAY2=":$(head -1 "$E2E_SCRATCH/display2")"
  DISPLAY=$E2E_DISPLAY2 openbox --sm-disable >"$E2E_SCRATCH/openbox2.log" 2>&1 &
  E2E_PIDS+=($!)
  DISPLAY=$E2E_DISPLAY2 e2e_until 20 e2e_window_manager_runs || { echo "openbox did not start on $E2E_DISPLAY2" >&2; return 1; }
}

# e2e_until SECONDS COMMAND...: runs the command every tenth of a second until it succeeds.
e2e_until() {
  local seconds=$1
  shift
  for _ in $(seq 1 $((seconds * 10))); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# e2e_begin: the display and a fresh copy of the program folder in E2E_FOLDER, without an
# autosave, so that Pelmora starts on a new portrait.
e2e_begin() {
  e2e_start_display
  E2E_FOLDER=$(e2e_program_folder)
  rm -f "$E2E_FOLDER"/[Zz]uruda.sav "$E2E_FOLDER"/[Zz]uruda.sav.sac
}

# e2e_default_face_settings: settings as the options dialog writes them, with a new portrait
# starting from the first part of every face category.
e2e_default_face_settings() {
  {
    printf '[Option Select]\r\n'
    for key in haikei kamigata karada anibottom mimi rinkaku user rmayuge lmayuge migime hidarime \
      hana kuchi hige hokuro shiwa option megane maegami boushi anitop fukidashi; do
      printf '%s=1\r\n' "$key"
    done
    printf '[Option Temp]\r\nTempCnt=3\r\n[Option Face]\r\nDisp=1\r\n[Option Mode]\r\nDispMode=0\r\n'
  } >"$E2E_FOLDER/zuruda.ini"
}

# e2e_portrait DOC CATEGORY...: writes a portrait document that holds the first part of each
# category at its place in the parts database of E2E_FOLDER (hair in its default colour).
e2e_portrait() {
  local doc=$1 c fileno x y w h extra record
  shift
  head -c 616 /dev/zero >"$doc"
  for c in "$@"; do
    IFS='|' read -r fileno x y w h < <(sqlite3 "$E2E_FOLDER/Zuruda.mdb" \
      "select FileNo,X,Y,Width,Height from people where PictureID=$c order by FileNo, who_main desc limit 1")
    extra=0
    if [ "$c" = 3 ] || [ "$c" = 19 ]; then extra=3; fi
    record=""
    for value in "$fileno" "$x" "$y" "$x" "$y" "$w" "$h" 0 0 "$extra"; do
      record+=$(printf '\\x%02x\\x%02x' $((value & 255)) $(((value >> 8) & 255)))
    done
    printf "$record" | dd of="$doc" bs=1 seek=$(((c - 1) * 28)) conv=notrunc status=none
  done
}

# e2e_start_pelmora [ARGS...]: starts Pelmora in E2E_FOLDER and waits until its main window
# (E2E_MAIN) and its composition window (E2E_EDIT, untitled or a portrait) show; the
# program's pid is in E2E_PELMORA.
e2e_start_pelmora() {
  e2e_start "$E2E_FOLDER" pelmora "$@"
  E2E_PELMORA=$E2E_LAST_PID
  e2e_leave_splash
  E2E_MAIN=$(e2e_wait_window '^Pelmora$' 30) || e2e_fail "the main window did not appear"
  E2E_EDIT=$(e2e_wait_window '^似顔絵作成ｳｨﾝﾄﾞｳ$|\.kzt$' 15) || e2e_fail "the composition window did not appear"
  e2e_drawn
}

# e2e_leave_splash: a key leaves Pelmora's splash at once, as it does for a person, so that a
# test that is not about the splash does not wait out its three seconds. Returns when the
# key was given or a window named Pelmora (the main window or a refusal) showed first.
e2e_leave_splash() {
  local splash
  for _ in $(seq 1 300); do
    splash=$(xdotool search --onlyvisible --name '^frmSplash$' 2>/dev/null | head -1 || true)
    if [ -n "$splash" ]; then
      e2e_key "$splash" shift 2>/dev/null || true
      return 0
    fi
    xdotool search --onlyvisible --name '^Pelmora$' >/dev/null 2>&1 && return 0
    sleep 0.1
  done
}

# Copies the built program folder (programs and shipped data) into a fresh folder and
# prints its path.
e2e_program_folder() {
  local folder="$E2E_SCRATCH/app-$RANDOM"
  cp -r "$APP_DIR" "$folder"
  echo "$folder"
}

# e2e_start FOLDER PROGRAM [ARGS...]: starts the program; its pid is in E2E_LAST_PID.
e2e_start() {
  local folder=$1 program=$2
  shift 2
  (cd "$folder" && exec "./$program" "$@") >"$E2E_SCRATCH/$program.log" 2>&1 &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
}

# e2e_wait_window NAME [SECONDS]: waits for a visible window whose title matches NAME
# and prints its id.
e2e_wait_window() {
  local name=$1 seconds=${2:-20} id
  for _ in $(seq 1 $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "window '$name' did not appear" >&2
  return 1
}

# e2e_screenshot NAME [WINDOW]: the whole screen, or only that window, as ARTIFACTS/NAME.png.
e2e_screenshot() {
  import -window "${2:-root}" "$ARTIFACTS/$1.png"
}

# e2e_drawn [WINDOW] [SECONDS]: waits until the window (or the whole screen) shows the same in two
# screenshots a fifth of a second apart: the drawing that a new window or a command causes is
# done. After SECONDS (default 10) the test goes on and its own checks decide.
e2e_drawn() {
  local window=${1:-root} seconds=${2:-10} shot="$E2E_SCRATCH/drawn"
  # Raw pixels: written and compared in a few milliseconds, where PNG files take a tenth of a second.
  import -window "$window" "ppm:$shot.ppm" 2>/dev/null || return 0
  for _ in $(seq 1 $((seconds * 5))); do
    sleep 0.2
    mv "$shot.ppm" "$shot.before.ppm"
    import -window "$window" "ppm:$shot.ppm" 2>/dev/null || return 0
    cmp -s "$shot.ppm" "$shot.before.ppm" && return 0
  done
  return 0
}

# e2e_stop PID: ends a program politely, then firmly.
e2e_stop() {
  local pid=$1
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

e2e_fail() {
  echo "FAILED: $*" >&2
  for log in "$E2E_SCRATCH"/*.log; do echo "--- $log"; tail -20 "$log"; done >&2
  exit 1
}

# e2e_wait_exit PID [SECONDS]: waits for a started program to end; its exit code is then
# in E2E_EXIT_CODE.
e2e_wait_exit() {
  local pid=$1 seconds=${2:-20}
  for _ in $(seq 1 $((seconds * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      E2E_EXIT_CODE=0
      wait "$pid" 2>/dev/null || E2E_EXIT_CODE=$?
      return 0
    fi
    sleep 0.1
  done
  echo "process $pid did not end" >&2
  return 1
}

# e2e_key WINDOW KEYS...: gives the window the keyboard focus and types the keys.
e2e_key() {
  local window=$1
  shift
  # A window that Qt made anew under the same name since it was found (its native window replaced)
  # is gone by the time it is focused; the keys then go to the window the manager focused, which
  # is the new one.
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key --clearmodifiers "$@"
}

# e2e_differs A B: true when the screenshots ARTIFACTS/A.png and ARTIFACTS/B.png differ.
e2e_differs() {
  [ "$(compare -metric AE "$ARTIFACTS/$1.png" "$ARTIFACTS/$2.png" null: 2>&1)" != 0 ]
}

# e2e_shot_until differs|same NAME WINDOW OTHER [SECONDS]: takes screenshots of the window
# (or root) as ARTIFACTS/NAME.png until one differs from (or is the same as) ARTIFACTS/OTHER.png
# and the next one, a fifth of a second later, shows the same: the redraw that the test
# waits for is done. After SECONDS (default 10) the last screenshot is kept as it is, and
# the test's own check decides.
e2e_shot_until() {
  local want=$1 name=$2 window=$3 other=$4 seconds=${5:-10} met
  for _ in $(seq 1 $((seconds * 5))); do
    e2e_screenshot "$name" "$window"
    met=0
    if e2e_differs "$name" "$other"; then [ "$want" = differs ] && met=1; else [ "$want" = same ] && met=1; fi
    if [ "$met" = 1 ]; then
      cp "$ARTIFACTS/$name.png" "$ARTIFACTS/$name.settling.png"
      sleep 0.2
      e2e_screenshot "$name" "$window"
      if ! e2e_differs "$name" "$name.settling"; then
        rm -f "$ARTIFACTS/$name.settling.png"
        return 0
      fi
    else
      sleep 0.2
    fi
  done
  rm -f "$ARTIFACTS/$name.settling.png"
}

# e2e_stacking: the managed windows from the top of the stack down, one "id title" a line.
e2e_stacking() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g' | tr ' ' '\n' | tac); do
    echo "$((id)) $(xdotool getwindowname "$((id))" 2>/dev/null)"
  done
}

# e2e_above UPPER LOWER: true when window UPPER is stacked above window LOWER.
e2e_above() {
  local order
  order=$(e2e_stacking | awk '{ print $1 }')
  local upper lower
  upper=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
  lower=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
  [ -n "$upper" ] && [ -n "$lower" ] && [ "$upper" -lt "$lower" ]
}

# e2e_transient_for WINDOW: the window that WINDOW is transient for, as a decimal id.
e2e_transient_for() {
  local id
  id=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [ -n "$id" ] && echo "$((id))"
}

# e2e_check_owned WINDOW OWNER WHAT: fails unless the window belongs to its owner as a tool
# window or dialog does: transient for it, out of the taskbar and stacked above it.
e2e_check_owned() {
  [ "$(e2e_transient_for "$1")" = "$2" ] || e2e_fail "the $3 is not owned by its window"
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "the $3 has a taskbar entry of its own"
  e2e_above "$1" "$2" || e2e_fail "the $3 went behind its window"
}

# e2e_frame WINDOW: the place of the window's outer frame (title bar and border included) and
# the size of its inside, as "left top width height".
e2e_frame() {
  xwininfo -frame -id "$1" | awk -F: '
    /Absolute upper-left X/ { ax = $2 } /Absolute upper-left Y/ { ay = $2 }
    /Relative upper-left X/ { rx = $2 } /Relative upper-left Y/ { ry = $2 }
    /Width/ { w = $2 } /Height/ { h = $2 }
    END { print ax - rx, ay - ry, w + 0, h + 0 }'
}

# e2e_check_dialog_frame WINDOW WHAT [noclose]: fails when the window manager offers to
# minimise, maximise or fill the screen with the dialog, or, with noclose, when the dialog asks
# for a close box.
e2e_check_dialog_frame() {
  local actions functions
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  grep -qE 'MINIMIZE|MAXIMIZE|FULLSCREEN' <<<"$actions" && e2e_fail "the $2 can be minimised or maximised: $actions"
  if [ "${3:-}" = noclose ]; then
    functions=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //' | cut -d, -f2)
    ((functions & 0x20)) && e2e_fail "the $2 has a close box"
  fi
  return 0
}

# e2e_menu WINDOW ALT+KEY KEYS...: opens a menu of the window by its key, then presses the keys
# that choose the item.
e2e_menu() {
  local window=$1 opener=$2
  shift 2
  e2e_key "$window" "$opener"
  e2e_until 5 e2e_menus_shown || true
  xdotool key --clearmodifiers "$@"
}

# e2e_menus_shown [COUNT]: true while at least COUNT (default 1) menus of the programs are on the
# screen. A menu is known as a shown window of the program that the window manager leaves alone
# and that is no tooltip; its window type says no more, as Qt gives a menu shown a second time the
# type of a normal window.
e2e_menus_shown() {
  local id shown=0
  for id in $(xwininfo -root -children | awk '/\("(pelmora|kumivar)" / { print $1 }'); do
    [ "$(xwininfo -id "$id" 2>/dev/null | grep -cE 'IsViewable|Override Redirect State: yes')" = 2 ] &&
      ! xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _TOOLTIP &&
      shown=$((shown + 1))
  done
  [ "$shown" -ge "${1:-1}" ]
}

e2e_no_menus() {
  ! e2e_menus_shown
}

# e2e_wait_gone NAME [SECONDS]: waits until no visible window's title matches NAME.
e2e_wait_gone() {
  e2e_until "${2:-10}" e2e_no_window "$1"
}

e2e_no_window() {
  ! xdotool search --onlyvisible --name "$1"
}

# e2e_closed WINDOW: true once the window (an id) is closed or hidden.
e2e_closed() {
  ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}

# e2e_one_mouth_parts_file NAME: an additional parts file NAME in E2E_FOLDER that holds the
# header rows and one mouth of the shipped parts database, numbered 99.
e2e_one_mouth_parts_file() {
  cp "$E2E_FOLDER/Zuruda.mdb" "$E2E_FOLDER/$1"
  sqlite3 "$E2E_FOLDER/$1" "delete from people where PictureID not in (0, 13) or (PictureID = 13 and FileNo <> 1);
    update people set FileNo = 99 where PictureID = 13;
    update people set FileCnt = 1 where PictureID = 13 and FileCnt is not null;"
}

# e2e_start_kumivar FOLDER: starts Kumivar on FOLDER (the folder it works on) and waits for
# its main window (E2E_KUMIVAR is the process, E2E_KUMIVAR_MAIN the window).
e2e_start_kumivar() {
  e2e_start "$1" kumivar
  E2E_KUMIVAR=$E2E_LAST_PID
  E2E_KUMIVAR_MAIN=$(e2e_wait_window 'ﾊﾟｰﾂ追加' 30) || e2e_fail "the main window did not appear"
  e2e_drawn
}

# e2e_kumivar_list_all_parts NAME: the additional parts file NAME typed into Kumivar's main
# window, then 全ﾊﾟｰﾂ and 追加; prints the window that lists the file's parts.
e2e_kumivar_list_all_parts() {
  xdotool mousemove --window "$E2E_KUMIVAR_MAIN" 268 54 click 1
  xdotool type --delay 20 "$1"
  xdotool mousemove --window "$E2E_KUMIVAR_MAIN" 24 209 click 1
  e2e_drawn "$E2E_KUMIVAR_MAIN"
  xdotool mousemove --window "$E2E_KUMIVAR_MAIN" 152 225 click 1
  e2e_wait_window '追加ﾊﾟｰﾂ一覧' 20
}

# e2e_pelmora_box MAIN TENTHS: prints a window titled Pelmora other than the main window MAIN
# (a message or a question), waiting up to TENTHS tenths of a second; fails if none shows.
e2e_pelmora_box() {
  local box
  for _ in $(seq 1 "$2"); do
    box=$(xdotool search --onlyvisible --name '^Pelmora$' | grep -vx "$1" | head -1 || true)
    [ -n "$box" ] && echo "$box" && return 0
    sleep 0.1
  done
  return 1
}

# e2e_open_file MAIN PATH: File > 開く in Pelmora's main window MAIN, with PATH typed into the
# open dialog.
e2e_open_file() {
  local dialog
  e2e_key "$1" alt+f o
  dialog=$(e2e_wait_window '^ﾌｧｲﾙの読込み$' 10) || e2e_fail "the open dialog did not appear"
  e2e_drawn "$dialog"
  xdotool type --window "$dialog" --delay 20 "$2"
  e2e_key "$dialog" Return
}

#!/usr/bin/env bash
# Kumivar registers into a parts database that another program holds (an exclusive transaction
# of Python's sqlite3): the busy window stays drawn while it waits, then a message says that
# nothing was registered; nothing is added. Once the other program lets go, the same file
# registers.
source "$(dirname "$0")/harness.sh"
e2e_begin
e2e_one_mouth_parts_file add.mdb
e2e_start_kumivar "$E2E_FOLDER"
kumivar=$E2E_KUMIVAR
mouths() { sqlite3 "$E2E_FOLDER/Zuruda.mdb" 'select count(*) from people where PictureID = 13 and FileNo = 99'; }

added=$(e2e_kumivar_list_all_parts add.mdb) || e2e_fail "the parts of the file were not listed"
e2e_drawn "$added"
python3 -c '
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("BEGIN EXCLUSIVE")
print("held", flush=True)
time.sleep(120)' "$E2E_FOLDER/Zuruda.mdb" >"$E2E_SCRATCH/held" &
holder=$!
E2E_PIDS+=("$holder")
e2e_until 10 grep -q held "$E2E_SCRATCH/held" || e2e_fail "the database could not be held"

xdotool mousemove --window "$added" 462 35 click 1
busy=$(e2e_wait_window '処理中' 20) || e2e_fail "the busy window did not appear"
sleep 1
e2e_drawn "$busy"
e2e_screenshot kumivar-waiting-for-the-database
message=$(e2e_wait_window '^Kumivar$' 100) || e2e_fail "no message said that the registration failed"
e2e_drawn "$message"
e2e_screenshot kumivar-registration-failed
e2e_key "$message" Return
e2e_wait_gone '^Kumivar$' || true
kill "$holder"
wait "$holder" 2>/dev/null || true
[ "$(mouths)" = 0 ] || e2e_fail "a part was registered into the held database"

# The file's name is still in its box: 全ﾊﾟｰﾂ and 追加 list its parts again.
e2e_wait_gone '追加ﾊﾟｰﾂ一覧' 10 || e2e_fail "the list of the file's parts stayed"
xdotool mousemove --window "$E2E_KUMIVAR_MAIN" 24 209 click 1
e2e_drawn "$E2E_KUMIVAR_MAIN"
xdotool mousemove --window "$E2E_KUMIVAR_MAIN" 152 225 click 1
added=$(e2e_wait_window '追加ﾊﾟｰﾂ一覧' 20) || e2e_fail "the parts of the file were not listed again"
e2e_drawn "$added"
xdotool mousemove --window "$added" 462 35 click 1
e2e_wait_gone '追加ﾊﾟｰﾂ一覧' 20 || e2e_fail "the second registration did not end"
[ "$(mouths)" -gt 0 ] || e2e_fail "the free database did not take the part"
e2e_no_window '^Kumivar$' || e2e_fail "the registration that worked showed a message"
e2e_stop "$kumivar"
echo "kumivar register into a held database: passed"

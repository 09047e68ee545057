#!/usr/bin/env bash
# SIGTERM (shutdown, a service stop) ends Kumivar the way its own Exit does, with status 0; during
# a registration of 400 parts SIGTERM or SIGHUP stops the registration between parts and ends
# all the same, every registered part whole with its count.
source "$(dirname "$0")/harness.sh"
e2e_start_display
folder=$(e2e_program_folder)
e2e_start "$folder" kumivar
kumivar=$E2E_LAST_PID
e2e_wait_window 'ﾊﾟｰﾂ追加' 30 >/dev/null || e2e_fail "the main window did not appear"
kill -TERM "$kumivar"
e2e_wait_exit "$kumivar" 20 || e2e_fail "Kumivar did not end after SIGTERM"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "Kumivar ended with code $E2E_EXIT_CODE after SIGTERM"

# An additional parts file of 400 mouths, numbered 100 to 499.
base=$(mktemp -d "$E2E_SCRATCH/base-XXXX")
cp "$folder/Zuruda.mdb" "$base/Zuruda.mdb"
cp "$folder/Zuruda.mdb" "$folder/add.mdb"
sqlite3 "$folder/add.mdb" "
  create temp table one as select * from people where PictureID = 13 and FileNo = 1;
  delete from people where PictureID <> 0;
  with recursive n(i) as (select 100 union all select i + 1 from n where i < 499)
  insert into people (PictureID, FileNo, who_main, who_mask, PairFile, X, Y, Width, Height, Enable,
                      OptionID1, FileCnt, photo_main, photo_mask)
    select 13, i, who_main, who_mask, PairFile, X, Y, Width, Height, Enable, OptionID1, null,
           photo_main, photo_mask from n, one order by i, who_main;
  update people set FileCnt = 400 where row_key = (select min(row_key) from people where PictureID = 13);"

# Every mouth in the database whole (three rows), and the count on the category's first row right.
check_mouths() {
  local db=$folder/Zuruda.mdb
  [ "$(sqlite3 "$db" 'pragma integrity_check')" = ok ] || e2e_fail "the parts database is damaged ($1)"
  [ -z "$(sqlite3 "$db" 'select FileNo from people where PictureID = 13 group by FileNo having count(*) <> 3')" ] ||
    e2e_fail "a mouth was registered in part ($1)"
  local parts count
  parts=$(sqlite3 "$db" 'select count(distinct FileNo) from people where PictureID = 13')
  count=$(sqlite3 "$db" 'select FileCnt from people where PictureID = 13 order by FileNo, who_main limit 1')
  [ "$parts" = "$count" ] || e2e_fail "the count of mouths is $count for $parts mouths ($1)"
  echo "$1: $((parts - 12)) of 400 mouths registered"
}

for run in "0 TERM" "0.3 HUP" "1 TERM"; do
  read -r delay signal <<<"$run"
  cp "$base/Zuruda.mdb" "$folder/Zuruda.mdb"
  e2e_start_kumivar "$folder"
  kumivar=$E2E_KUMIVAR
  # The file's name, 全ﾊﾟｰﾂ, 追加, and OK in the list of the file's parts.
  added=$(e2e_kumivar_list_all_parts add.mdb) || e2e_fail "the parts of the file were not listed"
  e2e_drawn "$added"
  xdotool mousemove --window "$added" 462 35 click 1
  e2e_wait_window '^処理中$' 20 >/dev/null || e2e_fail "the registration did not start"
  # The signal comes this long into the registration. Counting the parts registered so far would
  # read the database while Kumivar writes it and could hold its writes up.
  sleep "$delay"
  e2e_screenshot "kumivar-registering-$delay"
  kill "-$signal" "$kumivar"
  e2e_wait_exit "$kumivar" 20 || e2e_fail "Kumivar did not end after SIG$signal during the registration"
  [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "Kumivar ended with code $E2E_EXIT_CODE during the registration"
  check_mouths "SIG$signal $delay s into the registration"
done
echo "kumivar sigterm: passed"

#!/usr/bin/env bash
# A program folder whose name is not UTF-8 (Pelmora's, where its executable is; Kumivar's, the
# folder it starts in) can hold no autosave, settings or lock under a name the program can give:
# both programs say so on stderr and end with exit code 1, with a display to run on, before they
# touch a file.
source "$(dirname "$0")/harness.sh"
e2e_begin
bad="$E2E_SCRATCH/$(printf 'app\xff')"
mv "$E2E_FOLDER" "$bad"
listing() { (cd "$bad" && find . -printf '%p %s %T@\n' | sort); }
before=$(listing)
# Pelmora started from a folder that can be named; Kumivar in the folder of its data.
for program in pelmora kumivar; do
  code=0
  if [ "$program" = pelmora ]; then start=$E2E_SCRATCH run=$bad/pelmora; else start=$bad run=./kumivar; fi
  (cd "$start" && exec timeout 20 "$run") >"$E2E_SCRATCH/out" 2>"$E2E_SCRATCH/err" || code=$?
  [ "$code" = 1 ] || e2e_fail "$program ended with $code: $(cat "$E2E_SCRATCH/err")"
  grep -q "^${program^}を起動できません。.* (.*app.*) は、ﾌｧｲﾙ名またはﾌｫﾙﾀﾞ名が UTF-8 ではないため扱えません。" \
    "$E2E_SCRATCH/err" || e2e_fail "$program: $(cat "$E2E_SCRATCH/err")"
done
[ "$(listing)" = "$before" ] || e2e_fail "files were written: $(diff <(echo "$before") <(listing))"
echo "folders not UTF-8: passed"

#!/usr/bin/env bash
# The real binary against files and arguments no game should choke on: endless or huge files are
# refused with a message naming the cap, a frame count past 64 bits is a bad number, and content
# that stops the game from starting ends it with one clear line and a non-zero status.
# Usage: reliability_limits.sh <auraduel-binary> <source-dir>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# A frame count no 64-bit number holds: refused like any bad number.
for frames in 9223372036854775808 18446744073709551616 99999999999999999999999999; do
  timeout 10 "$binary" --headless --data-dir "$work/d" --frames "$frames" >"$work/out" 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "--frames $frames exited $status, expected 2"
  [ "$(wc -l <"$work/out")" -eq 1 ] || fail "--frames $frames printed more than one line: $(cat "$work/out")"
  grep -q "too many frames" "$work/out" || fail "--frames $frames: $(cat "$work/out")"
done

# Endless and huge inputs are refused at their cap, quickly and without exhausting memory.
truncate -s 8G "$work/huge.txt"
for script in /dev/zero "$work/huge.txt"; do
  timeout 20 "$binary" --headless --frames 5 --data-dir "$work/d" --script "$script" >"$work/out" 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "--script $script exited $status, expected 2"
  grep -q "larger than the 16 MiB cap" "$work/out" || fail "--script $script: $(tail -2 "$work/out")"
done
timeout 20 "$binary" replay /dev/zero >"$work/out" 2>&1
[ $? -ne 0 ] || fail "replay /dev/zero succeeded"
grep -q "larger than the 32 MiB cap" "$work/out" || fail "replay /dev/zero: $(tail -2 "$work/out")"

# prefs.json linked to /dev/zero: the game starts, says why, and goes on.
mkdir -p "$work/zero"
ln -s /dev/zero "$work/zero/prefs.json"
timeout 60 "$binary" --headless --frames 60 --data-dir "$work/zero" >"$work/out" 2>&1 ||
    fail "prefs.json -> /dev/zero: exit $?"
grep -q "prefs.json\" is damaged (cannot read .*larger than the 16 MiB cap" "$work/zero/auraduel.log" \
  || fail "the log does not say prefs.json was over its cap: $(grep error "$work/zero/auraduel.log")"
[ -L "$work/zero/prefs.json.damaged-1" ] || fail "the link was not moved aside"
# A huge key file beside a stored profile (which reads the balances' check).
mkdir -p "$work/key"
printf '%s' '{"version":1,"ints":{},"floats":{},"strings":{"SAVE_GAME_DATA":"{\"zeni\":40,\"unlockCharacter\":[]}"}}' \
  >"$work/key/prefs.json"
truncate -s 8G "$work/key/prefs_integrity.key"
timeout 60 "$binary" --headless --frames 60 --data-dir "$work/key" >"$work/out" 2>&1 || fail "huge key file: exit $?"
grep -q "prefs_integrity.key.*larger than the 64 KiB cap" "$work/key/auraduel.log" \
  || fail "the log does not say the key file was over its cap: $(grep error "$work/key/auraduel.log")"

# Content that stops the game: a missing table, or --content-dir pointing at some other folder.
cp -r "$source_dir/content" "$work/content"
rm "$work/content/DataTable/ConfigAI.json"
mkdir -p "$work/elsewhere"
for dir in "$work/content" "$work/elsewhere"; do
  timeout 60 "$binary" --headless --data-dir "$work/d2" --content-dir "$dir" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "--content-dir $dir exited $status, expected 1"
  [ "$(grep -c '^auraduel: ' "$work/err")" -eq 1 ] || fail "--content-dir $dir: not one line: $(cat "$work/err")"
  grep -q "^auraduel: the game cannot start: data table DataTable/Config.* is missing" "$work/err" \
    || fail "--content-dir $dir: $(cat "$work/err")"
done
# A fighter whose form names a file outside the content folder: refused with a message, the
# fight goes on without that form.
cp -r "$source_dir/content" "$work/escape"
python3 - "$work/escape/DataTable/ConfigFighter.json" <<'PY'
import json, sys
table = json.load(open(sys.argv[1]))
table["records"][0]["level_data"] = "../../../../etc/passwd"
json.dump(table, open(sys.argv[1], "w"))
PY
timeout 60 "$binary" --headless --frames 120 --data-dir "$work/d3" --content-dir "$work/escape" \
  --quick-fight VERSUS,0,1,EASY >"$work/out" 2>&1 || fail "a form outside the content folder: exit $?"
grep -q 'content name "CharacterInfo/../../../../etc/passwd.json" is refused: it leaves the content folder' \
  "$work/d3/auraduel.log" || fail "the form outside the content folder was not refused: $(grep error "$work/d3/auraduel.log")"
echo "reliability limits: ok"

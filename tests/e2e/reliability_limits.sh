#!/usr/bin/env bash
# The real binary against files and arguments no game should choke on: endless or huge files are
# refused with a message naming the cap, a frame count past 64 bits is a bad number, and content
# that stops the game from starting ends it with one clear line and a non-zero status.
# Usage: reliability_limits.sh <auraduel-binary> <source-dir>
set -u
bin="$1"
src="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A frame count no 64-bit number holds: refused like any bad number.
for frames in 9223372036854775808 18446744073709551616 99999999999999999999999999; do
  timeout 10 "$bin" --headless --data-dir "$tmp/d" --frames "$frames" >"$tmp/out" 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "--frames $frames exited $status, expected 2"
  [ "$(wc -l <"$tmp/out")" -eq 1 ] || fail "--frames $frames printed more than one line: $(cat "$tmp/out")"
  grep -q "too many frames" "$tmp/out" || fail "--frames $frames: $(cat "$tmp/out")"
done

# Endless and huge inputs are refused at their cap, quickly and without exhausting memory.
truncate -s 8G "$tmp/huge.txt"
for script in /dev/zero "$tmp/huge.txt"; do
  timeout 20 "$bin" --headless --frames 5 --data-dir "$tmp/d" --script "$script" >"$tmp/out" 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "--script $script exited $status, expected 2"
  grep -q "larger than the 16 MiB cap" "$tmp/out" || fail "--script $script: $(tail -2 "$tmp/out")"
done
timeout 20 "$bin" replay /dev/zero >"$tmp/out" 2>&1
[ $? -ne 0 ] || fail "replay /dev/zero succeeded"
grep -q "larger than the 32 MiB cap" "$tmp/out" || fail "replay /dev/zero: $(tail -2 "$tmp/out")"

# prefs.json linked to /dev/zero: the game starts, says why, and goes on.
mkdir -p "$tmp/zero"
ln -s /dev/zero "$tmp/zero/prefs.json"
timeout 60 "$bin" --headless --frames 60 --data-dir "$tmp/zero" >"$tmp/out" 2>&1 || fail "prefs.json -> /dev/zero: exit $?"
grep -q "prefs.json\" is damaged (cannot read .*larger than the 16 MiB cap" "$tmp/zero/auraduel.log" \
  || fail "the log does not say prefs.json was over its cap: $(grep error "$tmp/zero/auraduel.log")"
[ -L "$tmp/zero/prefs.json.damaged-1" ] || fail "the link was not moved aside"
# A huge key file beside a stored profile (which reads the balances' check).
mkdir -p "$tmp/key"
printf '%s' '{"version":1,"ints":{},"floats":{},"strings":{"SAVE_GAME_DATA":"{\"zeni\":40,\"unlockCharacter\":[]}"}}' \
  >"$tmp/key/prefs.json"
truncate -s 8G "$tmp/key/prefs_integrity.key"
timeout 60 "$bin" --headless --frames 60 --data-dir "$tmp/key" >"$tmp/out" 2>&1 || fail "huge key file: exit $?"
grep -q "prefs_integrity.key.*larger than the 64 KiB cap" "$tmp/key/auraduel.log" \
  || fail "the log does not say the key file was over its cap: $(grep error "$tmp/key/auraduel.log")"

# Content that stops the game: a missing table, or --content-dir pointing at some other folder.
cp -r "$src/content" "$tmp/content"
rm "$tmp/content/DataTable/ConfigAI.json"
mkdir -p "$tmp/elsewhere"
for dir in "$tmp/content" "$tmp/elsewhere"; do
  timeout 60 "$bin" --headless --data-dir "$tmp/d2" --content-dir "$dir" >"$tmp/out" 2>"$tmp/err"
  status=$?
  [ "$status" -eq 1 ] || fail "--content-dir $dir exited $status, expected 1"
  [ "$(grep -c '^auraduel: ' "$tmp/err")" -eq 1 ] || fail "--content-dir $dir: not one line: $(cat "$tmp/err")"
  grep -q "^auraduel: the game cannot start: data table DataTable/Config.* is missing" "$tmp/err" \
    || fail "--content-dir $dir: $(cat "$tmp/err")"
done
# A fighter whose form names a file outside the content folder: refused with a message, the
# fight goes on without that form.
cp -r "$src/content" "$tmp/escape"
python3 - "$tmp/escape/DataTable/ConfigFighter.json" <<'PY'
import json, sys
table = json.load(open(sys.argv[1]))
table["records"][0]["level_data"] = "../../../../etc/passwd"
json.dump(table, open(sys.argv[1], "w"))
PY
timeout 60 "$bin" --headless --frames 120 --data-dir "$tmp/d3" --content-dir "$tmp/escape" \
  --quick-fight VERSUS,0,1,EASY >"$tmp/out" 2>&1 || fail "a form outside the content folder: exit $?"
grep -q 'content name "CharacterInfo/../../../../etc/passwd.json" is refused: it leaves the content folder' \
  "$tmp/d3/auraduel.log" || fail "the form outside the content folder was not refused: $(grep error "$tmp/d3/auraduel.log")"
echo "reliability limits: ok"

#!/usr/bin/env bash
# The real binary: bad arguments get one line and status 2; an input script runs its steps and a
# failing step is reported with its line and a non-zero status.
set -u
bin="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for args in "--frames x" "--no-such-option" "--screenshot 0=a.png" "--seed abc"; do
  # shellcheck disable=SC2086
  "$bin" --headless --data-dir "$tmp/d" $args >"$tmp/out" 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "'$args' exited $status, expected 2"
  [ "$(wc -l <"$tmp/out")" -eq 1 ] || fail "'$args' printed more than one line: $(cat "$tmp/out")"
done

printf 'wait 5\ntap ATK\naxis Horizontal 1\nwait 0.5s\n' >"$tmp/ok.txt"
"$bin" --headless --frames 40 --data-dir "$tmp/d" --script "$tmp/ok.txt" >"$tmp/out" 2>&1 \
  || fail "a valid script failed: $(tail -3 "$tmp/out")"

printf 'wait 3\nclick Nowhere/AtAll\n' >"$tmp/bad.txt"
"$bin" --headless --frames 20 --data-dir "$tmp/d" --script "$tmp/bad.txt" >"$tmp/out" 2>&1
status=$?
[ "$status" -eq 3 ] || fail "a failing click exited $status, expected 3"
grep -q "input script line 2" "$tmp/out" || fail "the failing line is not named: $(cat "$tmp/out")"

printf 'wait soon\n' >"$tmp/broken.txt"
"$bin" --headless --frames 5 --data-dir "$tmp/d" --script "$tmp/broken.txt" >"$tmp/out" 2>&1
[ $? -eq 2 ] || fail "an unreadable script must exit 2"
grep -q "broken.txt:1" "$tmp/out" || fail "the script error does not name file and line"
echo "script and arguments: ok"

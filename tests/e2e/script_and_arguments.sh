#!/usr/bin/env bash
# The real binary: bad arguments get one line and status 2; an input script runs its steps and a
# failing step is reported with its line and a non-zero status.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

for args in "--frames x" "--no-such-option" "--screenshot 0=a.png" "--seed abc"; do
  # shellcheck disable=SC2086
  "$binary" --headless --data-dir "$work/d" $args >"$work/out" 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "'$args' exited $status, expected 2"
  [ "$(wc -l <"$work/out")" -eq 1 ] || fail "'$args' printed more than one line: $(cat "$work/out")"
done

printf 'wait 5\ntap ATK\naxis Horizontal 1\nwait 0.5s\n' >"$work/ok.txt"
"$binary" --headless --frames 40 --data-dir "$work/d" --script "$work/ok.txt" >"$work/out" 2>&1 \
  || fail "a valid script failed: $(tail -3 "$work/out")"

printf 'wait 3\nclick Nowhere/AtAll\n' >"$work/bad.txt"
"$binary" --headless --frames 20 --data-dir "$work/d" --script "$work/bad.txt" >"$work/out" 2>&1
status=$?
[ "$status" -eq 3 ] || fail "a failing click exited $status, expected 3"
grep -q "input script line 2" "$work/out" || fail "the failing line is not named: $(cat "$work/out")"

printf 'wait soon\n' >"$work/broken.txt"
"$binary" --headless --frames 5 --data-dir "$work/d" --script "$work/broken.txt" >"$work/out" 2>&1
[ $? -eq 2 ] || fail "an unreadable script must exit 2"
grep -q "broken.txt:1" "$work/out" || fail "the script error does not name file and line"
echo "script and arguments: ok"

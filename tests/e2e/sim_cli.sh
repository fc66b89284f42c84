#!/usr/bin/env bash
# Runs `auraduel sim` the way a designer would: a short round-robin in text and JSON, the same
# seed giving the same table, a survival run saying how many opponents fell, and wrong arguments
# refused in one line with status 2.
# Usage: sim_cli.sh <auraduel-binary>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

"$binary" sim --fighters 0,3 --fights 2 --seed 5 --player-ai 7 >"$work/a.txt" || fail "sim exited $?"
grep -q '^fight 1: P1 slot 0 (AI 7) vs P2 slot 3' "$work/a.txt" || fail "no line for fight 1"
grep -q '^fight 2: P1 slot 3 (AI 7) vs P2 slot 0' "$work/a.txt" || fail "no line for fight 2"
grep -q '^win rate by fighter:' "$work/a.txt" || fail "no fighter summary"
grep -Eq '^  slot +0: .*\) [A-Z][a-z]+' "$work/a.txt" || fail "the fighter summary does not name the fighters"
grep -q '^win rate by AI row:' "$work/a.txt" || fail "no AI row summary"
grep -q '^mean duration: ' "$work/a.txt" || fail "no mean duration"
if grep -q '\[#' "$work/a.txt"; then fail "a progress bar was printed to a file"; fi

"$binary" sim --fighters 0,3 --fights 2 --seed 5 --player-ai 7 >"$work/b.txt"
cmp -s "$work/a.txt" "$work/b.txt" || fail "the same seed printed a different table"

"$binary" sim --fighters 0,3 --fights 1 --json >"$work/c.json"
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert len(d["fights"])==1 and d["fights"][0]["winner"] in ("player","npc")' \
    "$work/c.json" || fail "the JSON output is not one fight"

"$binary" sim --mode SURVIVAL --fighters 0,3 --fights 1 --player-ai 7 --npc-ai 0 >"$work/s.txt" || fail "survival sim exited $?"
grep -Eq '^fight 1: .*, [0-9]+ opponents beaten$' "$work/s.txt" || fail "the survival line does not say how many were beaten"
"$binary" sim --mode SURVIVAL --fighters 0,3 --fights 1 --player-ai 7 --npc-ai 0 --json >"$work/s.json"
python3 -c 'import json,sys; f=json.load(open(sys.argv[1]))["fights"][0]; assert 0 <= f["opponents_beaten"] <= 5' \
    "$work/s.json" || fail "the survival JSON has no opponents_beaten"

# Worker processes play the same fights: the table does not depend on the number of jobs.
"$binary" sim --fighters 0,3,5 --fights 6 --seed 5 --jobs 3 >"$work/j.txt" || fail "sim --jobs exited $?"
"$binary" sim --fighters 0,3,5 --fights 6 --seed 5 --jobs 1 >"$work/k.txt"
cmp -s "$work/j.txt" "$work/k.txt" || fail "--jobs 3 printed another table than one job"

# An input script plays the player's side.
printf 'wait 120\ntap ATK\n' >"$work/mash.script"
"$binary" sim --fighters 0,3 --fights 1 --script "$work/mash.script" >"$work/p.txt" || fail "sim --script exited $?"
grep -q '^fight 1: P1 slot 0 (script) vs P2 slot 3' "$work/p.txt" || fail "the script's fight is not named as such"
printf 'click Main/Play\n' >"$work/menu.script"

for bad in "--script $work/none.script" "--script $work/menu.script" "--tune --ladder" "--ladder --json" \
    "--mode ARCADE" "--difficulty IMPOSSIBLE" "--fighters 0,x" "--fighters 999" "--fights 0"; do
    set +e
    # shellcheck disable=SC2086
    "$binary" sim $bad >"$work/out" 2>"$work/err"
    status=$?
    set -e
    [ "$status" -eq 2 ] || fail "sim $bad exited $status, expected 2"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "sim $bad did not say one line: $(cat "$work/err")"
done
echo "sim_cli: ok"

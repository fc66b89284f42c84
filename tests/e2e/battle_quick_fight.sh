#!/usr/bin/env bash
# Plays quick fights headless with scripted input: a versus fight that reaches the result
# screen, and a survival run that meets five opponents and wins; then checks that a wrong
# --quick-fight value is refused in one line.
# Usage: battle_quick_fight.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# A data directory whose player has had the first-fight help already (and, if asked, every
# booster armed).
data_dir() {
    local dir="$work/$1" boosters="$2"
    mkdir -p "$dir"
    local ints='"STARTPLAY": 0'
    if [ "$boosters" = yes ]; then ints="$ints, \"UPPOWER\": 1, \"UPHP\": 1, \"UPKI\": 1"; fi
    printf '{"version": 1, "ints": {%s}, "floats": {}, "strings": {}}\n' "$ints" >"$dir/prefs.json"
    echo "$dir"
}

versus="$(data_dir versus no)"
"$binary" --headless --data-dir "$versus" --seed 7 --quick-fight VERSUS,0,1,EASY \
    --script "$scripts/battle_fight.script" --frames 1500 >"$work/versus.out" 2>&1 ||
    fail "the versus quick fight exited with $?" "$work/versus.out"
log="$versus/auraduel.log"
grep -q "battle: versus on " "$log" || fail "the versus battle never started" "$log"
grep -q "result: " "$log" || fail "the versus fight never reached the result screen" "$log"
echo "versus: $(grep -m1 'battle: versus' "$log" | sed 's/.*battle: //'); $(grep -m1 'result: ' "$log" | sed 's/.*result: //')"

survival="$(data_dir survival yes)"
# A run the scripted fighter wins on this seed: the run's flow is checked here, not the balance.
"$binary" --headless --data-dir "$survival" --seed 4 --quick-fight SURVIVAL,35,1,EASY \
    --script "$scripts/battle_survival.script" --frames 9000 >"$work/survival.out" 2>&1 ||
    fail "the survival quick fight exited with $?" "$work/survival.out"
log="$survival/auraduel.log"
opening="$(grep -m1 'battle: survival on ' "$log" | sed 's/.* against //')" || fail "the survival run never started" "$log"
mapfile -t next < <(grep 'battle: next opponent ' "$log" | sed 's/.*next opponent \(.*\), [0-9]* beaten/\1/')
[ "${#next[@]}" -eq 4 ] || fail "the run brought ${#next[@]} replacements, not 4" "$log"
met="$(printf '%s\n' "$opening" "${next[@]}" | sort -u | wc -l)"
[ "$met" -eq 5 ] || fail "the run met $met different opponents, not 5" "$log"
grep -q "result: won" "$log" || fail "the survival run did not end in a won result" "$log"
echo "survival: met $opening, $(printf '%s, ' "${next[@]}")and $(grep -m1 'result: ' "$log" | sed 's/.*result: //')"

set +e
report="$("$binary" --headless --data-dir "$work/bad" --quick-fight VERSUS,0 --frames 1 2>&1)"
status=$?
set -e
[ "$status" -eq 2 ] || fail "a wrong --quick-fight exited with $status, not 2: $report"
[ "$(printf '%s\n' "$report" | grep -c .)" -eq 1 ] || fail "a wrong --quick-fight gave more than one line: $report"
grep -q "MODE,P1,P2,DIFFICULTY" <<<"$report" || fail "the message does not say what is expected: $report"
echo "a wrong option is refused: $report"

# A slot the fighter table cannot play is a wrong argument too, not a dead-end screen.
for bad in "VERSUS,0,36,EASY:P2 slot 36 is not playable yet" "TRAINING,37,1,EASY:P1 slot 37 is not in the fighter table"; do
    value="${bad%%:*}"
    says="${bad#*:}"
    set +e
    report="$("$binary" --headless --data-dir "$work/bad" --quick-fight "$value" --frames 1 2>&1)"
    status=$?
    set -e
    [ "$status" -eq 2 ] || fail "--quick-fight $value exited with $status, not 2: $report"
    [ "$(printf '%s\n' "$report" | grep -c .)" -eq 1 ] || fail "--quick-fight $value gave more than one line: $report"
    grep -q "$says" <<<"$report" || fail "--quick-fight $value does not say \"$says\": $report"
done
echo "unplayable slots are refused"

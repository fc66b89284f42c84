#!/usr/bin/env bash
# Records a simulated fight in each mode and checks `auraduel replay --headless --verify`: the
# recording verifies, a changed end state and other content are told apart by exit status and
# message, and a damaged file is refused with a clear line, never a crash.
# Usage: sim_replay.sh <auraduel-binary>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# Runs the verifier on a file; prints its exit status, keeps its stderr in $work/err.
verify() {
    set +e
    "$binary" replay "$1" --headless --verify >"$work/out" 2>"$work/err"
    echo $?
    set -e
}

for mode in VERSUS SURVIVAL; do
    "$binary" sim --mode "$mode" --fighters 0,3 --fights 1 --player-ai 7 --record "$work/$mode.replay" >/dev/null ||
        fail "$mode: sim --record failed"
    [ "$(verify "$work/$mode.replay")" -eq 0 ] || fail "$mode: the recording did not verify: $(cat "$work/err")"
    grep -q 'replay verified' "$work/out" || fail "$mode: no verified line"
done

sed 's/^hash .*/hash 1234/' "$work/VERSUS.replay" >"$work/changed.replay"
[ "$(verify "$work/changed.replay")" -eq 4 ] || fail "a changed end state was not a mismatch"
grep -q 'ended differently' "$work/err" || fail "the mismatch did not say so"

sed 's/^content .*/content 1/' "$work/VERSUS.replay" >"$work/other.replay"
[ "$(verify "$work/other.replay")" -eq 5 ] || fail "other content was not told apart"
grep -q 'other content' "$work/err" || fail "other content was not named"

head -c 90 "$work/VERSUS.replay" >"$work/cut.replay"
printf '\x00\xff garbage' >"$work/garbage.replay"
for damaged in cut garbage; do
    [ "$(verify "$work/$damaged.replay")" -eq 2 ] || fail "$damaged: a damaged file was not refused with status 2"
    grep -q 'damaged replay' "$work/err" || fail "$damaged: no clear error"
done
echo "sim_replay: ok"

#!/usr/bin/env bash
# Records a scripted quick fight of the normal game headless in each mode with --record and
# checks that `replay --headless --verify` passes on it, that `replay --headless` prints how it
# ended, that the player's own data directory is left alone, and that a bad --record path, a
# missing replay or an old-version file get one clear line.
# Usage: replay_record.sh <auraduel-binary> <repo-root>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# The player's own data directory: its preferences must come out of a recorded game unchanged.
mkdir "$work/player"
write_prefs "$work/player/prefs.json" '"STARTPLAY": 1, "KEYNUMBERADS": 7'
cp "$work/player/prefs.json" "$work/prefs.before"
for mode in VERSUS SURVIVAL; do
    file="$work/$mode.replay"
    [ "$(status_of "$binary" --headless --data-dir "$work/player" --seed 3 --quick-fight "$mode,0,3,HARD" \
        --script "$scripts/replay_fight.script" --frames 600 --record "$file")" -eq 0 ] ||
        fail "$mode: the recorded game failed: $(tail -n 3 "$work/err")"
    grep -q 'fresh throwaway profile' "$work/err" || fail "$mode: no line saying the profile is a throwaway one"
    head -n 1 "$file" | grep -qx 'auraduel-replay 2' || fail "$mode: not a version 2 replay"
    grep -q '^input .*,0.37,' "$file" || fail "$mode: the stick's analog value was not recorded"
    [ "$(status_of "$binary" replay "$file" --headless --verify)" -eq 0 ] ||
        fail "$mode: the recording did not verify: $(cat "$work/err")"
    grep -q 'replay verified' "$work/out" || fail "$mode: no verified line"
    [ "$(status_of "$binary" replay "$file" --headless)" -eq 0 ] || fail "$mode: plain headless playback failed"
    grep -q 'P1 slot 0 vs P2 slot' "$work/out" || fail "$mode: headless playback did not print the outcome"
done
cmp -s "$work/player/prefs.json" "$work/prefs.before" || fail "a recorded game changed the player's preferences"
[ "$(ls -A "$work/player")" = prefs.json ] || fail "a recorded game wrote into the player's data directory: $(ls -A "$work/player")"

[ "$(status_of "$binary" --headless --quick-fight VERSUS,0,3,HARD --record "$work/missing/f.replay")" -eq 2 ] ||
    fail "a record path in a missing folder was not refused with status 2"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q 'does not exist' "$work/err" || fail "no one-line error: $(cat "$work/err")"
[ "$(status_of "$binary" --headless --record "$work/f.replay")" -eq 2 ] || fail "--record without a fight was not refused"

[ "$(status_of "$binary" replay "$work/none.replay" --headless --verify)" -eq 2 ] || fail "a missing replay was not refused"
grep -q 'cannot read' "$work/err" || fail "a missing replay was not named as unreadable: $(cat "$work/err")"

sed '1s/.*/auraduel-replay 1/' "$work/VERSUS.replay" >"$work/old.replay"
[ "$(status_of "$binary" replay "$work/old.replay" --headless --verify)" -eq 2 ] || fail "a version 1 file was not refused"
grep -q 'version 1 is not the version this game reads' "$work/err" || fail "the old version was not named: $(cat "$work/err")"
echo "replay_record: ok"

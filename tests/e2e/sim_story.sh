#!/usr/bin/env bash
# The story climbs: the reference bot, playing the fighters a new profile owns, meets every one of
# the 36 levels with the level's opponent and AI row; no level is a wall after the one before it,
# each chapter is harder than the last, every boss is above its chapter and the last boss is the
# hardest. `sim --story` exits 3 naming every target missed.
# Usage: sim_story.sh <auraduel-binary>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

set +e
"$binary" sim --story --fights 64 --seed 5 --jobs 4 >"$work/story.txt" 2>"$work/err"
status=$?
set -e
cat "$work/story.txt"
[ "$status" -eq 0 ] || fail "the story missed its targets (status $status)" "$work/err"
grep -q '^every target met$' "$work/story.txt" || fail "no verdict printed"
levels=$(grep -Ec '^  level +[0-9]+  chapter [1-4]  opponent +[0-9]+  row [0-9]  +[0-9.]+%' "$work/story.txt")
[ "$levels" -eq 36 ] || fail "$levels of the 36 levels measured"
echo "sim_story: ok"

#!/usr/bin/env bash
# The shipped AI table climbs as the difficulties promise: the reference bot wins most fights on
# EASY, about half on MEDIUM, few on HARD and hardly any on HELL, rows within a difficulty and the
# boss row in order, and the gentlest HELL row beats the strongest EASY row. A thousand fights in
# worker processes (100 a row: at 40 one fight is 2.5 %, and two rows of a difficulty that are a
# few points apart swap places by chance inside the 5 % order slack); `sim --ladder` exits 3
# naming every target the table misses.
# Usage: sim_ladder.sh <auraduel-binary>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

set +e
"$binary" sim --ladder --fights 100 --seed 11 --jobs 4 >"$work/ladder.txt" 2>"$work/err"
status=$?
set -e
cat "$work/ladder.txt"
[ "$status" -eq 0 ] || fail "the ladder missed its targets (status $status)" "$work/err"
grep -q '^every target met$' "$work/ladder.txt" || fail "no verdict printed"
for row in 0 1 2 3 4 5 6 7 8 9; do
    grep -Eq "^  row +$row (EASY|MEDIUM|HARD|HELL) " "$work/ladder.txt" || fail "row $row not measured"
done
echo "sim_ladder: ok"

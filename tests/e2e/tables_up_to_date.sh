#!/usr/bin/env bash
# The committed data tables must be exactly what tools/tables/generate.py makes of its
# descriptions, and the check must notice a table edited by hand.
# Usage: tables_up_to_date.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

generator="$source_dir/tools/tables/generate.py"

if ! python3 "$generator" --check; then
    echo "FAIL: content/DataTable is out of date; run python3 tools/tables/generate.py" >&2
    exit 1
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/DataTable"
cp "$source_dir"/content/DataTable/*.json "$scratch/DataTable/"
# Any one hand edit: the first row's melee chance set to one no description gives.
sed -i -E '0,/"melee_rate": [0-9]+,/s//"melee_rate": 101,/' "$scratch/DataTable/ConfigAI.json"
rm "$scratch/DataTable/ConfigDailyMission.json"

if python3 "$generator" --check --content-dir "$scratch" 2>"$scratch/report.txt"; then
    echo "FAIL: --check accepted an edited and a missing table" >&2
    exit 1
fi
for stale in ConfigAI.json ConfigDailyMission.json; do
    if ! grep -q "$stale" "$scratch/report.txt"; then
        echo "FAIL: --check did not name $stale:" >&2
        cat "$scratch/report.txt" >&2
        exit 1
    fi
done
if grep -q -e ConfigFighter.json -e ConfigGameMode.json -e ConfigBattleMap.json "$scratch/report.txt"; then
    echo "FAIL: --check named a table that is up to date:" >&2
    cat "$scratch/report.txt" >&2
    exit 1
fi
echo "tables up to date"

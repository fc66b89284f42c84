#!/usr/bin/env bash
# No game folder includes a folder above it (scripts/include-graph), and the check notices an
# upward include and a folder outside the layering when one appears.
# Usage: include_graph.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

graph="$source_dir/scripts/include-graph"

if ! python3 "$graph" "$source_dir"; then
    echo "FAIL: the game layer has upward includes (listed above)" >&2
    exit 1
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/game/combat" "$scratch/game/match" "$scratch/game/data"
printf '#pragma once\n#include "game/data/GameMode.h"\n' > "$scratch/game/combat/Fighter.h"
printf '#pragma once\n#include "game/combat/Fighter.h"\n' > "$scratch/game/match/Battle.h"
printf '#pragma once\n' > "$scratch/game/data/GameMode.h"
if ! python3 "$graph" "$scratch" > "$scratch/report.txt" 2>&1; then
    echo "FAIL: a downward-only tree was refused:" >&2
    cat "$scratch/report.txt" >&2
    exit 1
fi

printf '#include "game/match/Battle.h"\n' > "$scratch/game/combat/Fighter.cpp"
mkdir -p "$scratch/game/gadgets"
printf '#pragma once\n' > "$scratch/game/gadgets/Gadget.h"
if python3 "$graph" "$scratch" > "$scratch/report.txt" 2>&1; then
    echo "FAIL: an upward include and an unknown folder were accepted" >&2
    exit 1
fi
for expected in "combat -> match: game/combat/Fighter.cpp:1" "folders outside the layering: gadgets"; do
    if ! grep -qF "$expected" "$scratch/report.txt"; then
        echo "FAIL: the report does not say \"$expected\":" >&2
        cat "$scratch/report.txt" >&2
        exit 1
    fi
done
echo "no game folder includes a folder above it"

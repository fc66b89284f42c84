#!/usr/bin/env bash
# The committed fighter-form records must be exactly what tools/fighters/generate.py makes of its
# descriptions, and the check must notice a record edited by hand, a missing one and a stray one.
# Usage: fighters_up_to_date.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

generator="$source_dir/tools/fighters/generate.py"

if ! python3 "$generator" --check; then
    echo "FAIL: content/CharacterInfo is out of date; run python3 tools/fighters/generate.py" >&2
    exit 1
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/DataTable" "$scratch/CharacterInfo"
cp "$source_dir"/content/DataTable/ConfigFighter.json "$scratch/DataTable/"
cp "$source_dir"/content/CharacterInfo/*.json "$scratch/CharacterInfo/"
sed -i 's/"maxHP": \([0-9]*\),/"maxHP": 1\1,/' "$scratch/CharacterInfo/TavrenHale.json"
rm "$scratch/CharacterInfo/PellOstrow.json"
echo '{}' > "$scratch/CharacterInfo/Nobody.json"

if python3 "$generator" --check --content-dir "$scratch" 2>"$scratch/report.txt"; then
    echo "FAIL: --check accepted an edited, a missing and a stray record" >&2
    exit 1
fi
for named in TavrenHale.json PellOstrow.json Nobody.json; do
    if ! grep -q "$named" "$scratch/report.txt"; then
        echo "FAIL: --check did not name $named:" >&2
        cat "$scratch/report.txt" >&2
        exit 1
    fi
done
if grep -q "MirelleDacre.json" "$scratch/report.txt"; then
    echo "FAIL: --check named a record that is up to date:" >&2
    cat "$scratch/report.txt" >&2
    exit 1
fi
python3 "$generator" --content-dir "$scratch" >/dev/null
if ! python3 "$generator" --check --content-dir "$scratch"; then
    echo "FAIL: regenerating did not bring the records up to date" >&2
    exit 1
fi
echo "fighter records up to date"

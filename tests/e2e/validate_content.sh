#!/usr/bin/env bash
# `auraduel validate` passes the shipped content, and on a broken copy prints each finding with
# its file and field and exits 1.
# Usage: validate_content.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

fail() {
    echo "FAIL: $*" >&2
    [[ -f "$work/out" ]] && cat "$work/out" >&2
    exit 1
}

"$binary" validate --content-dir "$source_dir/content" >"$work/out" 2>&1 || fail "the shipped content has findings"
grep -q "no findings" "$work/out" || fail "no summary line for clean content"

cp -r "$source_dir/content" "$work/content"
python3 - "$work/content" <<'PY'
import json, sys, pathlib
root = pathlib.Path(sys.argv[1])
def edit(name, change):
    path = root / name
    data = json.loads(path.read_text())
    change(data)
    path.write_text(json.dumps(data))
edit("DataTable/ConfigBattleMap.json", lambda j: j["records"][0].update(prefab="Atlantis"))
edit("DataTable/ConfigGameMode.json", lambda j: j["records"][1].update(id=j["records"][0]["id"]))
edit("CharacterInfo/AshkarVaunt.json", lambda j: j["normalMoveData"].update(kiCost=j["maxKI"] * 2))
PY
# A number too large to hold is a finding like any other, named by its file and field.
sed -i '0,/"y": 30,/s//"y": 1e999,/' "$work/content/skeletons/humanoid.json"
status=0
"$binary" validate --content-dir "$work/content" >"$work/out" 2>&1 || status=$?
[[ "$status" == 1 ]] || fail "exit status $status on broken content, expected 1"
grep -q 'DataTable/ConfigBattleMap.json: records\[0\].prefab: no map "Atlantis"' "$work/out" || fail "the unknown map was not found"
grep -q 'DataTable/ConfigGameMode.json: records\[1\].id: ' "$work/out" || fail "the repeated id was not found"
grep -q 'CharacterInfo/AshkarVaunt.json: normalMoveData.kiCost: ' "$work/out" || fail "the cost above maxKI was not found"
grep -q "skeletons/humanoid.json: bones\[1\].y: not valid JSON: number overflow parsing '1e999'" "$work/out" \
    || fail "the number too large to hold was not found"
grep -q '4 findings' "$work/out" || fail "the summary does not count 4 findings"
echo "validate: ok"

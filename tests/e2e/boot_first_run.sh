#!/usr/bin/env bash
# A first start on an empty data directory runs the whole boot chain headless: the loading
# screen reaches 100 %, the main scene opens its first view, and the first-run preference
# values are on disk. A second start keeps values that the game changed since.
# Usage: boot_first_run.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

data="$work"
fail_log="$data/auraduel.log"
fail_lines=100000  # the whole log: a first start's is short

"$binary" --headless --frames 120 --data-dir "$data" || fail "the first run exited with $?"
[[ -f "$data/prefs.json" ]] || fail "no prefs.json after the first run"
grep -q "boot: data tables, profile and match rules are ready" "$data/auraduel.log" || fail "the boot chain did not finish"
grep -q "loading screen: scene 2 loaded (100%)" "$data/auraduel.log" || fail "the loading screen did not reach 100 %"
if grep -q '^\[error\]' "$data/auraduel.log"; then fail "errors were logged on a clean first run"; fi

python3 - "$data/prefs.json" <<'PY' || fail "prefs.json does not hold the first-run values"
import json, sys
prefs = json.load(open(sys.argv[1]))
ints, strings = prefs["ints"], prefs["strings"]
# The main menu offers the first login reward at once: index 0, the offer dated today.
expected = {"ISGAMESTART": 0, "LOCK CHARACTER": 0, "TRY_CHARACTER": 0, "COUNTADS": 0, "INDEXDIALYWARD": 0,
            "LEVELSTORY": 0}
expected.update({f"ADS_{i}": 0 for i in range(6)})
expected.update({f"MAXADS_{i}": v for i, v in enumerate([10, 10, 10, 15, 15, 15])})
expected.update({f"QUESTS_{i}": 0 for i in range(7)})
wrong = {k: ints.get(k) for k, v in expected.items() if ints.get(k) != v}
assert not wrong, f"wrong or missing: {wrong}"
import re
assert re.fullmatch(r"\d\d/\d\d/\d{4}", strings.get("LASTDAY", "")), strings.get("LASTDAY")
assert ints.get(strings["LASTDAY"]) == 0, "the day of the offer is not marked"
PY

# The game changes some of those values later; a restart must not put the first-run ones back (and
# the login reward was already offered today, so the menu leaves its marks alone).
python3 - "$data/prefs.json" <<'PY'
import json, sys
path = sys.argv[1]
prefs = json.load(open(path))
prefs["ints"].update({"MAXADS_3": 2, "INDEXDIALYWARD": 4, "QUESTS_0": 3, "LEVELSTORY": 1})
prefs["strings"]["LASTDAY"] = "03/09/2024"
json.dump(prefs, open(path, "w"))
PY

"$binary" --headless --frames 120 --data-dir "$data" || fail "the second run exited with $?"
python3 - "$data/prefs.json" <<'PY' || fail "the second run rewrote first-run values"
import json, sys
prefs = json.load(open(sys.argv[1]))
ints = prefs["ints"]
assert (ints["MAXADS_3"], ints["INDEXDIALYWARD"], ints["QUESTS_0"]) == (2, 4, 3), ints
assert prefs["strings"]["LASTDAY"] == "03/09/2024", prefs["strings"]["LASTDAY"]
# Being inside the story campaign is forgotten at every start.
assert ints["LEVELSTORY"] == 0, ints["LEVELSTORY"]
PY
echo "first run and second run behave"

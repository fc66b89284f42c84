#!/usr/bin/env bash
# The reward systems end to end, headless on two fixed days (--now): the first day's menu visit
# writes the save store with the seasonal gift's date (decoded here with the device id), offers
# login day 1, a free spin completes the spin quest and its 100 zeni are claimed; the next day
# the ladder continues with day 2. A third visit days before the first (a clock set
# back) changes nothing.
# Usage: economy_rewards.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

data="$work"
fail_log="$data/auraduel.log"
fail_lines=40

# A player one spin short of the spin quest.
cat >"$data/prefs.json" <<'JSON'
{"version":1,"ints":{"ISGAMESTART":0,"QUESTS_3":4,"INDEXDIALYWARD":-1},"floats":{},"strings":{"LASTDAY":"10101010"}}
JSON

"$binary" --headless --data-dir "$data" --seed 7 --now 2024-03-09T10:00:00 --frames 400 \
    --script "$scripts/economy_rewards.script" >"$data/day1.out" 2>&1 || fail "day 1 exited with $?"
grep -q "lucky spin (0): draw" "$data/auraduel.log" || fail "the free spin did not happen"
python3 - "$data" <<'PY' || fail "day 1 left the wrong state"
import hashlib, hmac, json, os, sys
data = sys.argv[1]
prefs = json.load(open(os.path.join(data, "prefs.json")))
ints, strings = prefs["ints"], prefs["strings"]
assert ints["QUESTS_3"] == 6, f"the spin quest reads {ints['QUESTS_3']}, not claimed (6)"
assert ints["INDEXDIALYWARD"] == 0 and ints["REWARD0"] == -1, "login day 1 was not claimed"
assert strings["LASTDAY"] == "03/09/2024" and "03/09/2024" in ints, "the day's marker is missing"

# The device id the save store is scrambled with: the machine id's keyed hash, else the kept id.
def device_id():
    for path in ("/etc/machine-id", "/var/lib/dbus/machine-id"):
        try:
            mid = open(path).read().strip().lower()
        except OSError:
            continue
        if len(mid) == 32 and all(c in "0123456789abcdef" for c in mid):
            return hmac.new(b"auraduel device identifier v1", mid.encode(), hashlib.sha256).hexdigest()[:32]
    return open(os.path.join(data, "device_id")).read().strip().lower()

key = device_id().encode()
def decode(name):
    raw = open(os.path.join(data, name), "rb").read()
    return json.loads(bytes(b ^ key[i % len(key)] for i, b in enumerate(raw)).decode("utf-8"))

mandatory = decode("mwovjtpamcjaytifnhyqlbprths")
optional = decode("nalgowuthvnapqyewngoapwvz")
print("mandatory:", json.dumps(mandatory))
print("optional:", json.dumps(optional))
assert mandatory["_keys"] == ["noel_gift"], mandatory
gift = json.loads(mandatory["_values"][0])
assert gift["ClaimedDay"] == "2024-03-10T10:00:00.0000000", gift
assert optional == {"_keys": [], "_values": []}, optional
PY

"$binary" --headless --data-dir "$data" --seed 7 --now 2024-03-10T09:00:00 --frames 120 \
    --script "$scripts/economy_next_day.script" >"$data/day2.out" 2>&1 || fail "day 2 exited with $?"
grep -q "login ladder: day 1 claimed (20 zeni)" "$data/auraduel.log" || fail "day 2 of the ladder was not paid"

# The clock set back to a day before the first: nothing is offered, nothing changes.
before="$(python3 -c 'import json,sys; p=json.load(open(sys.argv[1])); print(p["ints"]["INDEXDIALYWARD"], p["ints"]["REWARD0"], p["ints"]["REWARD1"], p["strings"]["LASTDAY"])' "$data/prefs.json")"
[[ "$before" == "1 -1 -1 03/10/2024" ]] || fail "after day 2 the ladder reads $before"
printf 'wait 60\nmenu-visit\nwait 5\n' >"$data/visit.script"
"$binary" --headless --data-dir "$data" --seed 7 --now 2024-03-05T23:00:00 --frames 120 \
    --script "$data/visit.script" >"$data/back.out" 2>&1 || fail "the set-back run exited with $?"
after="$(python3 -c 'import json,sys; p=json.load(open(sys.argv[1])); print(p["ints"]["INDEXDIALYWARD"], p["ints"]["REWARD0"], p["ints"]["REWARD1"], p["strings"]["LASTDAY"])' "$data/prefs.json")"
[[ "$after" == "$before" ]] || fail "a clock set back changed the ladder: $after"
grep -q "login ladder: today (03/05/2024) is before the day it last advanced (03/10/2024)" "$data/auraduel.log" ||
    fail "the set-back clock was not noticed"
if grep -q '^\[error\]' "$data/auraduel.log"; then fail "errors were logged: $(grep '^\[error\]' "$data/auraduel.log" | head -3)"; fi
# A clock that is not a date is refused in one line.
status=0
report="$("$binary" --headless --data-dir "$data" --now yesterday --frames 1 2>&1)" || status=$?
[[ "$status" -eq 2 ]] || fail "--now yesterday exited with $status, not 2: $report"
[[ "$report" == *'"yesterday" is not a date and time'* ]] || fail "--now yesterday said: $report"
echo "economy rewards: ok"

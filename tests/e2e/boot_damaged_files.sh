#!/usr/bin/env bash
# A damaged prefs.json and a damaged stored profile each leave the game starting normally, the
# damaged bytes kept in the data directory, and one clear error line about them in the log.
# Usage: boot_damaged_files.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*/auraduel.log; do [[ -f "$log" ]] && { echo "--- $log" >&2; cat "$log" >&2; }; done
    exit 1
}

started() {
    grep -q "loading screen: scene 2 loaded (100%)" "$1/auraduel.log" || fail "$1: the game did not reach the main scene"
}

# prefs.json that is not JSON at all.
prefs_case="$work/prefs"
mkdir -p "$prefs_case"
printf '{"version":1,"ints":{"ISGAMESTART":0,' >"$prefs_case/prefs.json"
cp "$prefs_case/prefs.json" "$work/prefs.expected"
"$binary" --headless --frames 120 --data-dir "$prefs_case" || fail "damaged prefs.json: exit status $?"
started "$prefs_case"
kept="$(ls "$prefs_case"/prefs.json.damaged-* 2>/dev/null | head -n 1)"
[[ -n "$kept" ]] || fail "damaged prefs.json was not kept"
cmp -s "$kept" "$work/prefs.expected" || fail "the kept prefs.json is not the damaged bytes"
errors="$(grep -c '^\[error\]' "$prefs_case/auraduel.log" || true)"
[[ "$errors" == 1 ]] || fail "damaged prefs.json: $errors error lines, expected 1"
grep '^\[error\]' "$prefs_case/auraduel.log" | grep -q "prefs.json" || fail "the error line does not name prefs.json"
python3 -c 'import json,sys; assert json.load(open(sys.argv[1]))["ints"]["MAXADS_3"] == 15' "$prefs_case/prefs.json" \
    || fail "the game did not start afresh after a damaged prefs.json"

# A stored profile cut short, in an otherwise good prefs.json.
profile_case="$work/profile"
mkdir -p "$profile_case"
damaged_profile='{"zeni": 900, "unlockCharacter": ["Tavren Hale", '
python3 - "$profile_case/prefs.json" "$damaged_profile" <<'PY'
import json, sys
json.dump({"version": 1, "ints": {}, "floats": {}, "strings": {"SAVE_GAME_DATA": sys.argv[2]}}, open(sys.argv[1], "w"))
PY
"$binary" --headless --frames 120 --data-dir "$profile_case" || fail "damaged profile: exit status $?"
started "$profile_case"
[[ -f "$profile_case/SAVE_GAME_DATA.damaged-1" ]] || fail "the damaged profile was not kept"
[[ "$(cat "$profile_case/SAVE_GAME_DATA.damaged-1")" == "$damaged_profile" ]] || fail "the kept profile is not the damaged text"
errors="$(grep -c '^\[error\]' "$profile_case/auraduel.log" || true)"
[[ "$errors" == 1 ]] || fail "damaged profile: $errors error lines, expected 1"
grep '^\[error\]' "$profile_case/auraduel.log" | grep -q "stored profile" || fail "the error line does not name the profile"
python3 - "$profile_case/prefs.json" <<'PY' || fail "no readable new profile was stored"
import json, sys
profile = json.loads(json.load(open(sys.argv[1]))["strings"]["SAVE_GAME_DATA"])
assert "Tavren Hale" in profile["unlockCharacter"], profile["unlockCharacter"]
PY
# The next start finds the new profile and keeps nothing more.
"$binary" --headless --frames 60 --data-dir "$profile_case" || fail "damaged profile, second run: exit status $?"
[[ ! -e "$profile_case/SAVE_GAME_DATA.damaged-2" ]] || fail "the profile was reported damaged again"
echo "damaged files are kept and the game starts"

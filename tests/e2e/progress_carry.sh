#!/usr/bin/env bash
# Progress carried between two devices through the settings: one data directory's progress is
# exported (the code shown and left in progress-code.txt), a fresh data directory imports that
# file and ends with the same story, stars and switches; a code with one character changed and
# a code of another version are refused and change nothing. Then the export and import panels in
# a window under a virtual X display, kept as <build>/screenshots/progress_<panel>.png.
# Usage: progress_carry.sh <auraduel-binary> <source-dir>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# Runs the game headless on a data directory: DIR SCRIPT
run() {
    "$binary" --headless --data-dir "$1" --seed 3 --script "$2" --frames 260 >"$1.out" 2>&1 ||
        fail "the run on $1 exited with $?" "$1.out"
    no_errors "$1/auraduel.log" "the run on $1"
}

# An int preference, or "none": DIR KEY
pref() {
    python3 - "$1/prefs.json" "$2" <<'PY'
import json, sys
print(json.load(open(sys.argv[1]))["ints"].get(sys.argv[2], "none"))
PY
}

# Device A: a first start, then progress made (story level 8 open, a star, the sound off).
printf 'wait 60\n' >"$work/start.script"
run "$work/a" "$work/start.script"
python3 - "$work/a/prefs.json" <<'PY'
import json, sys
path = sys.argv[1]
prefs = json.load(open(path))
prefs["ints"].update({"STORYLEVEL": 7, "HP_80_3": 0, "SoundOn": 0})
json.dump(prefs, open(path, "w"))
PY
run "$work/a" "$scripts/progress_export.script"
code="$(head -n 1 "$work/a/progress-code.txt")"
[[ "$code" =~ ^AD1(-[0-9A-Z]{1,5})+$ ]] || fail "the exported code has the wrong shape: $code"
grep -q "progress: exported $code" "$work/a/auraduel.log" || fail "the export did not show the code of the file" "$work/a/auraduel.log"
echo "export: $code"

# Device B: a fresh start imports the file.
run "$work/b" "$work/start.script"
[ "$(pref "$work/b" STORYLEVEL)" = none ] || fail "a fresh profile already has a story level"
cp "$work/a/progress-code.txt" "$work/b/"
run "$work/b" "$scripts/progress_import.script"
grep -q "progress: code read, [1-9][0-9]* changes shown" "$work/b/auraduel.log" || fail "the import showed no changes" "$work/b/auraduel.log"
grep -q "progress: imported" "$work/b/auraduel.log" || fail "the import was not applied" "$work/b/auraduel.log"
for key in STORYLEVEL HP_80_3 SoundOn; do
    [ "$(pref "$work/b" $key)" = "$(pref "$work/a" $key)" ] || fail "$key is $(pref "$work/b" $key) after the import, not $(pref "$work/a" $key)"
done
echo "import: story level, star and sound carried"

# Refused codes change nothing: one character changed, and another version's code.
refused() {
    local name="$1" text="$2" says="$3"
    run "$work/$name" "$work/start.script"
    cp "$work/$name/prefs.json" "$work/$name.before"
    printf '%s\n' "$text" >"$work/$name/progress-code.txt"
    head -n -2 "$scripts/progress_import.script" >"$work/check.script"
    run "$work/$name" "$work/check.script"
    grep -q "progress: code refused: .*$says" "$work/$name/auraduel.log" || fail "the $name code was not refused for '$says'" "$work/$name/auraduel.log"
    if grep -q "progress: imported" "$work/$name/auraduel.log"; then fail "the $name code was imported"; fi
    [ "$(pref "$work/$name" STORYLEVEL)" = none ] || fail "the $name code changed the story level"
    [ "$(pref "$work/$name" SoundOn)" = "$(python3 -c "import json;print(json.load(open('$work/$name.before'))['ints'].get('SoundOn','none'))")" ] ||
        fail "the $name code changed the sound switch"
    echo "$name: refused ($says)"
}
# One character in the middle of the code, changed.
middle="${code:10:1}"
swap=Z; [ "$middle" = Z ] && swap=Y
refused damaged "${code:0:10}$swap${code:11}" "damaged: its check does not match"
refused version "AD2${code:3}" "another version of the game"

# The panels in a window.
need_display
rm -f "$shots"/progress_*.png
cp -r "$work/a" "$work/shots"
sed 's/^wait 30$/wait 60/' "$scripts/progress_export.script" >"$work/shots.script"
cat >>"$work/shots.script" <<'SCRIPT'
click MenuCanvas/DialogManager/OnSetting/Progress/BtnProgressBack
wait 10
click MenuCanvas/DialogManager/OnSetting/Content/BtnImportProgress
wait 10
click MenuCanvas/DialogManager/OnSetting/Progress/Keypad/Key_7
click MenuCanvas/DialogManager/OnSetting/Progress/Keypad/Key_Q
wait 30
click MenuCanvas/DialogManager/OnSetting/Progress/Keypad/BtnCodeCheck
wait 30
SCRIPT
in_window "$binary" --data-dir "$work/shots" --seed 5 --script "$work/shots.script" \
    --frames 330 --screenshot "140=$work/settings.png" --screenshot "205=$work/export.png" \
    --screenshot "255=$work/typing.png" --screenshot "300=$work/refused.png" >"$work/shots.out" 2>&1 ||
    fail "the windowed run exited with $?" "$work/shots.out"
# What importing device A's file on a fresh device would change, before APPLY.
run "$work/preview" "$work/start.script"
cp "$work/a/progress-code.txt" "$work/preview/"
in_window "$binary" --data-dir "$work/preview" --seed 5 --script "$work/check.script" \
    --frames 230 --screenshot "215=$work/preview.png" >"$work/preview.out" 2>&1 ||
    fail "the windowed preview exited with $?" "$work/preview.out"
grep -q "progress: code read, [1-9][0-9]* changes shown" "$work/preview/auraduel.log" || fail "the preview showed no changes" "$work/preview/auraduel.log"
for name in settings export typing refused preview; do
    [ -s "$work/$name.png" ] || fail "no screenshot of the $name panel" "$work/shots.out"
    cp "$work/$name.png" "$shots/progress_$name.png"
done
echo "screenshots: $shots/progress_{settings,export,typing,refused,preview}.png"

#!/usr/bin/env bash
# Records a scripted quick fight in a real window on a virtual X display, verifies the recording
# headless, then plays it back in a window with --verify and a screenshot of the playback.
# Usage: replay_window.sh <auraduel-binary> <repo-root>
set -euo pipefail

binary="${1:?usage: replay_window.sh <auraduel-binary> <repo-root>}"
root="${2:?usage: replay_window.sh <auraduel-binary> <repo-root>}"
if ! command -v xvfb-run >/dev/null; then
    echo "SKIP: replay_window needs xvfb-run (scripts/deps installs xvfb and xauth)"
    exit 77  # ctest's SKIP_RETURN_CODE for the e2e tests: reported as skipped, not passed
fi
# The display's own libraries hold allocations until the process ends; leaks in our code are
# caught by the unit tests and the headless runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $1" >&2
    exit 1
}

xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --data-dir "$work/player" --seed 5 --quick-fight VERSUS,0,1,MEDIUM \
    --script "$root/tests/e2e/replay_fight.script" --frames 500 --record "$work/window.replay" >"$work/out" 2>&1 ||
    fail "the windowed recorded game failed: $(tail -n 5 "$work/out")"
"$binary" replay "$work/window.replay" --headless --verify >"$work/out" 2>&1 ||
    fail "the windowed recording did not verify headless: $(cat "$work/out")"

shot="$work/replay.png"
xvfb-run -a -s "-screen 0 1280x720x24" "$binary" replay "$work/window.replay" --verify --screenshot "250=$shot" \
    >"$work/out" 2>&1 || fail "the windowed playback did not verify: $(tail -n 5 "$work/out")"
grep -q 'replay verified' "$work/out" || fail "no verified line from the windowed playback"
python3 - "$shot" <<'PY' || fail "the playback screenshot is blank or missing"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
width, height = struct.unpack(">II", data[16:24])
chunks, at = b"", 8
while at < len(data):
    length = struct.unpack(">I", data[at:at + 4])[0]
    if data[at + 4:at + 8] == b"IDAT":
        chunks += data[at + 8:at + 8 + length]
    at += 12 + length
pixels = zlib.decompress(chunks)
assert width == 1280 and height == 720 and len(set(pixels[::997])) > 20
PY
echo "replay_window: ok"

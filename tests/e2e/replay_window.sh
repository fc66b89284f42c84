#!/usr/bin/env bash
# Records a scripted quick fight in a real window on a virtual X display, verifies the recording
# headless, then plays it back in a window with --verify and a screenshot of the playback.
# Usage: replay_window.sh <auraduel-binary> <repo-root>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

need_display skip

in_window "$binary" --data-dir "$work/player" --seed 5 --quick-fight VERSUS,0,1,MEDIUM \
    --script "$scripts/replay_fight.script" --frames 500 --record "$work/window.replay" >"$work/out" 2>&1 ||
    fail "the windowed recorded game failed: $(tail -n 5 "$work/out")"
"$binary" replay "$work/window.replay" --headless --verify >"$work/out" 2>&1 ||
    fail "the windowed recording did not verify headless: $(cat "$work/out")"

shot="$work/replay.png"
in_window "$binary" replay "$work/window.replay" --verify --screenshot "250=$shot" \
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

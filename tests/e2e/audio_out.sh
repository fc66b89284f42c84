#!/usr/bin/env bash
# The recorded mix of the real binary: --audio-out writes a float WAV holding exactly the frames
# the game ran (1470 samples a frame at 44100 Hz), headless and in a window on a virtual display,
# never past the master ceiling; with both switches off it is digital silence; recorded part by
# part with --audio-only the parts add up to the mix; a file that cannot be written or a part
# that does not exist is refused up front.   Usage: audio_out.sh <auraduel-binary> <repo-root>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

# FILE FRAMES SILENT(0/1): checks the header, the length and the samples.
check_wav() {
    python3 - "$@" <<'PY'
import array, struct, sys
path, frames, silent = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
data = open(path, "rb").read()
assert data[:4] == b"RIFF" and data[8:16] == b"WAVEfmt ", "not a WAV file"
fmt, channels, rate = struct.unpack("<HHI", data[20:28])
bits = struct.unpack("<H", data[34:36])[0]
assert (fmt, channels, rate, bits) == (3, 2, 44100, 32), (fmt, channels, rate, bits)
assert data[36:40] == b"data"
size = struct.unpack("<I", data[40:44])[0]
assert size == frames * 1470 * 8, f"{size // 8} sample frames for {frames} game frames"
samples = array.array("f")
samples.frombytes(data[44:44 + size])
peak = max(abs(s) for s in samples)
assert peak <= 0.8913, f"peak {peak} is past the master ceiling"
if silent:
    assert all(s == 0.0 for s in samples), "sound with both switches off"
else:
    assert peak > 0.05, f"peak {peak}: nothing was heard"
PY
}

frames=150
"$binary" --headless --data-dir "$work/on" --seed 3 --quick-fight VERSUS,0,1,HELL --player-ai 9 --frames "$frames" \
    --audio-out "$work/headless.wav" >"$work/out" 2>&1 || fail "the headless game failed: $(tail -n 5 "$work/out")"
grep -q "audio: $((frames * 1470)) frames" "$work/on/auraduel.log" || fail "no line about the written mix"
check_wav "$work/headless.wav" "$frames" 0 || fail "the headless mix is wrong"

mkdir -p "$work/off"
printf '{"version":1,"ints":{"SoundOn":0,"MusicOn":0},"floats":{},"strings":{}}\n' >"$work/off/prefs.json"
"$binary" --headless --data-dir "$work/off" --seed 3 --quick-fight VERSUS,0,1,HELL --player-ai 9 --frames "$frames" \
    --audio-out "$work/off.wav" >"$work/out" 2>&1 || fail "the silent game failed: $(tail -n 5 "$work/out")"
check_wav "$work/off.wav" "$frames" 1 || fail "the mix with both switches off is not digital silence"

# Part by part: the music alone, then everything but the music, add up to the whole mix.
"$binary" --headless --data-dir "$work/music" --seed 3 --quick-fight VERSUS,0,1,HELL --player-ai 9 --frames "$frames" \
    --audio-out "$work/music.wav" --audio-only music >"$work/out" 2>&1 ||
        fail "the music alone failed: $(tail -n 5 "$work/out")"
"$binary" --headless --data-dir "$work/rest" --seed 3 --quick-fight VERSUS,0,1,HELL --player-ai 9 --frames "$frames" \
    --audio-out "$work/rest.wav" --audio-only announcer,effects,hits >"$work/out" 2>&1 ||
    fail "the mix without the music failed: $(tail -n 5 "$work/out")"
grep -q "the fighting recorded: .*; blows landed in frames" "$work/rest/auraduel.log" || fail "the recorded run does not tell where its blows landed"
python3 - "$work/headless.wav" "$work/music.wav" "$work/rest.wav" <<'PY' || fail "the parts do not add up to the mix"
import array, sys
def samples(path):
    a = array.array("f"); a.frombytes(open(path, "rb").read()[44:]); return a
whole, music, rest = (samples(p) for p in sys.argv[1:])
assert len(whole) == len(music) == len(rest)
assert max(abs(s) for s in music) > 0.01 and max(abs(s) for s in rest) > 0.01, "a part is silent"
worst = max(abs(w - m - r) for w, m, r in zip(whole, music, rest))
assert worst < 1e-4, f"the parts differ from the mix by {worst}"
PY

set +e
"$binary" --headless --frames 5 --audio-only music,drums >"$work/out" 2>&1
status=$?
set -e
[ "$status" = 2 ] || fail "an unknown --audio-only part gave status $status"
grep -q -- '--audio-only "music,drums": "drums" is not one of' "$work/out" || fail "the refusal does not name the part: $(cat "$work/out")"

set +e
"$binary" --headless --frames 5 --audio-out "$work/no-such-folder/mix.wav" >"$work/out" 2>&1
status=$?
set -e
[ "$status" = 2 ] || fail "an unwritable --audio-out gave status $status"
grep -q -- "--audio-out .*no-such-folder" "$work/out" || fail "the refusal does not name the file: $(cat "$work/out")"

if command -v xvfb-run >/dev/null; then
    # SDL's disk driver stands in for a sound card: what the speakers were sent lands in a file.
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/speakers.raw" in_window "$binary" \
        --data-dir "$work/window" --seed 3 --quick-fight VERSUS,0,1,HELL \
        --player-ai 9 --frames "$frames" --audio-out "$work/window.wav" >"$work/out" 2>&1 ||
        fail "the windowed game failed: $(tail -n 5 "$work/out")"
    check_wav "$work/window.wav" "$frames" 0 || fail "the windowed mix is wrong"
    cmp -s "$work/headless.wav" "$work/window.wav" || fail "the window recorded another mix than the headless run"
    if [ -s "$work/speakers.raw" ]; then
        # The speakers play the recorded blocks as they come (with silence where they waited,
        # and without the last blocks still queued when the game closed).
        python3 - "$work/window.wav" "$work/speakers.raw" <<'PY' || fail "the speakers did not get the recorded mix"
import array, sys
recorded = array.array("f"); recorded.frombytes(open(sys.argv[1], "rb").read()[44:])
raw = open(sys.argv[2], "rb").read()
played = array.array("f"); played.frombytes(raw[: len(raw) // 4 * 4])
recorded = [s for s in recorded if s != 0.0]
played = [s for s in played if s != 0.0]
assert len(played) >= 0.8 * len(recorded), f"{len(played)} of {len(recorded)} samples reached the speakers"
assert played == recorded[: len(played)], "the speakers played something else"
PY
    else
        echo "(SDL has no disk audio driver here: the speakers' copy was not checked)"
    fi
else
    echo "(no xvfb-run: the windowed recording was not checked)"
fi
echo "PASS"

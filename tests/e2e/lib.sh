# shellcheck shell=bash disable=SC2034  # the variables set here are for the scripts
# What the end-to-end scripts share. ctest runs each as `bash SCRIPT <auraduel-binary> <source-dir>`;
# a script starts with
#     set -euo pipefail
#     source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
#     e2e_init "$@"
# and then has $binary, $source_dir, $build_dir, $scripts (this folder), $shots (where the kept
# screenshots go) and $work (a scratch folder removed on exit; KEEP=1 in the environment keeps it,
# its pictures and logs, for a look after the run). This file only defines; it runs nothing and
# sets no shell options of its own.

# Reads the two arguments and makes the scratch folder. The source folder defaults to the checkout
# holding this file, so a script can be run by hand with the binary alone.
e2e_init() {
    binary="${1:?usage: $(basename "$0") <auraduel-binary> <source-dir>}"
    source_dir="${2:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
    build_dir="$(cd "$(dirname "$binary")/.." 2>/dev/null && pwd || true)"
    scripts="$source_dir/tests/e2e"
    shots="$build_dir/screenshots"
    work="$(mktemp -d)"
    if [ -n "${KEEP:-}" ]; then
        echo "work: $work"
    else
        trap 'rm -rf "$work"' EXIT
    fi
}

# Ends the test as failed: MESSAGE [LOG [LINES]]. The last LINES (20) of LOG, when there is one,
# follow the message, so the reason is in ctest's output. A script whose every failure is about
# one game's run names its log once in fail_log (and, for more of it, fail_lines).
fail() {
    echo "FAIL: $1" >&2
    local log="${2:-${fail_log:-}}" lines="${3:-${fail_lines:-20}}"
    if [ -n "$log" ] && [ -f "$log" ]; then
        echo "--- $log" >&2
        tail -n "$lines" "$log" >&2
    fi
    exit 1
}

# Fails when the game's log holds an error line: LOG WHAT ("the training run" logged errors).
no_errors() {
    if grep -q '^\[error\]' "$1"; then fail "$2 logged errors" "$1"; fi
}

# A real window needs a virtual X display: without xvfb-run the test fails, or with `skip` it is
# reported as skipped (ctest's SKIP_RETURN_CODE 77). Makes the folder for the kept screenshots.
need_display() {
    if ! command -v xvfb-run >/dev/null; then
        if [ "${1:-}" = skip ]; then
            echo "SKIP: $(basename "$0" .sh) needs xvfb-run (scripts/deps installs xvfb and xauth)"
            exit 77
        fi
        fail "xvfb-run is missing (scripts/deps installs xvfb and xauth)"
    fi
    mkdir -p "$shots"
}

# Runs a command in a real window on a virtual X display of the game's canvas size. The display's
# own libraries (D-Bus, the GL driver) hold allocations until the process ends, so leaks are not
# checked in here; the unit tests and the headless runs check ours.
in_window() {
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" xvfb-run -a -s "-screen 0 1280x720x24" "$@"
}

# Writes a preferences file: FILE [INTS], INTS being the int preferences as JSON members; by
# default the player has had the first fight's help ("STARTPLAY": 0).
write_prefs() {
    mkdir -p "$(dirname "$1")"
    printf '{"version": 1, "ints": {%s}, "floats": {}, "strings": {}}\n' "${2-\"STARTPLAY\": 0}" >"$1"
}

# A returning player's preferences: FILE ZENI [DIAMONDS [INTS]]. The profile owns the four
# starting fighters and holds ZENI (and DIAMONDS when given); INTS as in write_prefs.
returning_player() {
    mkdir -p "$(dirname "$1")"
    python3 - "$1" "$2" "${3:-}" "${4-\"STARTPLAY\": 0}" <<'PY'
import json, sys
path, zeni, diamonds, ints = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
profile = {"zeni": zeni}
if diamonds:
    profile["diamond"] = int(diamonds)
profile["unlockCharacter"] = ["Tavren Hale", "Mirelle Dacre", "Oskan Brael", "Veyra Quell"]
prefs = {"version": 1, "ints": json.loads("{" + ints + "}"), "floats": {},
         "strings": {"SAVE_GAME_DATA": json.dumps(profile)}}
json.dump(prefs, open(path, "w"))
PY
}

# Runs a command with errexit off and prints its exit status; its output is kept in $work/out and
# $work/err.
status_of() {
    set +e
    "$@" >"$work/out" 2>"$work/err"
    echo $?
    set -e
}

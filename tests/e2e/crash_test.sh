#!/usr/bin/env bash
# A short pass of the crash harness: scripted fights killed at random instants and during their
# saves, each restart finding the state before or after the interrupted change, nothing left over.
# Usage: crash_test.sh <auraduel-binary> <source-dir>
set -euo pipefail
binary="${1:?usage: crash_test.sh <auraduel-binary> <source-dir>}"
source_dir="${2:?usage: crash_test.sh <auraduel-binary> <source-dir>}"
python3 "$source_dir/scripts/crash-test" 30 --jobs 2 --seed 18 --binary "$binary"

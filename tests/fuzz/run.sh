#!/bin/sh
# Runs the player-record fuzzer, already built in BUILD_DIR, for SECONDS seconds on a
# copy of the seed corpus (the copy grows; the committed seeds stay as they are).
# Exits non-zero when the fuzzer finds a crash; the crashing input is kept in
# BUILD_DIR/fuzz-artifacts/.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
build_dir=$1
seconds=$2
fuzzer="$build_dir/tests/fuzz/fuzz_player_record"
seeds="$(dirname "$0")/corpus"

if [ ! -x "$fuzzer" ]; then
    echo "$0: no fuzzer at $fuzzer (configure with -DZARNO_FUZZ=ON and build it)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$seeds"/* "$work"/
mkdir -p "$build_dir/fuzz-artifacts"

"$fuzzer" -max_total_time="$seconds" -max_len=64 \
    -artifact_prefix="$build_dir/fuzz-artifacts/" "$work"

#!/usr/bin/env bash
# The real start of a program: a path whose folder name holds a blank and a ';', and
# whose file name holds a quote, '$' and '*', runs that one program with no arguments;
# were the path read by a shell, the decoys would run instead. A path that cannot run
# answers failure and runs nothing.
source "$(dirname "$0")/lib.sh"
: "${START_PROGRAM:?path of the start_program helper}"

folder="$work/sys info;x"
mkdir -p "$folder" "$work/x"
tool="$folder/tool 'q' \$HOME*.sh"
tool_with_decoys "$tool" "$work/sys" "$work/x/tool"

(cd "$work" && "$START_PROGRAM" "$tool") || fail "the start answered failure"
expect_tool_ran_alone

rm "$work/marker"
chmod -x "$tool"
if (cd "$work" && "$START_PROGRAM" "$tool"); then fail "a file that cannot run answered success"; fi
(cd "$work" && "$START_PROGRAM" "$work/absent") && fail "a missing file answered success"
# Nothing is waited for here: the start answers once its attempt has failed, and the
# first start showed that it runs the one program and no shell.
[ ! -e "$work/marker" ] && [ ! -e "$work/decoy" ] || fail "something ran"
echo "ok"

#!/usr/bin/env bash
# A run-time error at start-up (a folder in the place of zarno1.dat) on a screen that
# offers 800 x 600: the error's line on the error output naming the file, its message
# box, the screen given back its own mode, a failed exit status, and no file written.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/ends_lib.sh"

screen_size() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }

start_display
xrandr --newmode 800x600_60 40.00 800 840 968 1056 600 601 605 628
xrandr --addmode screen 800x600_60
mkdir -p "$work/players/zarno1.dat"
(cd "$work/players" && exec "$ZARNO") >"$work/game.log" 2>&1 &
game_pid=$!

answer_box '^zarno$'
wait_for_game_status "$patience"
[ "$status" -ne 0 ] || fail "the program ended with status 0"
grep -qxF "zarno: zarno1.dat: Run-time error '75': Path/File access error" "$work/game.log" \
  || fail "no error line: $(cat "$work/game.log")"
[ "$(screen_size)" = "1024x768" ] || fail "the screen was left at $(screen_size)"
[ -d "$work/players/zarno1.dat" ] && [ "$(ls -A "$work/players")" = "zarno1.dat" ] || fail "files changed: $(ls -A "$work/players")"
echo "run-time error end-to-end: passed"

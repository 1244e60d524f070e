#!/usr/bin/env bash
# On a desktop set to 120 dots per inch the program refuses to run: only the
# large-fonts notice shows, and once it is answered the program ends without having
# created a player file.
. "$(dirname "$0")/lib.sh"

start_display
echo "Xft.dpi: 120" | xrdb -merge
mkdir "$work/empty"
(cd "$work/empty" && exec "$ZARNO") >"$work/game.log" 2>&1 &
game_pid=$!
notice=$(wait_for_window 'LARGE FONTS BEING USED' "large-fonts notice") || exit 1
[ "$(xdotool getwindowname "$notice")" = "               LARGE FONTS BEING USED !!!" ] \
  || fail "the notice's title: '$(xdotool getwindowname "$notice")'"
# The notice holds the start-up until it is answered, and the program ends then: were
# the main window to show at all, it would show now.
shown_window '^Current Player' >/dev/null && fail "the main window shows"
focus "$notice"
xdotool key Return
wait_for_end "$patience"
[ -z "$(ls -A "$work/empty")" ] || fail "the program left files: $(ls "$work/empty")"
echo "large fonts end-to-end: passed"

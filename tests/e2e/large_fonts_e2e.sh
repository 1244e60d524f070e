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
notice=$(timeout 20 xdotool search --sync --onlyvisible --name 'LARGE FONTS BEING USED' | head -n1) \
  || fail "no large-fonts notice"
[ "$(xdotool getwindowname "$notice")" = "               LARGE FONTS BEING USED !!!" ] \
  || fail "the notice's title: '$(xdotool getwindowname "$notice")'"
xdotool search --onlyvisible --name '^Current Player' >/dev/null && fail "the main window shows"
xdotool windowfocus --sync "$notice"
xdotool key Return
wait_for_end 10
[ -z "$(ls -A "$work/empty")" ] || fail "the program left files: $(ls "$work/empty")"
echo "large fonts end-to-end: passed"

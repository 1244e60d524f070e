#!/usr/bin/env bash
# The X server ends after two games, in the test build whose stops are known: the
# program saves the player all the same (the file holds the credits shown and books that
# balance) and ends by itself with a failed status, its own end run through without
# Xlib's fatal error on the way.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/ends_lib.sh"
: "${PICTURES:?folder of the generated pictures}"
ZARNO=${ZARNO_SCRIPTED:?the test build}
export ZARNO_TEST_STOPS="$two_losing_games"

start_display
mkdir "$work/players"
start_game "$work/players"
play_two_losing_games

kill "$xvfb_pid"
xvfb_pid=""
wait_for_game_status "$patience"
[ "$status" -ne 0 ] || fail "the program ended with status 0"
expect_player "$work/players/zarno1.dat" "2 18 0 2 20"
grep -q "The X11 connection broke" "$work/game.log" || fail "Qt did not report the broken connection: $(cat "$work/game.log")"
# Xlib's own end on a request over the broken connection reports an I/O error.
! grep -qE "I/O error|XIO|X connection to" "$work/game.log" || fail "Xlib ended the program on the way: $(cat "$work/game.log")"
echo "lost display end-to-end: passed"

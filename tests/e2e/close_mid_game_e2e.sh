#!/usr/bin/env bash
# The close box while a game runs, in the test build whose stops are known: three
# rockets on payline 1 win 20 at 1 credit, and the close request comes while the reels
# scroll. The program leaves there; the saved record holds the whole game, its win
# included, and its books balance. The player has wagered much and won nothing, so that
# the payout control lets the win stand.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/ends_lib.sh"
ZARNO=${ZARNO_SCRIPTED:?the test build}
export ZARNO_TEST_STOPS="4,16,3,2,2"

start_display
mkdir "$work/players"
# Bank 1000, nothing won, 100000 wagered, 101000 put in; speed 1, win counter off.
printf '\x00\x00\x00\x00\x00\x00\xe8\x03\x00\x00\x00\x00\x00\x00\xa0\x86\x01\x00\x88\x8a\x01\x00\x01\x00\x00\x00' \
  >"$work/players/zarno1.dat"
head -c 14 /dev/zero >>"$work/players/zarno1.dat"
expect_player "$work/players/zarno1.dat" "0 1000 0 100000 101000"
start_game "$work/players"
reel1() { capture "$work/now.png"; /usr/bin/convert "$work/now.png" -crop "90x270+59+$((menu + 72))" +repage "$1"; }
reel1 "$work/resting.png"
click_at 50 420  # BET 1
# The close request goes once the reels are seen to move.
reel1_moved() { reel1 "$work/moving.png"; ! same_pictures "$work/resting.png" "$work/moving.png"; }
wait_until "$patience" "the reels did not move" reel1_moved
"$CLOSE_WINDOW" "$window"
wait_for_game_status "$patience"
[ "$status" -eq 0 ] || fail "exit status $status"
expect_player "$work/players/zarno1.dat" "1 1019 20 100001 101000"
echo "close mid-game end-to-end: passed"

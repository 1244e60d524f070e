#!/usr/bin/env bash
# At the top of the credits, in the test build whose stops are known (a game that wins
# 10: two scatters on ten paylines at 1 credit). A game starts only where the bank can
# take the most one game pays (3,240,000): one credit above that bound PLAY and BET
# each show the limit notice, the reels and panels stay as they were and the file keeps
# its record; at the bound itself the game plays and its win is booked, the books
# balanced.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/ends_lib.sh"
ZARNO=${ZARNO_SCRIPTED:?the test build}
export ZARNO_TEST_STOPS="14,20,1,15,9"
bound=$(( 2147483647 - 3240000 ))

start_display

# Clicks at client point $1,$2 ($3 names the button) and answers the limit notice.
refused() {
  click_at "$1" "$2"
  answer_box '^ZARNO VORI$'
  wait_hidden '^ZARNO VORI$' "$3 answered"
}

mkdir "$work/above"
write_player "$work/above/zarno1.dat" 0 $(( bound + 1 )) 0 0 $(( bound + 1 ))
cp "$work/above/zarno1.dat" "$work/record-above"
start_game "$work/above"
cp "$screen" "$work/started.png"
refused 403 380 "PLAY 20"
refused 50 420 "BET 1"
# Nothing moved: the reels rest where they started and no payline's panel lit.
wait_for_settled "the main window did not settle after the notices"
same_pictures "$work/started.png" "$screen" || fail "the main window changed after the refused PLAY and BET"
"$CLOSE_WINDOW" "$window"
wait_for_game_status "$patience"
[ "$status" -eq 0 ] || fail "the program ended with status $status above the bound"
cmp -s "$work/record-above" "$work/above/zarno1.dat" || fail "the record changed: $(hex_of "$work/above/zarno1.dat")"

mkdir "$work/at"
write_player "$work/at/zarno1.dat" 0 "$bound" 0 0 "$bound"
start_game "$work/at"
press_play 227 "PLAY 10"
click_at 50 420 # BET 1
wait_for_reels 14 20 1 15 9
"$CLOSE_WINDOW" "$window"
wait_for_game_status "$patience"
[ "$status" -eq 0 ] || fail "the program ended with status $status at the bound"
# One game: 10 wagered, 10 won back into the bank.
expect_player "$work/at/zarno1.dat" "1 $bound 10 10 $bound"
echo "top of credits end-to-end: passed"

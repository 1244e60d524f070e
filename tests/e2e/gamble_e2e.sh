#!/usr/bin/env bash
# The gamble on the real window, in the test build whose draws are known: a game wins
# 10 (two scatters on ten paylines at one credit), DOUBLE UP, RED with the ball drawn
# to 3 (it rests on 4, red: 20 at risk), RED again with the ball on 14 (black: lost);
# then a second game wins 10, DOUBLE UP, BLACK with the ball on 2 (black: 20 at risk)
# and TAKE WIN. The panel and the ball are looked at on the screen, the books in the
# player file after closing.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/gamble_lib.sh"
ZARNO=${ZARNO_SCRIPTED:?the test build}
export ZARNO_TEST_STOPS="14,20,1,15,9;ball 3;ball 13;14,20,1,15,9;ball 1"

start_display
mkdir "$work/game"
start_game "$work/game"
coins_ten_lines_bet_one
wait_for_screen "the winning game did not offer DOUBLE UP" red_face_lit 583 400
panel_shown "$screen" && fail "the panel shows before DOUBLE UP"

double_up
wait_for_screen "DOUBLE UP did not open the panel" panel_shown
wait_for_settled "the opened panel did not settle"
balls_seen "$screen"
[ "$seen" = "no ball" ] || fail "$seen before RED or BLACK"
cp "$screen" "$work/open.png"

red_button # the ball rests on 4: red, won
wait_for_screen "RED did not end in a win with the ball on 4" won_on 4 "$work/open.png"
cp "$screen" "${E2E_SHOTS:-/tmp}/zarno-gamble-red.png" 2>/dev/null || true
panel_shown "$screen" || fail "the panel closed after a win"

red_button # the ball rests on 14: black, lost
wait_for_screen "the panel stayed open after a loss" not_shown
wait_for_screen "BET 1 did not come back after the loss" red_face_lit 50 420

click_at 50 420 # BET 1: the second game wins 10
wait_for_screen "the second winning game did not offer DOUBLE UP" red_face_lit 583 400
double_up
# The panel opens with the ball where the lost press left it, until RED or BLACK.
wait_for_screen "the panel did not open again with the ball on 14, where the loss left it" ball_alone_on 14
panel_shown "$screen" || fail "DOUBLE UP did not open the panel again"
wait_for_settled "the panel opened again did not settle"
cp "$screen" "$work/open.png"
black_button # the ball rests on 2: black, won
wait_for_screen "BLACK did not end in a win with the ball on 2" won_on 2 "$work/open.png"
cp "$screen" "${E2E_SHOTS:-/tmp}/zarno-gamble-black.png" 2>/dev/null || true
take_win
wait_for_screen "TAKE WIN left the panel open" not_shown

"$CLOSE_WINDOW" "$window"
wait_for_end "$patience"
# Two games of 10 wagered and 10 won each, 20 coins in; the first gamble lost its 10,
# the second gained 10 and paid 20 into the bank.
totals=$(player_totals "$work/game/zarno1.dat")
[ "$totals" = "2 20 30 20 20 " ] || fail "the player file holds games, bank, won, wagered, invested: $totals"
echo "gamble end-to-end: passed"

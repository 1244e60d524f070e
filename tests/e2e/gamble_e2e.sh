#!/usr/bin/env bash
# The gamble on the real window, in the test build whose draws are known: a game wins
# 10 (two scatters on ten paylines at one credit), DOUBLE UP, RED with the ball drawn
# to 3 (it rests on 4, red: 20 at risk), RED again with the ball on 14 (black: lost);
# then a second game wins 10, DOUBLE UP, BLACK with the ball on 2 (black: 20 at risk)
# and TAKE WIN. The panel and the ball are looked at on the screen, the books in the
# player file after closing.
. "$(dirname "$0")/lib.sh"
ZARNO=${ZARNO_SCRIPTED:?the test build}
export ZARNO_TEST_STOPS="14,20,1,15,9;ball 3;ball 13;14,20,1,15,9;ball 1"

# The panel's top-left corner in the client area, and its wheel's hub (pixels).
panel_x=184 panel_y=48
hub_x=$((panel_x + 117)) hub_y=$((panel_y + 119))
# A point of ball place N a little below and right of its centre, where a ball is deep
# orange and the wheel's gold frets are not.
ball_point() {
  local lefts=(103 135 163 179 185 176 159 138 104 72 48 29 24 33 49 75)
  local tops=(29 33 48 76 106 136 163 179 186 179 164 136 104 76 52 35)
  echo "$((panel_x + lefts[$1 - 1] + 14)) $((menu + panel_y + tops[$1 - 1] + 14))"
}
is_orange() { local r g b; IFS=, read -r r g b <<<"$(pixel "$1" $2)"; [ "$r" -gt 220 ] && [ "$g" -gt 100 ] && [ "$g" -lt 190 ] && [ "$b" -lt 50 ]; }
is_gold() { local r g b; IFS=, read -r r g b <<<"$(pixel "$1" "$2" "$3")"; [ "$r" -gt 170 ] && [ "$g" -gt 110 ] && [ "$b" -lt 120 ]; }
# The gold boss round the hub and four points of the gold rim: all gold only while the panel is shown.
panel_shown() {
  is_gold "$1" $((hub_x - 12)) $((menu + hub_y + 6)) || return 1
  for dx in -72 72; do
    for dy in -72 72; do
      is_gold "$1" $((hub_x + dx)) $((menu + hub_y + dy)) || return 1
    done
  done
}
# Waits until the ball rests on place $2 (a capture in $1), at most 10 seconds: it
# passes every place on its way, but stays for good only where it rests.
wait_for_ball() {
  for _ in $(seq 50); do
    sleep 0.2
    capture "$1"
    if is_orange "$1" "$(ball_point "$2")"; then
      sleep 0.5
      capture "$1"
      is_orange "$1" "$(ball_point "$2")" && return 0
    fi
  done
  fail "the ball did not come to rest on $2"
}
red_button() { click_at 235 324; }
black_button() { click_at 379 324; }
take_win() { click_at 307 324; }
double_up() { click_at 583 400; }

start_display
mkdir "$work/game"
start_game "$work/game"
coins_ten_lines_bet_one
sleep 2

capture "$work/before.png"
panel_shown "$work/before.png" && fail "the panel shows before DOUBLE UP"
double_up
sleep 0.5
capture "$work/open.png"
panel_shown "$work/open.png" || fail "DOUBLE UP did not open the panel"
for place in $(seq 16); do
  is_orange "$work/open.png" "$(ball_point "$place")" && fail "ball $place shows before RED or BLACK"
done

red_button
wait_for_ball "$work/red.png" 4
cp "$work/red.png" "${E2E_SHOTS:-/tmp}/zarno-gamble-red.png" 2>/dev/null || true
panel_shown "$work/red.png" || fail "the panel closed after a win"
for place in 2 6 8 12 14 16; do
  is_orange "$work/red.png" "$(ball_point "$place")" && fail "ball $place shows beside ball 4"
done

red_button # the ball rests on 14: black, lost
wait_for_ball "$work/lost.png" 14
sleep 2.5
capture "$work/closed.png"
panel_shown "$work/closed.png" && fail "the panel stayed open after a loss"

click_at 50 420 # BET 1: the second game wins 10
sleep 2
double_up
sleep 0.5
black_button
wait_for_ball "$work/black.png" 2
cp "$work/black.png" "${E2E_SHOTS:-/tmp}/zarno-gamble-black.png" 2>/dev/null || true
take_win
sleep 0.5
capture "$work/taken.png"
panel_shown "$work/taken.png" && fail "TAKE WIN left the panel open"

"$CLOSE_WINDOW" "$window"
wait_for_end 10
# Two games of 10 wagered and 10 won each, 20 coins in; the first gamble lost its 10,
# the second gained 10 and paid 20 into the bank.
totals=$(player_totals "$work/game/zarno1.dat")
[ "$totals" = "2 20 30 20 20 " ] || fail "the player file holds games, bank, won, wagered, invested: $totals"
echo "gamble end-to-end: passed"

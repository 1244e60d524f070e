#!/usr/bin/env bash
# A whole free-games feature on the real window, in the test build whose stops are
# known: three scatters on 20 paylines at 1 credit, then fifteen free games without a
# win. The feature runs to its end without a press: the buttons hide and return, the
# games left count down, and the player file holds the totals of one game.
. "$(dirname "$0")/lib.sh"
ZARNO=${ZARNO_SCRIPTED:?the test build}
games="1,15,1,9,8"
for _ in $(seq 15); do games="$games;2,3,2,2,2"; done
export ZARNO_TEST_STOPS="$games"

start_display
mkdir "$work/game"
# A player with 1000 credits, 100000 wagered and nothing won: the payout control lets
# the feature's scatters stand. Speed 1, win counter off.
printf '\x00\x00\x00\x00\x00\x00\xe8\x03\x00\x00\x00\x00\x00\x00\xa0\x86\x01\x00\xe8\x03\x00\x00\x01\x00\x00\x00' \
  >"$work/game/zarno1.dat"
head -c 14 /dev/zero >>"$work/game/zarno1.dat"
start_game "$work/game"
click_at 403 380 # PLAY 20
sleep 0.3
click_at 50 420  # BET 1

# The BET 1 button's face is a red plate; during the feature the steel deck shows there.
is_red() { IFS=, read -r r g b <<<"$(pixel "$1" 50 $((menu + 420)))"; [ "$r" -gt 150 ] && [ "$g" -lt 80 ]; }
sleep 6
capture "$work/during.png"
cp "$work/during.png" "${E2E_SHOTS:-/tmp}/zarno-free-games.png" 2>/dev/null || true
is_red "$work/during.png" && fail "the BET buttons still show during the feature"

for _ in $(seq 120); do
  sleep 1
  capture "$work/now.png"
  is_red "$work/now.png" && break
done
is_red "$work/now.png" || fail "the feature did not end"
cp "$work/now.png" "${E2E_SHOTS:-/tmp}/zarno-free-games-end.png" 2>/dev/null || true

"$CLOSE_WINDOW" "$window"
wait_for_end 10
# The feature books as one game: the stake once, the total once.
totals=$(player_totals "$work/game/zarno1.dat")
[ "$totals" = "1 1080 100 100020 1000 " ] || fail "the player file holds games, bank, won, wagered, invested: $totals"
echo "free games end-to-end: passed"

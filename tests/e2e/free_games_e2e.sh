#!/usr/bin/env bash
# A whole free-games feature on the real window, in the test build whose stops are
# known: three scatters on 20 paylines at 1 credit, then fifteen free games without a
# win. The feature runs to its end without a press: the buttons hide and return, the
# games left count down, and the player file holds the totals of one game.
. "$(dirname "$0")/lib.sh"
ZARNO=${ZARNO_SCRIPTED:?the test build}
export ZARNO_TEST_STOPS="$(feature_stops)"

start_display
mkdir "$work/game"
# A player with 1000 credits, 100000 wagered and nothing won: the payout control lets
# the feature's scatters stand. Speed 1, win counter off.
write_player "$work/game/zarno1.dat" 0 1000 0 100000 1000
start_game "$work/game"
press_play 403 "PLAY 20"
click_at 50 420 # BET 1

# During the feature the BET and PLAY buttons are hidden (deck_shows).
wait_for_screen "the BET buttons did not hide for the feature" deck_shows
cp "$screen" "${E2E_SHOTS:-/tmp}/zarno-free-games.png" 2>/dev/null || true
# Fifteen games with their scrolls and pauses: the longest wait of the tests.
wait_until $((patience * 5)) "the feature did not end with BET 1 back" on_screen red_face_lit 50 420
cp "$screen" "${E2E_SHOTS:-/tmp}/zarno-free-games-end.png" 2>/dev/null || true

"$CLOSE_WINDOW" "$window"
wait_for_end "$patience"
# The feature books as one game: the stake once, the total once.
totals=$(player_totals "$work/game/zarno1.dat")
[ "$totals" = "1 1080 100 100020 1000 " ] || fail "the player file holds games, bank, won, wagered, invested: $totals"
echo "free games end-to-end: passed"

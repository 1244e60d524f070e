#!/usr/bin/env bash
# A whole game on the real window: COINS, then BET 1 on one line, in the test build
# whose stops are known (a game without a win). The CREDIT display falls by the stake,
# LAST BET shows 1, the five strips come to rest on whole cells of their strip pictures
# at the game's stops, and the player file written at exit holds the game's totals.
. "$(dirname "$0")/lib.sh"
: "${PICTURES:?folder of the generated pictures}"
ZARNO=${ZARNO_SCRIPTED:?the test build}
stops=(2 3 2 2 2)
export ZARNO_TEST_STOPS="$(IFS=,; echo "${stops[*]}")"

start_display
mkdir "$work/game"
start_game "$work/game"
coins_in
click_at 50 420  # BET 1
wait_for_reels "${stops[@]}"

shot="$screen"
cp "$shot" "${E2E_SHOTS:-/tmp}/zarno-game.png" 2>/dev/null || true
# CREDIT shows 19: two figures.
read -r left right <<<"$(yellow_extent "$shot" 80 $((menu + 25)) 130 27)"
[ $(( right - left + 1 )) -ge 13 ] && [ $(( right - left + 1 )) -le 24 ] || fail "CREDIT is $(( right - left + 1 )) pixels wide, not two figures"
# LAST BET shows 1: one narrow figure in the middle of its display.
read -r left right <<<"$(yellow_extent "$shot" 467 $((menu + 25)) 104 27)"
[ $(( right - left + 1 )) -le 11 ] || fail "LAST BET is $(( right - left + 1 )) pixels wide"

"$CLOSE_WINDOW" "$window"
wait_for_end "$patience"
# One game, 19 credits left, nothing won, 1 wagered, 20 put in.
totals=$(player_totals "$work/game/zarno1.dat")
[ "$totals" = "1 19 0 1 20 " ] || fail "the player file holds games, bank, won, wagered, invested: $totals"
echo "game end-to-end: passed"

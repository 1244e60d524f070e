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
click_at 492 380 # COINS
sleep 0.5
click_at 50 420  # BET 1
sleep 5          # the whole scroll at the fastest speed takes about two seconds

shot="$work/after.png"
capture "$shot"
cp "$shot" "${E2E_SHOTS:-/tmp}/zarno-game.png" 2>/dev/null || true
# CREDIT shows 19: two figures.
read -r left right <<<"$(yellow_extent "$shot" 80 $((menu + 25)) 130 27)"
[ $(( right - left + 1 )) -ge 13 ] && [ $(( right - left + 1 )) -le 24 ] || fail "CREDIT is $(( right - left + 1 )) pixels wide, not two figures"
# LAST BET shows 1: one narrow figure in the middle of its display.
read -r left right <<<"$(yellow_extent "$shot" 467 $((menu + 25)) 104 27)"
[ $(( right - left + 1 )) -le 11 ] || fail "LAST BET is $(( right - left + 1 )) pixels wide"

# Each reel window shows exactly three whole cells of its strip picture from its stop.
lefts=(59 167 275 383 491)
for reel in 1 2 3 4 5; do
  stop=${stops[reel-1]}
  /usr/bin/convert "$shot" -crop "90x270+${lefts[reel-1]}+$((menu + 72))" +repage "$work/window$reel.png"
  /usr/bin/convert "$PICTURES/reel$reel.png" -crop "90x270+0+$((90 * stop))" +repage "$work/cells.png"
  differing=$(compare -metric AE "$work/window$reel.png" "$work/cells.png" null: 2>&1 || true)
  [ "${differing%% *}" = "0" ] || fail "reel $reel does not rest on cells $stop to $((stop + 2)): $differing pixels differ"
done

"$CLOSE_WINDOW" "$window"
wait_for_end 10
# One game, 19 credits left, nothing won, 1 wagered, 20 put in.
totals=$(player_totals "$work/game/zarno1.dat")
[ "$totals" = "1 19 0 1 20 " ] || fail "the player file holds games, bank, won, wagered, invested: $totals"
echo "game end-to-end: passed"

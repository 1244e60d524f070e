#!/usr/bin/env bash
# SIGTERM (the session ending, `kill`), SIGHUP (the terminal closed) and SIGINT (Ctrl+C)
# after two games, in the test build whose stops are known: the program leaves as by its
# exit item, and the player file holds the credits shown and books that balance. Then
# SIGTERM at a run-time error during start-up, after its display-mode change.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/ends_lib.sh"
: "${PICTURES:?folder of the generated pictures}"
export ZARNO_TEST_STOPS="$two_losing_games"
# A shell starts its background jobs with SIGINT ignored, and the program keeps a signal
# ignored as it found it (nohup): the game is started as from a terminal.
printf '#!/bin/sh\nexec env --default-signal=HUP,INT,TERM "%s"\n' "${ZARNO_SCRIPTED:?the test build}" >"$work/zarno"
chmod +x "$work/zarno"
ZARNO="$work/zarno"

start_display
for signal in TERM HUP INT; do
  mkdir "$work/$signal"
  start_game "$work/$signal"
  play_two_losing_games
  # CREDIT shows 18: two figures.
  capture "$work/shown.png"
  read -r left right <<<"$(yellow_extent "$work/shown.png" 80 $((menu + 25)) 130 27)"
  [ $(( right - left + 1 )) -ge 13 ] && [ $(( right - left + 1 )) -le 24 ] || fail "CREDIT does not show two figures"

  kill -s "$signal" "$game_pid"
  wait_for_game_status "$patience"
  [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status"
  expect_player "$work/$signal/zarno1.dat" "2 18 0 2 20"
  echo "SIG$signal: left with the player saved"
done

# A stop signal once start-up has changed the display mode and before the window holds
# its player: the screen offers 800 x 600, so start-up switches to it, and a folder in the
# place of zarno1.dat stops the load with a run-time error. Once the error's line is out,
# what comes next is its box, which waits for an answer; the signal ends the program at
# once with the error's status, as the error's own end would: nothing written, the
# screen given its own mode back.
offer_800_by_600
start_with_unreadable_player "$work/error"
wait_until "$patience" "no run-time error at the load" grep -q "Run-time error" "$work/game.log"
kill -s TERM "$game_pid"
wait_for_game_status "$patience"
expect_load_error_end "$work/error" "SIGTERM at the run-time error's box"
echo "SIGTERM at start-up's run-time error: ended as the error ends"
echo "signals end-to-end: passed"

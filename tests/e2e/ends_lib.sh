# Steps of the end-to-end tests of the program's ends (signals, a lost display, a second
# copy, a run-time error), over those of lib.sh, which is sourced first.

# Waits at most $2 seconds for the program $1 (a background job of this script) to end,
# and sets $status to its exit status.
wait_for_status() { wait_until "$2" "the program did not end" ended_with_status "$1"; }

# Waits at most $1 seconds for the game started by start_game to end; sets $status.
wait_for_game_status() {
  wait_for_status "$game_pid" "$1"
  game_pid=""
}

# The stops of two games at 1 credit on one line that win nothing, for ZARNO_TEST_STOPS.
two_losing_games="2,3,2,2,2;3,4,3,3,3"

# COINS, then the two games of $two_losing_games, each to its end: 18 credits left.
play_two_losing_games() {
  click_at 492 380 # COINS
  click_at 50 420  # BET 1
  wait_for_reels 2 3 2 2 2
  click_at 50 420
  wait_for_reels 3 4 3 3 3
}

# Fails unless player file $1 holds games, bank, won, wagered, invested as in $2, and its
# books balance: bank - invested = won - wagered.
expect_player() {
  local games bank won wagered invested
  [ "$(stat -c %s "$1")" -ge 26 ] || fail "the player file holds no record"
  read -r games bank won wagered invested <<<"$(player_totals "$1")"
  [ "$games $bank $won $wagered $invested" = "$2" ] \
    || fail "the player file holds games, bank, won, wagered, invested: $games $bank $won $wagered $invested"
  [ $(( bank - invested )) -eq $(( won - wagered )) ] || fail "the books do not balance"
}

# Waits for a message box titled $1 and answers it with Enter.
answer_box() {
  local box
  box=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1) || fail "no box titled $1"
  xdotool windowfocus --sync "$box"
  xdotool key Return
}

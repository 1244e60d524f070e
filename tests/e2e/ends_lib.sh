# Steps of the end-to-end tests of the program's ends (signals, a lost display, a second
# copy, a run-time error), over those of lib.sh, which is sourced first.

# Waits at most $2 seconds for the program $1 (a background job of this script) to end,
# and sets $status to its exit status.
wait_for_status() {
  for _ in $(seq $(( $2 * 10 ))); do
    if ! kill -0 "$1" 2>/dev/null; then
      status=0
      wait "$1" || status=$?
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end within $2 seconds"
}

# Waits at most $1 seconds for the game started by start_game to end; sets $status.
wait_for_game_status() {
  wait_for_status "$game_pid" "$1"
  game_pid=""
}

# True when the five reel windows of capture $1 rest on the cells of stops $2 to $6.
reels_rest_at() {
  local shot=$1 lefts=(59 167 275 383 491) reel stop differing
  shift
  for reel in 1 2 3 4 5; do
    stop=${!reel}
    /usr/bin/convert "$shot" -crop "90x270+${lefts[reel-1]}+$((menu + 72))" +repage "$work/window.png"
    /usr/bin/convert "$PICTURES/reel$reel.png" -crop "90x270+0+$((90 * stop))" +repage "$work/cells.png"
    differing=$(compare -metric AE "$work/window.png" "$work/cells.png" null: 2>&1 || true)
    [ "${differing%% *}" = "0" ] || return 1
  done
}

# Waits at most 30 seconds for the reels to come to rest on stops $1 to $5.
wait_for_reels() {
  for _ in $(seq 100); do
    capture "$work/reels.png"
    reels_rest_at "$work/reels.png" "$@" && return 0
    sleep 0.2
  done
  fail "the reels did not come to rest on stops $*"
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

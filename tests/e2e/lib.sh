# Shared steps of the end-to-end tests: a virtual display of their own, the real
# program started in a folder of its own, its window found, captured and closed.
set -euo pipefail

: "${ZARNO:?path of the zarno program}"
: "${CLOSE_WINDOW:?path of the close_window helper}"

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display number and exports DISPLAY.
start_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Starts the game in folder $1; sets $window to its main window's id and $menu to the
# height of its menu bar, above the client area where the controls are.
start_game() {
  (cd "$1" && exec "$ZARNO") >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Current Player' | head -n1) \
    || fail "the main window did not show"
  # The first paint has reached the screen once two captures in a row agree.
  capture "$work/started.png"
  for _ in $(seq 25); do
    sleep 0.2
    capture "$work/again.png"
    [ "$(compare -metric AE "$work/started.png" "$work/again.png" null: 2>&1 || true)" = "0" ] && break
    mv "$work/again.png" "$work/started.png"
  done
  menu=$(( $(identify -format '%h' "$work/started.png") - 445 ))
}

capture() { import -window "$window" "$1"; }

# Waits until no shown window has a name matching $1; $2 says after what.
wait_hidden() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null || return 0
    sleep 0.1
  done
  fail "a window named $1 is still shown ($2)"
}

# Chooses "Options" on the main window's menu bar; sets $options to the options window.
open_options() {
  xdotool mousemove --window "$window" 230 $(( menu / 2 )) click 1
  options=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zarno Options$' | head -n1) \
    || fail "no options window"
}

# Waits for the options window's notice, titled "VORI ZARNO", and answers it with Enter.
answer_notice() {
  local notice
  notice=$(timeout 10 xdotool search --sync --onlyvisible --name '^VORI ZARNO$' | head -n1) || fail "no notice ($1)"
  xdotool windowfocus --sync "$notice"
  xdotool key Return
  wait_hidden '^VORI ZARNO$' "$1"
}

# Clicks at a point of the client area, in pixels.
click_at() { xdotool mousemove --window "$window" "$1" $(( menu + $2 )) click 1; }

# Coins in, ten lines played, and a game at 1 credit a line started.
coins_ten_lines_bet_one() {
  click_at 492 380 # COINS
  sleep 0.3
  click_at 227 380 # PLAY 10
  sleep 0.3
  click_at 50 420  # BET 1
}

# The colour of one pixel as "r,g,b".
pixel() {
  /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# True when the pixel is black but for the picture's compression noise.
dark() {
  local r g b
  IFS=, read -r r g b <<<"$(pixel "$1" "$2" "$3")"
  [ "$r" -lt 40 ] && [ "$g" -lt 40 ] && [ "$b" -lt 40 ]
}

# How many pixels of the rectangle x,y,w,h are about display yellow (bright red and
# green, little blue).
yellow_pixels() {
  /usr/bin/convert "$1" -crop "$4x$5+$2+$3" +repage -fx 'r>0.75 && g>0.75 && b<0.35 ? 1 : 0' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The leftmost and rightmost column holding display yellow in the rectangle, "l r".
yellow_extent() {
  /usr/bin/convert "$1" -crop "$4x$5+$2+$3" +repage -fx 'r>0.75 && g>0.75 && b<0.35 ? 1 : 0' \
    -trim -format '%[fx:page.x] %[fx:page.x+w-1]' info:
}

# Waits for the game to end by itself, at most $1 seconds.
wait_for_end() {
  for _ in $(seq $(( $1 * 10 ))); do
    kill -0 "$game_pid" 2>/dev/null || { game_pid=""; return 0; }
    sleep 0.1
  done
  fail "the game did not end"
}

# A 40-byte player record as hex, one byte after another.
hex_of() { od -An -v -tx1 "$1" | tr -d ' \n'; }

# The five totals of a player file whose name is empty: games played, bank, total won,
# total wagered and total invested, as decimal numbers on one line.
player_totals() {
  local record field h
  record=$(hex_of "$1")
  for field in 0 1 2 3 4; do
    h=${record:$((4 + 8 * field)):8}
    printf '%d ' "$(( 16#${h:6:2}${h:4:2}${h:2:2}${h:0:2} ))"
  done
}

# Writes a program at $1 that leaves the number of its arguments in $work/marker, and at
# each further path a decoy that leaves $work/decoy: what would run were the first path
# read by a shell.
tool_with_decoys() {
  printf '#!/bin/sh\necho "$#" > "%s/marker"\n' "$work" >"$1"
  chmod +x "$1"
  shift
  for decoy in "$@"; do
    printf '#!/bin/sh\ntouch "%s/decoy"\n' "$work" >"$decoy"
    chmod +x "$decoy"
  done
}

# Waits for the program that tool_with_decoys wrote to run, and checks that it ran
# alone and without arguments.
expect_tool_ran_alone() {
  for _ in $(seq 100); do
    [ -s "$work/marker" ] && break
    sleep 0.1
  done
  [ -s "$work/marker" ] || fail "the program did not run"
  [ "$(cat "$work/marker")" = "0" ] || fail "the program got arguments: $(cat "$work/marker")"
  [ ! -e "$work/decoy" ] || fail "a part of the path ran as a program"
}

# Clicks COINS on the main window, closes it, and checks that slot 1's file in folder
# $1 holds that one click: a bank of 20, all of it put in.
one_coins_then_close() {
  local games bank won wagered invested
  click_at 491 398
  "$CLOSE_WINDOW" "$window"
  wait_for_end 10
  read -r games bank won wagered invested <<<"$(player_totals "$1/zarno1.dat")"
  [ "$bank $invested" = "20 20" ] || fail "bank $bank, invested $invested after one COINS"
}

# Shared steps of the end-to-end tests: a virtual display of their own, the real
# program started in a folder of its own, its window found, captured and closed.
#
# Every step waits for what it checks (a window, a pixel, a caption, a file, a process's
# end) through wait_until, with a generous timeout: a loaded machine makes a test slower,
# never red. No fixed sleep stands for something having happened.
set -euo pipefail

: "${ZARNO:?path of the zarno program}"
: "${CLOSE_WINDOW:?path of the close_window helper}"

work=$(mktemp -d)
# The latest capture taken by the waits on the screen below.
screen="$work/screen.png"
xvfb_pid=""
game_pid=""
clicker=""
cleanup() {
  [ -n "$clicker" ] && kill "$clicker" 2>/dev/null || true
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Ends the test with a message, and with what helps to read it: whether the game still
# runs and what it printed.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null; then
    echo "(the game is no longer running)" >&2
  fi
  if [ -s "$work/game.log" ]; then
    echo "the game's output:" >&2
    tail -n 20 "$work/game.log" >&2
  fi
  exit 1
}

# How long the waits below give, in seconds: many times what the step takes on an idle
# machine, so that only a fault runs them out.
patience=60

# Runs "$@" until it succeeds, a tenth of a second apart; once $1 seconds have passed
# without success, fails with the message $2. The command runs in this shell, as the
# condition of an if (so errexit is off inside it: a function must return its failure
# itself); it may set $seen to what it last saw, which the failure then reports.
wait_until() {
  local seconds=$1 message=$2
  shift 2
  local deadline=$(( ${EPOCHREALTIME//[!0-9]/} + seconds * 1000000 ))
  seen=""
  until "$@"; do
    (( ${EPOCHREALTIME//[!0-9]/} < deadline )) || fail "$message, after $seconds s${seen:+ (last seen: $seen)}"
    sleep 0.1
  done
}

# Starts Xvfb on a free display number and exports DISPLAY.
start_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  wait_until "$patience" "Xvfb did not start" test -s "$work/display"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# The id of the first shown window whose name matches $1; fails when none shows.
shown_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep .; }

# Waits for a shown window whose name matches $1 and prints its id; $2 names it in the
# failure. Used as id=$(wait_for_window ...) || exit 1.
wait_for_window() { wait_until "$patience" "no $2 showed" shown_window "$1"; }

# Waits until no shown window has a name matching $1; $2 says after what.
wait_hidden() { wait_until "$patience" "a window named $1 is still shown ($2)" not shown_window "$1"; }

# True when "$@" fails; what it prints is dropped.
not() { ! "$@" >/dev/null; }

# Starts the game in folder $1; sets $window to its main window's id and $menu to the
# height of its menu bar, above the client area where the controls are. The command
# after $1, when given, runs the program (as another user, in another environment).
start_game() {
  (cd "$1" && exec "${@:2}" "$ZARNO") >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(wait_for_window '^Current Player' "main window") || exit 1
  capture "$screen"
  menu=$(( $(identify -format '%h' "$screen") - 445 ))
  # The first paint has reached the screen once payline 1's cyan number panel shows and
  # two captures in a row agree.
  wait_for_screen "payline 1's panel did not show on the main window" shows_colour 7 212 "0,255,255"
  wait_for_settled "the main window's first paint did not settle"
}

# Captures window $2 (the main window when not given) into picture $1. A capture of a
# window that has gone can hang: it gets a time limit.
capture() {
  timeout "$patience" import -window "${2:-$window}" "$1" || fail "no capture of window ${2:-$window}"
}

# Captures the main window into $screen and runs "$@" with that picture added as its
# first argument: the condition of wait_for_screen.
on_screen() {
  capture "$screen"
  "$1" "$screen" "${@:2}"
}

# Waits until "$@" holds for a capture of the main window, left in $screen; $1 is the
# message of the failure.
wait_for_screen() {
  local message=$1
  shift
  wait_until "$patience" "$message" on_screen "$@"
}

# True when pictures $1 and $2 are the same, pixel for pixel (Xvfb's captures are exact).
same_pictures() {
  local differing
  differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  [ "${differing%% *}" = "0" ]
}

# True when this capture of window $1 agrees with the one before it; keeps it in $screen.
unchanged_since_last() {
  capture "$screen" "$1"
  if [ -e "$work/last.png" ] && same_pictures "$work/last.png" "$screen"; then
    return 0
  fi
  cp "$screen" "$work/last.png"
  return 1
}

# Waits until two captures in a row of window $2 (the main window when not given) agree,
# so that what the program drew has reached the screen and nothing moves; the capture
# is left in $screen. $1 is the message of the failure.
wait_for_settled() {
  rm -f "$work/last.png"
  wait_until "$patience" "$1" unchanged_since_last "${2:-$window}"
}

# True when the pixel x,y of the client area ($2, $3) of capture $1 has the colour $4,
# given as "r,g,b".
shows_colour() {
  seen=$(pixel "$1" "$2" $((menu + $3)))
  [ "$seen" = "$4" ]
}

# True when a red button face is drawn at full strength at client point $2,$3 of capture
# $1: the button is enabled (a disabled one fades into grey, a hidden one shows the deck).
red_face_lit() {
  local r g b
  seen=$(pixel "$1" "$2" $((menu + $3)))
  IFS=, read -r r g b <<<"$seen"
  [ "$r" -gt 150 ] && [ "$g" -lt 80 ]
}

# Focuses window $1, as a click would, before keys are typed into it.
focus() { timeout "$patience" xdotool windowfocus --sync "$1" || fail "window $1 did not take the focus"; }

# True when window $1's name is $2.
named() {
  seen=$(xdotool getwindowname "$1")
  [ "$seen" = "$2" ]
}

# Chooses "Options" on the main window's menu bar; sets $options to the options window.
open_options() {
  xdotool mousemove --window "$window" 230 $(( menu / 2 )) click 1
  options=$(wait_for_window '^Zarno Options$' "options window") || exit 1
}

# Clicks in the options window's client area: slot $1's button (1 to 6), the name box,
# and O.K.
options_slot() { xdotool mousemove --window "$options" 57 $(( 74 + 24 * $1 )) click 1; }
options_name_box() { xdotool mousemove --window "$options" 160 28 click 1; }
options_ok() { xdotool mousemove --window "$options" 464 268 click 1; }

# Waits for the options window's notice, titled "VORI ZARNO", and answers it with Enter.
answer_notice() {
  local notice
  notice=$(wait_for_window '^VORI ZARNO$' "notice ($1)") || exit 1
  focus "$notice"
  xdotool key Return
  wait_hidden '^VORI ZARNO$' "$1"
}

# Clicks at a point of the client area, in pixels.
click_at() { xdotool mousemove --window "$window" "$1" $(( menu + $2 )) click 1; }

# Clicks at client point $1,$2 again and again, 1 ms apart as an auto-clicker does, in
# bursts from the background until stop_clicking; $work/clicked shows once a whole burst
# has been sent. A burst is an input pattern, not a wait.
start_clicking() {
  rm -f "$work/stop-clicking" "$work/clicked"
  while [ ! -e "$work/stop-clicking" ] \
    && xdotool mousemove --window "$window" "$1" $(( menu + $2 )) click --repeat 100 --delay 1 1; do
    touch "$work/clicked"
  done &
  clicker=$!
}

# Ends the clicks of start_clicking once the burst under way has been sent.
stop_clicking() {
  touch "$work/stop-clicking"
  wait "$clicker"
  clicker=""
}

# COINS, and the credit it gives on the CREDIT display.
coins_in() {
  capture "$work/before-coins.png"
  click_at 492 380
  wait_for_screen "COINS left the CREDIT display as it was" differs_from "$work/before-coins.png" 80 25 130 27
}

# Presses the PLAY button at client x $1 ($2 names it) and waits for the number panels
# of the lines it plays, so that a click gone astray is named.
press_play() {
  capture "$work/before-lines.png"
  click_at "$1" 380
  wait_for_screen "$2 left the number panels as they were" differs_from "$work/before-lines.png" 0 50 25 300
}

# Coins in, ten lines played, and a game at 1 credit a line started.
coins_ten_lines_bet_one() {
  coins_in
  press_play 227 "PLAY 10"
  click_at 50 420 # BET 1
}

# True when the rectangle x,y,w,h of the client area ($3 to $6) differs between captures
# $1 and $2.
differs_from() {
  local area="$5x$6+$3+$((menu + $4))"
  ! same_pictures "$1[$area]" "$2[$area]"
}

# The colours of pixels of picture $1, given as x y pairs after it, one "r,g,b" a line:
# one look at the picture for them all, which keeps the waits' polls short.
pixels() {
  local picture=$1 format=""
  shift
  while [ $# -gt 0 ]; do
    format+="%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]\n"
    shift 2
  done
  /usr/bin/convert "$picture" -format "$format" info:
}

# The colour of one pixel as "r,g,b".
pixel() { pixels "$1" "$2" "$3"; }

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

# True when capture $1 shows the steel deck where BET 1's red plate is: during a
# free-games feature the BET and PLAY buttons are hidden (a disabled button, as in the
# game that starts the feature, shows its plate faded instead).
deck_shows() {
  local r g b
  seen=$(pixel "$1" 50 $((menu + 420)))
  IFS=, read -r r g b <<<"$seen"
  [ "$r" -gt 170 ] && [ "$g" -gt 170 ] && [ "$b" -gt 170 ]
}

# True when each reel window of capture $1 shows three whole cells of its strip picture
# from stops $2 to $6: the reels have come to rest where the game stopped them.
reels_rest_at() {
  local shot=$1 lefts=(59 167 275 383 491) reel
  shift
  for reel in 1 2 3 4 5; do
    /usr/bin/convert "$PICTURES/reel$reel.png" -crop "90x270+0+$((90 * ${!reel}))" +repage "$work/cells.png"
    same_pictures "$shot[90x270+${lefts[reel-1]}+$((menu + 72))]" "$work/cells.png" \
      || { seen="reel $reel elsewhere"; return 1; }
  done
}

# Waits for the reels to come to rest on stops $1 to $5; the capture is left in $screen.
wait_for_reels() { wait_for_screen "the reels did not come to rest on stops $*" reels_rest_at "$@"; }

# True once background job $1 of this script has ended; sets $status to its exit status.
ended_with_status() {
  kill -0 "$1" 2>/dev/null && return 1
  status=0
  wait "$1" || status=$?
}

# True once the game's process has ended; then forgets it.
game_ended() {
  kill -0 "$game_pid" 2>/dev/null && return 1
  game_pid=""
}

# Waits for the game to end by itself, at most $1 seconds.
wait_for_end() { wait_until "$1" "the game did not end" game_ended; }

# A 40-byte player record as hex, one byte after another.
hex_of() { od -An -v -tx1 "$1" | tr -d ' \n'; }

# The five totals of a player file: games played, bank, total won, total wagered and
# total invested, as decimal numbers on one line.
player_totals() {
  local record field h start=4
  record=$(hex_of "$1")
  # A name comes first: its tag 8, its length (at most 12) and its characters.
  [ "${record:0:4}" = "0800" ] && start=$(( 8 + 2 * 16#${record:4:2} ))
  for field in 0 1 2 3 4; do
    h=${record:$((start + 8 * field)):8}
    printf '%d ' "$(( 16#${h:6:2}${h:4:2}${h:2:2}${h:0:2} ))"
  done
}

# The test build's stops for a free-games feature on 20 paylines at 1 credit: three
# scatters paying 100, then fifteen free games without a win.
feature_stops() {
  local games="1,15,1,9,8"
  for _ in $(seq 15); do games="$games;2,3,2,2,2"; done
  echo "$games"
}

# Writes player file $1: a 40-byte record with the five totals $2 to $6 (games played,
# bank, total won, total wagered, total invested), speed 1, win counter off, and the name
# $7 (at most 12 letters) or none.
write_player() {
  local file=$1 name=${7:-} total byte bytes='\x00\x00' rest=14
  if [ -n "$name" ]; then
    bytes=$(printf '\\x08\\x00\\x%02x\\x00%s' "${#name}" "$name")
    rest=$(( 12 - ${#name} ))
  fi
  for total in "${@:2:5}"; do
    for byte in 0 1 2 3; do
      bytes+=$(printf '\\x%02x' $(( (total >> (8 * byte)) & 255 )))
    done
  done
  bytes+='\x01\x00\x00\x00'
  { printf "$bytes"; head -c "$rest" /dev/zero; } >"$file"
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
# alone and without arguments. A decoy would have run in its place, so none can still
# be on its way once the program has run.
expect_tool_ran_alone() {
  wait_until "$patience" "the program did not run" test -s "$work/marker"
  [ "$(cat "$work/marker")" = "0" ] || fail "the program got arguments: $(cat "$work/marker")"
  [ ! -e "$work/decoy" ] || fail "a part of the path ran as a program"
}

# Clicks COINS on the main window, closes it, and checks that slot 1's file in folder
# $1 holds that one click: a bank of 20, all of it put in.
one_coins_then_close() {
  local games bank won wagered invested
  click_at 491 398
  "$CLOSE_WINDOW" "$window"
  wait_for_end "$patience"
  read -r games bank won wagered invested <<<"$(player_totals "$1/zarno1.dat")"
  [ "$bank $invested" = "20 20" ] || fail "bank $bank, invested $invested after one COINS"
}

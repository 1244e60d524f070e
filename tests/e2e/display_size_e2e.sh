#!/usr/bin/env bash
# The display modes on the real program: on a screen that offers 800 x 600 and 640 x 480
# the start switches to 800 x 600, the options window's "640 X 480  Large" to 640 x 480
# with the main window at the top-left corner, and the exit brings back the mode in
# force before the start.
. "$(dirname "$0")/lib.sh"

screen_size() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }

screen_is() {
  seen=$(screen_size)
  [ "$seen" = "$1" ]
}
# Waits for the screen to reach size $1; $2 says after what.
wait_for_size() { wait_until "$patience" "the screen did not become $1 ($2)" screen_is "$1"; }

start_display
xrandr --newmode 800x600_60 40.00 800 840 968 1056 600 601 605 628
xrandr --addmode screen 800x600_60
xrandr --newmode 640x480_60 25.18 640 656 752 800 480 490 492 525
xrandr --addmode screen 640x480_60
[ "$(screen_size)" = "1024x768" ] || fail "Xvfb started at $(screen_size)"

mkdir "$work/sizes"
start_game "$work/sizes"
wait_for_size 800x600 "start-up"

open_options
answer_notice "opening"
# "640 X 480  Large": Frame1 at 456,16 in the frame at 0,8; the option at 8,41 in Frame1.
xdotool mousemove --window "$options" 519 75 click 1
wait_for_size 640x480 "640 X 480  Large"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] || fail "the main window is at $X,$Y"

# "O.K. Close Options".
options_ok
wait_hidden '^Zarno Options$' "O.K."
"$CLOSE_WINDOW" "$window"
wait_for_end "$patience"
wait_for_size 1024x768 "exit"
echo "display size end-to-end: passed"

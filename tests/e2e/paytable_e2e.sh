#!/usr/bin/env bash
# The pay-table window on the real program: "&Paytable" opens "PAYTABLE" with the pay
# schedule stretched to 541 x 457 pixels at its client origin and the window's
# background to its right; the main window takes no close request behind it; the button
# "close  paytable" closes it and the main window takes clicks again.
. "$(dirname "$0")/lib.sh"
: "${PICTURES:?folder of the generated pictures}"

start_display
mkdir "$work/players"
start_game "$work/players"

xdotool mousemove --window "$window" 166 $(( menu / 2 )) click 1
pays=$(wait_for_window '^PAYTABLE$' "PAYTABLE window") || exit 1
# The picture stretched to 541 x 457 against the window's top-left corner, the button
# on it blacked out in both (the picture at its own size, or moved by a few pixels,
# differs by about 0.25).
button="rectangle 260,92 380,124"
/usr/bin/convert "$PICTURES/pay_schedule.jpg" -resize '541x457!' -fill black -draw "$button" "$work/expected.png"
picture_shown() {
  capture "$work/pays.png" "$pays"
  /usr/bin/convert "$work/pays.png" -crop 541x457+0+0 +repage -fill black -draw "$button" "$work/shown.png"
  local difference
  difference=$( (compare -metric RMSE "$work/shown.png" "$work/expected.png" null: 2>&1 || true) | sed 's/.*(\(.*\))/\1/')
  seen="a difference of $difference"
  awk -v d="$difference" 'BEGIN { exit !(d < 0.06) }'
}
wait_until "$patience" "the pay schedule did not show stretched at the window's corner" picture_shown
if [ -n "${E2E_SHOTS:-}" ]; then cp "$work/pays.png" "$E2E_SHOTS/paytable.png"; fi
IFS=, read -r r g b <<<"$(pixel "$work/pays.png" 543 300)"
[ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ] || fail "right of the picture: $r,$g,$b"

# The main window behind it (the pay table covers its buttons) takes no close request.
"$CLOSE_WINDOW" "$window"
# "close  paytable" at 3960, 1440 twips.
xdotool mousemove --window "$pays" 320 108 click 1
wait_hidden '^PAYTABLE$' "the button"
# The click came after the close request; the program still runs and, below, takes a
# COINS click: the request was not acted on.
kill -0 "$game_pid" 2>/dev/null || fail "the disabled main window let the program end"
one_coins_then_close "$work/players"
echo "paytable end-to-end: passed"

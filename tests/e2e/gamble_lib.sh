# Steps of the end-to-end tests of the gamble (its panel, its wheel's ball, its buttons),
# over those of lib.sh, which is sourced first.

# The panel's top-left corner in the client area, and its wheel's hub (pixels).
panel_x=184 panel_y=48
hub_x=$((panel_x + 117)) hub_y=$((panel_y + 119))
# Points of the ball places 1 to 16, each a little below and right of the place's centre,
# where a ball is deep orange and the wheel's gold frets are not.
ball_points=()
lefts=(103 135 163 179 185 176 159 138 104 72 48 29 24 33 49 75)
tops=(29 33 48 76 106 136 163 179 186 179 164 136 104 76 52 35)
for place in $(seq 0 15); do
  ball_points+=($((panel_x + lefts[place] + 14)) $((panel_y + tops[place] + 14)))
done
is_orange() { local r g b; IFS=, read -r r g b <<<"$1"; [ "$r" -gt 220 ] && [ "$g" -gt 100 ] && [ "$g" -lt 190 ] && [ "$b" -lt 50 ]; }
is_gold() { local r g b; IFS=, read -r r g b <<<"$1"; [ "$r" -gt 170 ] && [ "$g" -gt 110 ] && [ "$b" -lt 120 ]; }
# Capture $1 with its client points x y ... after it: the colours of those pixels.
client_pixels() {
  local picture=$1 at=()
  shift
  while [ $# -gt 0 ]; do
    at+=("$1" $((menu + $2)))
    shift 2
  done
  pixels "$picture" "${at[@]}"
}
# The gold boss round the hub and four points of the gold rim: all gold only while the
# panel is shown.
panel_shown() {
  local colours colour
  colours=$(client_pixels "$1" $((hub_x - 12)) $((hub_y + 6)) $((hub_x - 72)) $((hub_y - 72)) \
              $((hub_x - 72)) $((hub_y + 72)) $((hub_x + 72)) $((hub_y - 72)) $((hub_x + 72)) $((hub_y + 72))) \
    || return 1
  for colour in $colours; do
    is_gold "$colour" || return 1
  done
}
# The places where a ball shows in capture $1, as "balls lit: 4" or "no ball", in $seen.
balls_seen() {
  local colours colour place=0 lit=""
  colours=$(client_pixels "$1" "${ball_points[@]}") || { seen="a capture that could not be read"; return 0; }
  for colour in $colours; do
    place=$((place + 1))
    is_orange "$colour" && lit="$lit $place"
  done
  seen=${lit:+balls lit:$lit}
  seen=${seen:-no ball}
}
# True when the ball shows on place $2 of capture $1 and on no other place.
ball_alone_on() { balls_seen "$1"; [ "$seen" = "balls lit: $2" ]; }
# The line "At Risk" under the wheel, in the client area: x, y, width, height.
risk_line="$((panel_x + 24)) $((panel_y + 232)) 193 25"
# True when a press has ended in a win with the ball on place $2 (capture $1): the ball
# rests there alone and the amount at risk has changed since capture $3, taken when the
# panel opened. The ball passes every place on its way, but the amount changes only once
# it has come to rest, and the press gives RED, BLACK and TAKE WIN back in the same step.
won_on() {
  ball_alone_on "$1" "$2" || return 1
  differs_from "$1" "$3" $risk_line || { seen="$seen, the amount at risk as before"; return 1; }
}
not_shown() { ! panel_shown "$1"; }
red_button() { click_at 235 324; }
black_button() { click_at 379 324; }
take_win() { click_at 307 324; }
double_up() { click_at 583 400; }

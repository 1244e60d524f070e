#!/usr/bin/env bash
# The start-up sound reaches a real sound server: a PulseAudio server of the test's
# own with its null sink, whose monitor is recorded while the game starts. What arrives
# must be a sound about as long as the start-up tune (2.03 s).
. "$(dirname "$0")/lib.sh"

export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
pulseaudio --start --exit-idle-time=-1 --log-target=file:"$work/pulse.log" 2>/dev/null || fail "no PulseAudio server"
stop_pulse() { pulseaudio --kill 2>/dev/null || true; }
trap 'stop_pulse; cleanup' EXIT
for _ in $(seq 50); do
  pactl list short sinks 2>/dev/null | grep -q auto_null && break
  sleep 0.1
done
pactl list short sinks | grep -q auto_null || fail "no null sink"

parecord --latency-msec=20 -d auto_null.monitor --file-format=wav "$work/heard.wav" &
recorder=$!
# The null sink wakes about a second and a half after it is first used.
sleep 2

start_display
mkdir "$work/game"
start_game "$work/game"
sleep 4
"$CLOSE_WINDOW" "$window"
wait_for_end 10
kill -INT "$recorder"
wait "$recorder" 2>/dev/null || true

sox "$work/heard.wav" "$work/sound.wav" silence 1 0.01 1% reverse silence 1 0.01 1% reverse
length=$(soxi -D "$work/sound.wav" 2>/dev/null || echo 0)
peak=$(sox "$work/sound.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
awk -v l="$length" 'BEGIN {exit !(l >= 1.5 && l <= 2.6)}' || fail "heard $length s of sound, not the start-up tune"
awk -v p="${peak:-0}" 'BEGIN {exit !(p >= 0.1)}' || fail "the sound peaks at ${peak:-0} only"
echo "sound end-to-end: passed ($length s heard, peak $peak)"

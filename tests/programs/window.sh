#!/usr/bin/env bash
# Starts the real game on a virtual display without sound, plays it with the real mouse, and quits it cleanly.
set -euo pipefail
game=$1
[[ ${2:-} == --on-display ]] || exec xvfb-run --auto-servernum -s "-screen 0 1280x900x24" "$0" "$game" --on-display

work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL $pid; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none
# The graphics driver keeps its memory to the end, and is unloaded before a leak check could name it.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1"
    cat "$work/log"
    exit 1
}

is_running() { kill -0 $pid 2>/dev/null; }

start() {
    # A shell starts background commands deaf to SIGINT.
    env --default-signal=INT "$game" --data-dir "$work/data" >"$work/log" 2>&1 &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pipguard$') || fail "No window opened."
    # Wider than the canvas, which is then drawn at half size in the middle.
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1000 667
    sleep 2
}

# click X Y, in canvas units
click() {
    xdotool mousemove --window "$window" $((500 + $1 / 2)) $((333 - $2 / 2)) sleep 0.2 click 1
}

expect_clean_end() {
    timeout 30 tail --pid=$pid -f /dev/null || fail "The game did not quit on $1."
    local ended=$pid
    pid=
    wait $ended || fail "The game ended with status $? on $1."
    ! grep -qE '^(error|exception|fault)' "$work/log" || fail "The game reported trouble."
}

start
click 220 -400
sleep 1
is_running || fail "A click beside the button ended the game."
click 150 -400
expect_clean_end "a click on its button"

for signal in INT TERM; do
    start
    kill -$signal $pid
    expect_clean_end SIG$signal
done

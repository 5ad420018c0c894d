#!/usr/bin/env bash
# Starts the real game on a virtual display without sound, follows it over real HTTP into the lobby, plays the first
# lessons with the real mouse, and quits it cleanly.
set -euo pipefail
game=$1
[[ ${2:-} == --on-display ]] || exec xvfb-run --auto-servernum -s "-screen 0 1280x900x24" "$0" "$game" --on-display

work=$(mktemp -d)
pid=
second=
server=
trap 'for left in $pid $second $server; do kill -KILL $left || true; done; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none

fail() {
    echo "$1"
    cat "$work/log"
    exit 1
}

# start DATA-FOLDER OPTION...
start() {
    data=$work/$1
    shift
    # A shell starts background commands deaf to SIGINT.
    env --default-signal=INT "$game" --data-dir "$data" "$@" >"$work/log" 2>&1 &
    pid=$!
    started=$(date +%s%3N)
}

await_window() {
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pipguard$') || fail "No window opened."
}

# A new player's progress shows in the analytics events, which the stand-ins note down.
has_logged() { grep -qsw "$1" "$data/social-events.log"; }
is_in_lobby() { has_logged FreshFunnel_FirstHome; }

await_lobby() {
    for _ in $(seq 3000); do
        is_in_lobby && return
        kill -0 $pid 2>/dev/null || fail "The game ended on its way to the lobby."
        sleep 0.02
    done
    fail "The game did not reach the lobby."
}

# Much wider than the canvas, which is then drawn at half size in the middle.
letterbox() { xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1000 667; }

# click X Y, in canvas units, on the letterboxed window. Buttons ignore a tap that follows too soon on another.
click() { xdotool mousemove --window "$window" $((500 + $1 / 2)) $((333 - $2 / 2)) click 1 sleep 0.3; }

# click_until EVENT X Y. A slow machine may take several clicks for one.
click_until() {
    for _ in $(seq 100); do
        click "$2" "$3"
        has_logged "$1" && return
    done
    fail "Clicks at $2, $3 did not lead to $1."
}

start_backend() {
    "$game-backend" --port "$1" --data-dir "$work/server" >"$work/server-log" 2>&1 &
    server=$!
    for _ in $(seq 600); do
        address=$(grep -so 'http://[0-9.:]*[0-9]' "$work/server-log") && return
        sleep 0.1
    done
    fail "The back end did not start."
}

stop_backend() {
    kill $server
    wait $server
    server=
}

expect_clean_end() {
    timeout 30 tail --pid=$pid -f /dev/null || fail "The game did not quit on $1."
    local ended=$pid
    pid=
    wait $ended || fail "The game ended with status $? on $1."
    ! grep -qE '^(error|exception|fault)' "$work/log" || fail "The game reported trouble."
}

start fresh
await_lobby
echo "The lobby was reached $(($(date +%s%3N) - started)) ms after the start."
await_window

# A second game on the folder in use says why in a box as well, for a player who started it from a menu.
"$game" --data-dir "$data" >"$work/second-log" 2>&1 &
second=$!
for _ in $(seq 300); do
    box=$(xwininfo -root -tree | awk '/"Pipguard cannot start"/ { print $1 }')
    [[ -n $box ]] && break
    sleep 0.1
done
[[ -n $box ]] || fail "A second game on the same folder showed no box."
xdotool key --window "$box" Return
timeout 10 tail --pid=$second -f /dev/null || fail "Closing the box did not end the second game."
status=0
wait $second || status=$?
second=
[[ $status == 1 && $(cat "$work/second-log") == "pipguard: the data folder $data is in use by another game" ]] ||
    fail "The second game ended with status $status and: $(cat "$work/second-log")"
letterbox
# The first lessons take a tap anywhere. The one after them wants the duel button, which ends 166 right of the middle.
last_remark=step_new_normal_50 duel_begun=step_new_normal_60 button_y=-438
click_until $last_remark 200 $button_y
for _ in $(seq 5); do click 200 $button_y; done
! has_logged $duel_begun || fail "A click beside the duel button pressed it."
click_until $duel_begun 130 $button_y
kill -INT $pid
expect_clean_end SIGINT

# A back end of its own, which is run once only to find a free port, and is down when the game starts.
start_backend 0
stop_backend
start remote --backend "$address"
await_window
sleep 3
! is_in_lobby || fail "The game reached the lobby without a back end."
start_backend "${address##*:}"
await_lobby
kill -TERM $pid
expect_clean_end SIGTERM
stop_backend

#!/usr/bin/env bash
# Starts the real game on a virtual display without sound, follows it over real HTTP into the lobby, and quits it cleanly.
set -euo pipefail
game=$1
[[ ${2:-} == --on-display ]] || exec xvfb-run --auto-servernum -s "-screen 0 1280x900x24" "$0" "$game" --on-display

work=$(mktemp -d)
pid=
server=
trap 'for left in $pid $server; do kill -KILL $left || true; done; rm -rf "$work"' EXIT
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
    timeout 60 xdotool search --sync --onlyvisible --name '^Pipguard$' >/dev/null || fail "No window opened."
}

# The first sight of the lobby is an analytics event, which the stand-ins note down.
is_in_lobby() { grep -qs FreshFunnel_FirstHome "$data/social-events.log"; }

await_lobby() {
    for _ in $(seq 3000); do
        is_in_lobby && return
        kill -0 $pid 2>/dev/null || fail "The game ended on its way to the lobby."
        sleep 0.02
    done
    fail "The game did not reach the lobby."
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

#!/usr/bin/env bash
# Whatever keeps the game from starting gives one clear line and a non-zero exit.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/home

# refused WORDS COMMAND...
refused() {
    local words=$1 output status=0
    shift
    output=$(timeout 60 "$@" 2>&1) || status=$?
    [[ $status == 1 && $output == pipguard:*"$words"* && $output != *$'\n'* ]] && return
    printf '%s\nshould have failed with one line about "%s", but gave status %s and:\n%s\n' "$*" "$words" $status "$output"
    exit 1
}

touch "$work/file"
cp "$game" "$work/pipguard"

refused --bogus "$game" --bogus
refused --backend "$game" --backend nowhere
refused "$work/file/data" "$game" --data-dir "$work/file/data"
refused "resources are missing" "$work/pipguard"
refused "no display" "$game"
refused "no display" env DISPLAY=:9999 "$game"
[[ $("$game" --version) =~ ^Pipguard\ [0-9.]+$ ]]

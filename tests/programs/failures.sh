#!/usr/bin/env bash
# Whatever keeps the game from starting gives one clear line and a non-zero exit.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'umount "$work/full" 2>/dev/null || true; rm -rf "$work"' EXIT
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
# Each of these would leave the game connecting for ever.
for address in http:// 'http://[::1' http://localhost:99999; do
    refused "--backend: $address is not" "$game" --backend "$address"
done
refused "$work/file/data" "$game" --data-dir "$work/file/data"
refused "resources are missing" "$work/pipguard"

# Every page that a sprite lies on is needed, not only the first.
resources=$(cd "$(dirname "$game")" && pwd)/resources
mkdir -p "$work/no-page/resources"
cp "$game" "$work/no-page/pipguard"
cp -rs "$resources/." "$work/no-page/resources"
rm "$work/no-page/resources/SpriteAtlas/page1.png"
refused "there is no $work/no-page/resources/SpriteAtlas/page1.png" "$work/no-page/pipguard"

# Without a display the box that says so as well stays away.
mkdir -p "$work/busy"
exec {held}>"$work/busy/lock"
flock --nonblock $held
refused "the data folder $work/busy is in use by another game" "$game" --data-dir "$work/busy"
exec {held}>&-

# A small disk of its own, where one can be made.
mkdir -p "$work/full"
if mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
    mkdir "$work/full/data"
    dd if=/dev/zero of="$work/full/filler" bs=1k 2>/dev/null || true
    refused "the disk that holds $work/full/data is full" "$game" --data-dir "$work/full/data"
fi
refused "no display" "$game"
refused "no display" env DISPLAY=:9999 "$game"
[[ $("$game" --version) =~ ^Pipguard\ [0-9.]+$ ]]

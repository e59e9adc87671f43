#!/bin/bash
# usage: check-launch.sh GAME
# Starts the real executable in the ways that can go wrong, and once in the way that should go right.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill -KILL; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data
save=$XDG_DATA_HOME/vandrel2

fail() {
    echo "$*" >&2
    exit 1
}

# refuses WORDS COMMAND...: the command must fail, and say WORDS in its last line.
refuses() {
    local words=$1 output
    shift
    output=$(timeout 60 "$@" 2>&1) && fail "should have failed: $*"
    [[ ${output##*$'\n'} == *"$words"* ]] || fail "expected '$words', got: $output"
}

refuses "usage:" "$game" --save
refuses "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" "$game"
cp "$game" "$work/moved"
refuses "scripts/play" env LD_LIBRARY_PATH="$(dirname "$game")" "$work/moved"

mkdir "$work/damaged"
echo '{"UUID": "cut' >"$work/damaged/settings.json"
refuses "settings.json" "$game" --save "$work/damaged"

"$game" &
first=$!
until [[ -f $save/settings.json && -f $save/vandrel2.db ]]; do
    kill -0 $first || fail "the game did not start"
    sleep 0.1
done
refuses "another copy" "$game" --save "$save"
# Nothing but the save itself keeps a second copy out.
find "$save" -mindepth 1 ! -name vandrel2.db -delete
refuses "another copy" "$game" --save "$save"
kill -TERM $first
wait $first || fail "the game did not exit cleanly"

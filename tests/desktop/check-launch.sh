#!/bin/bash
# usage: check-launch.sh GAME
# Starts the real executable in the ways that can go wrong, and once in the way that should go right.
set -euo pipefail
game=$1
# shellcheck source=tests/desktop/common.sh
source "$(dirname "$0")/common.sh"
make_work
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data
save=$XDG_DATA_HOME/vandrel2

# refuses WORDS COMMAND...: the command must fail, and say WORDS in the one line that it prints.
refuses() {
    local words=$1 output
    shift
    output=$(timeout 60 "$@" 2>&1) && fail "should have failed: $*"
    [[ $output != *$'\n'* && $output == *"$words"* ]] || fail "expected one line with '$words', got: $output"
}

refuses "usage:" "$game" --save
refuses "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game"
cp "$game" "$work/moved"
refuses "scripts/play" env LD_LIBRARY_PATH="$(dirname "$game")" "$work/moved"
mkdir -p "$work/assets/fonts" "$work/assets/sheets"
refuses "scripts/play" env LD_LIBRARY_PATH="$(dirname "$game")" "$work/moved"
# A partial install is refused in the same way, with the first few of what it lacks.
rm -r "$work/assets"
cp -rs "$(realpath "$(dirname "$game")/assets")" "$work/assets"
rm "$work/assets/sheets/menu.plist" "$work/assets/sheets/menu2.pvr.ccz"
refuses "(sheets/menu.plist, sheets/menu2.pvr.ccz): run scripts/play" env LD_LIBRARY_PATH="$(dirname "$game")" \
    "$work/moved"

mkdir -p "$work/damaged/vandrel2.db"
refuses "vandrel2.db" "$game" --save "$work/damaged"

# A sound card that is not there gets one line, the game's own.
SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 "$game" 2>"$work/first.log" &
first=$!
until [[ -f $save/settings.json && -f $save/vandrel2.db ]]; do
    kill -0 $first || fail "the game did not start"
    sleep 0.1
done
refuses "another copy" "$game" --save "$save"
# Nothing but the save itself, with its journal, keeps a second copy out.
find "$save" -mindepth 1 ! -name 'vandrel2.db*' -delete
refuses "another copy" "$game" --save "$save"
kill -TERM $first
wait $first || fail "the game did not exit cleanly"
[[ $(cat "$work/first.log") == "no sound device, so the game is silent: "* ]] ||
    fail "expected one line about the sound, got: $(cat "$work/first.log")"

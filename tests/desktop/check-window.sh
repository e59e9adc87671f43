#!/bin/bash
# usage: check-window.sh GAME
# Plays the real executable in a window, on a display of its own with a window manager: a refusal to start is shown
# in a box as well, and F11 and Alt+Enter switch between the window and full screen.
set -euo pipefail
game=$1
# shellcheck source=tests/desktop/common.sh
source "$(dirname "$0")/common.sh"
on_own_display 1280x1024x24 xvfb-run openbox xdotool xwininfo -- "$@"
make_work
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data
openbox >/dev/null 2>&1 &

# A refusal stays on the screen until the player closes it, and the game still fails.
mkdir -p "$work/damaged/vandrel2.db"
"$game" --save "$work/damaged" 2>"$work/refusal" &
refused=$!
box=
for _ in $(seq 300); do
    box=$(xwininfo -root -tree 2>/dev/null | awk '/"Vandrel 2"/ && !found { print $1; found = 1 }') || true
    [[ -n $box ]] && break
    kill -0 $refused 2>/dev/null || fail "the refusal was not shown: $(cat "$work/refusal")"
    sleep 0.1
done
[[ -n $box ]] || fail "the refusal was not shown"
xdotool key --window "$box" Return
status=0
timeout 10 tail --pid=$refused -f /dev/null || fail "the refusal did not close"
wait $refused || status=$?
((status == 1)) || fail "a refusal should exit with 1, not $status"
grep -q "vandrel2.db" "$work/refusal" || fail "the refusal was not printed too: $(cat "$work/refusal")"

# geometry WINDOW: its size, as WIDTHxHEIGHT
geometry() {
    xdotool getwindowgeometry "$1" | sed -n 's/ *Geometry: //p'
}

# becomes WINDOW SIZE: waits until the window has that size.
becomes() {
    for _ in $(seq 150); do
        [[ $(geometry "$1") == "$2" ]] && return
        sleep 0.1
    done
    fail "the window is $(geometry "$1"), not $2"
}

"$game" &
game_pid=$!
window=$(timeout 30 xdotool search --sync --name '^Vandrel 2$' | head -1)
[[ -n $window ]] || fail "no window appeared"
# The title runs once the save is open.
for _ in $(seq 300); do
    [[ -f $XDG_DATA_HOME/vandrel2/vandrel2.db ]] && break
    sleep 0.1
done
sleep 2
# The largest of the game's shape that fits the screen with a margin.
becomes "$window" 1200x676
# press KEYS SIZE: the window must take that size after the keys.
press() {
    xdotool key --window "$window" "$1"
    becomes "$window" "$2"
}
press F11 1280x1024
press alt+Return 1200x676
press alt+Return 1280x1024
press F11 1200x676
kill -TERM $game_pid
wait $game_pid || fail "the game did not exit cleanly"

#!/bin/bash
# usage: check-desktop.sh GAME
# Plays the real executable in a window on a small screen with a window manager, as a desktop player would: the window
# fits the screen, keys press the button that they stand for, losing the focus pauses the game, and a restart puts
# the window back where it was.
set -euo pipefail
game=$1
# shellcheck source=tests/desktop/common.sh
source "$(dirname "$0")/common.sh"
on_own_display 1024x768x24 xvfb-run openbox xdotool xwininfo xmessage xprop -- "$@"
make_work
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data VANDREL_DEBUG=1
save=$XDG_DATA_HOME/vandrel2
openbox >/dev/null 2>&1 &

# place: the window's size and where its inside begins, as WIDTHxHEIGHT+X+Y
place() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h "+" x "+" y }'
}

# settles COMMAND...: waits until the command succeeds.
settles() {
    for _ in $(seq 100); do
        "$@" && return
        sleep 0.1
    done
    fail "never came true: $*; the window is $(place)"
}

# placed PATTERN: whether the window's place matches the pattern.
placed() {
    # shellcheck disable=SC2053 # the pattern is meant to match as one
    [[ $(place) == $1 ]]
}

# start: starts the game and waits for its window to be shown.
start() {
    : >"$work/log"
    "$game" 2>"$work/log" &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vandrel 2$' | head -1)
    [[ -n $window ]] || fail "no window appeared"
    sleep 2
}

stop() {
    kill -TERM $game_pid
    wait $game_pid || fail "the game did not exit cleanly"
}

said() {
    grep -c -- "$1" "$work/log" || true
}

# said_times WORDS COUNT: whether the game has logged WORDS that many times.
said_times() {
    (($(said "$1") == $2))
}

# A save that cannot be read gives a notice with a Close button on the title.
mkdir -p "$save"
head -c 4096 /dev/urandom >"$save/vandrel2.db"
start

# The largest window of the game's shape that fits with a margin, whole on the screen.
settles placed "964x543+*"
size=$(place)
IFS=x+ read -r width height x y <<<"$size"
((x >= 0 && y >= 0 && x + width <= 1024 && y + height <= 768)) || fail "the window is not all on the screen: $size"

# The window shows the game's own icon.
has_icon() {
    xprop -id "$window" _NET_WM_ICON | grep -q "Icon (128 x 128)"
}
settles has_icon

# Escape closes the notice through its Close button, and then stands for nothing.
xdotool key --window "$window" Escape
settles said_times "a key taps" 1
xdotool key --window "$window" Escape Return space
sleep 1
(($(said "a key taps") == 1)) || fail "a key did something with no button to stand for: $(cat "$work/log")"

# Another window takes the focus, and the game waits in the background until it has the focus again.
xdotool windowactivate --sync "$window"
xmessage -name other "another program" 2>/dev/null &
other=$!
settles said_times "in the background" 1
xdotool windowactivate "$window"
settles said_times "back in the foreground" 1
kill $other

# It can be shrunk only as far as it stays readable.
xdotool windowsize "$window" 100 50
settles placed "710x400+*"

# Its size, place and full screen come back at the next start.
xdotool windowsize "$window" 800 450 windowmove "$window" 40 60
settles placed "800x450+*"
before=$(place)
xdotool key --window "$window" F11
settles placed "1024x768+0+0"
stop
start
settles placed "1024x768+0+0"
xdotool key --window "$window" F11
settles placed "$before"
stop

# A place that is on no screen now is dropped, and the window is centred again.
sed -i 's/^x .*/x 5000/' "$save/window.txt"
start
IFS=x+ read -r width height x y <<<"$(place)"
((width == 800 && height == 450 && x >= 100 && x + width <= 924)) || fail "the window was not put back on the screen: $(place)"
stop

# Sourced by the desktop checks, each of which plays the real executable.
# shellcheck shell=bash

fail() {
    echo "$*" >&2
    exit 1
}

# on_own_display SCREEN TOOL... -- "$@": skips the check unless every tool is installed, and runs it again, with its
# own arguments, on a display of its own of SCREEN (WIDTHxHEIGHTxDEPTH), for the game and a window manager.
on_own_display() {
    local screen=$1
    shift
    while [[ $1 != -- ]]; do
        command -v "$1" >/dev/null || {
            echo "skipped: $1 is not installed"
            exit 77
        }
        shift
    done
    shift
    if [[ -z ${CHECK_ON_OWN_DISPLAY:-} ]]; then
        exec env CHECK_ON_OWN_DISPLAY=1 xvfb-run -a -s "-screen 0 $screen" "$0" "$@"
    fi
    unset SDL_VIDEODRIVER
    LSAN_OPTIONS=suppressions=$(dirname "$0")/window-leaks.supp
    export LSAN_OPTIONS
}

# make_work: a scratch folder in `work` that goes with the check, as does whatever the check started.
make_work() {
    work=$(mktemp -d)
    trap 'jobs -p | xargs -r kill -KILL; rm -rf "$work"' EXIT
}

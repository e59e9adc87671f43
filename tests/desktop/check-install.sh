#!/bin/bash
# usage: check-install.sh BUILD_DIRECTORY
# Installs the game under a prefix of its own, as `cmake --install` does for a desktop, and starts it from there.
set -euo pipefail
build=$1
# shellcheck source=tests/desktop/common.sh
source "$(dirname "$0")/common.sh"
make_work
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "the install failed: $(cat "$work/install.log")"
for file in bin/vandrel share/applications/vandrel2.desktop share/icons/hicolor/128x128/apps/vandrel2.png \
    share/vandrel2/assets/contents.txt; do
    [[ -s $prefix/$file ]] || fail "the install has no $file"
done
# The menu entry names the installed game by its full path, quoted, since its folder need not be on the path.
grep -qxF "Exec=\"$prefix/bin/vandrel\"" "$prefix/share/applications/vandrel2.desktop" ||
    fail "the menu entry starts something else: $(grep Exec "$prefix/share/applications/vandrel2.desktop")"
grep -q '^Icon=vandrel2$' "$prefix/share/applications/vandrel2.desktop" || fail "the menu entry has another icon"

# The installed game finds its library and its assets from where it is, and plays.
"$prefix/bin/vandrel" 2>"$work/log" &
game=$!
for _ in $(seq 300); do
    [[ -f $XDG_DATA_HOME/vandrel2/vandrel2.db ]] && break
    kill -0 $game 2>/dev/null || fail "the installed game did not start: $(cat "$work/log")"
    sleep 0.1
done
sleep 1
kill -TERM $game
wait $game || fail "the installed game did not exit cleanly: $(cat "$work/log")"
! grep -q "missing asset" "$work/log" || fail "the installed game lacks assets: $(cat "$work/log")"

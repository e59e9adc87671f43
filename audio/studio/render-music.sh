#!/usr/bin/env bash
# Usage: render-music.sh SCORE SOUNDFONT MP3
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

readonly targetLoudness=-21

seconds=$(perform "$1" "$2" "$work/take.wav")

# What rings on after the last bar is laid over the first, so that the piece loops without a seam.
sox "$work/take.wav" "$work/clean.wav" highpass 35 fade t 0.003
sox "$work/clean.wav" "$work/body.wav" trim 0 "$seconds"
sox "$work/clean.wav" "$work/tail.wav" trim "$seconds" fade t 0 4 1
sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/loop.wav"

master "$work/loop.wav" "$3" gain "$(calculate "$targetLoudness - ($(loudness "$work/loop.wav"))")"

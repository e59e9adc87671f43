#!/usr/bin/env bash
# Usage: render-music.sh SCORE SOUNDFONT MP3
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

readonly targetLoudness=-18.75
# How far under the opening the folded tail must stay, so that a first hearing does not open on the last chord.
readonly tailDepth=20

read -r seconds loopSeconds colour < <(perform "$1" "$2" "$work/take.wav")
# shellcheck disable=SC2086 # the colour is a list of effects
sox "$work/take.wav" "$work/clean.wav" highpass 35 $colour fade t 0.003
length=$(calculate "int($seconds * $rate + 0.5)")
loopStart=$(calculate "int($loopSeconds * $rate + 0.5)")
sox "$work/clean.wav" "$work/body.wav" trim 0 "${length}s"
sox "$work/clean.wav" "$work/ring.wav" trim "${length}s"

# What rings on after the last bar is laid over the start of the loop, so that the piece loops without a seam. A
# tail that would be heard over the opening is faded sooner; the loop's own opening hides that.
level() {
  statistic "RMS lev dB" "$1" pad 0 2 trim 0 2
}
sox "$work/body.wav" "$work/opening.wav" trim "${loopStart}s" 2
opening=$(level "$work/opening.wav")
mean=$(statistic "RMS lev dB" "$work/body.wav")
highest=$(calculate "($opening > $mean - 10 ? $opening : $mean - 10) - $tailDepth")
for fade in 4 2 1 0.5 0.25 0.12 0.06 0.03; do
  sox "$work/ring.wav" "$work/tail.wav" trim 0 "$fade" fade h 0 "$fade" "$fade"
  [[ $(calculate "$(level "$work/tail.wav") <= $highest") == 1 ]] && break
done
excess=$(calculate "$(level "$work/tail.wav") - ($highest)")
if [[ $(calculate "$excess > 0") == 1 ]]; then
  echo "$1: the last bar rings on $excess dB too loud for the start of the loop; let it end on what leads back" >&2
  exit 1
fi
sox "$work/tail.wav" "$work/folded.wav" pad "${loopStart}s"
sox -m -v 1 "$work/body.wav" -v 1 "$work/folded.wav" "$work/loop.wav" trim 0 "${length}s"

# A player that understands the tag comes back to the loop's start rather than the file's.
((loopStart == 0)) || tags=(--id3v2-latin1 --tv "TXXX=LOOPSTART=$loopStart")
master "$work/loop.wav" "$3" gain "$(calculate "$targetLoudness - ($(loudness "$work/loop.wav"))")"

#!/usr/bin/env bash
# Usage: render-music.sh SCORE BANKS LIMITER MP3
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

readonly limiter=$3

read -r seconds loopSeconds level _ colour < <(perform "$1" "$2" "$work/take.wav")
# shellcheck disable=SC2086 # the colour is a list of effects
sox "$work/take.wav" "$work/clean.wav" highpass 35 $colour fade t 0.003
length=$(calculate "int($seconds * $rate + 0.5)")
loopStart=$(calculate "int($loopSeconds * $rate + 0.5)")
readonly wrap=$((wrapSeconds * rate))
if ((length - loopStart < wrap)); then
  echo "$1: the loop is shorter than the $wrapSeconds s that its last bar may ring across the wrap" >&2
  exit 1
fi

# The first pass opens on nothing but itself. After the last bar the loop's opening comes again, with all that still
# rings laid over it, and the loop goes back to where that replay leaves off: the ring crosses the wrap whole, and
# the end joins the loop sample for sample.
sox "$work/clean.wav" "$work/body.wav" trim 0 "${length}s"
sox "$work/clean.wav" "$work/ring.wav" trim "${length}s" pad 0 "${wrap}s" trim 0 "${wrap}s" fade h 0 "${wrap}s" 1
sox "$work/body.wav" "$work/opening.wav" trim "${loopStart}s" "${wrap}s"
sox -m -v 1 "$work/opening.wav" -v 1 "$work/ring.wav" "$work/replay.wav"
sox "$work/body.wav" "$work/replay.wav" "$work/whole.wav"
tagged=$((loopStart + wrap))
sox "$work/whole.wav" "$work/loop.wav" trim "${tagged}s"

# A player that understands the tag comes back to the loop's start rather than the file's.
tags=(--id3v2-latin1 --tv "TXXX=LOOPSTART=$tagged")
gain=$(calculate "$targetLoudness + $level - ($(loudness "$work/loop.wav"))")
sox "$work/whole.wav" -t f32 - gain "$gain" | "$limiter" "$ceiling" "$tagged" |
  sox -t f32 -r "$rate" -c 2 - "$work/limited.wav"
master "$work/limited.wav" "$4"

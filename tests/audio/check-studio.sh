#!/usr/bin/env bash
# Usage: check-studio.sh SOUNDFONT
# Renders the small scores and recipes beside this script, and fails if the studio plays them wrongly.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../../audio/studio/common.sh"

fixtures=$(dirname "$0")/studio
readonly soundfont=$1 fixtures
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

render() {
  "$studio/render-music.sh" "$fixtures/$1.score" "$soundfont" "$work/$2.mp3"
}

# The same score always gives the same file, humanised timing and all.
render call first
render call second
cmp -s "$work/first.mp3" "$work/second.mp3" || fail "two renderings of one score differ"

# The call plays once: the file tells where the loop starts, and the end runs on into that point without a click.
lame --quiet --decode "$work/first.mp3" "$work/call.wav"
loopStart=$(grep -a -o 'LOOPSTART.[0-9]*' "$work/first.mp3" | tr -dc '0-9')
[[ $loopStart == $((2 * 2 * rate)) ]] || fail "the loop starts at sample ${loopStart:-none}, not after the call's two bars"
sox "$work/call.wav" "$work/end.wav" trim -0.1
sox "$work/call.wav" "$work/start.wav" trim "${loopStart}s" 0.1
sox "$work/end.wav" "$work/start.wav" "$work/seam.wav"
jump=$(calculate "$(statistic "Pk lev dB" "$work/seam.wav" highpass 8000 trim 0.098 0.004) \
  - ($(statistic "Pk lev dB" "$work/call.wav" highpass 8000 trim 0.1))")
[[ $(calculate "$jump < -3") == 1 ]] || fail "the loop clicks: $jump dB"
# The call waits a beat, and nothing of the strain's last chord rings in that silence.
opening=$(statistic "RMS lev dB" "$work/call.wav" trim 0 0.4)
[[ $(calculate "$opening < -60") == 1 ]] || fail "the call opens with $opening dB of something in the beat before its first note"

# A section's list of levels is a swell that held notes follow: the chord's last bar far outsounds its first.
render swell swell
lame --quiet --decode "$work/swell.mp3" "$work/swell.wav"
rise=$(calculate "$(statistic "RMS lev dB" "$work/swell.wav" trim 6.3 1.5) \
  - ($(statistic "RMS lev dB" "$work/swell.wav" trim 0.3 1.5))")
[[ $(calculate "$rise > 20") == 1 ]] || fail "a swell from 25 to 120 per cent rises only $rise dB"

# A chord that would ring on over a quiet opening stops the build and says why.
if render ringing ringing 2>"$work/why.txt"; then
  fail "a loud last chord was folded over a quiet opening"
elif ! grep -q "let it end on what leads back" "$work/why.txt"; then
  fail "the refusal does not say why: $(cat "$work/why.txt")"
fi

# A glide of a square wave sounds where it was written, not as a thump below 250 Hz.
"$studio/render-sound.sh" "$fixtures/glide.sfx" "$soundfont" "$work/glide.mp3"
lame --quiet --decode "$work/glide.mp3" "$work/glide.wav"
low=$(calculate "$(statistic "RMS lev dB" "$work/glide.wav" lowpass 250 lowpass 250) \
  - ($(statistic "RMS lev dB" "$work/glide.wav"))")
[[ $(calculate "$low < -20") == 1 ]] || fail "the glide has $low dB of its energy below 250 Hz"

((failures == 0))

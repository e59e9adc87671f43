#!/usr/bin/env bash
# Usage: check-studio.sh BANKS LIMITER
# Renders the small scores and recipes beside this script, and fails if the studio plays them wrongly.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../../audio/studio/common.sh"

fixtures=$(dirname "$0")/studio
readonly banks=$1 limiter=$2 fixtures
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

render() {
  "$studio/render-music.sh" "$fixtures/$1.score" "$banks" "$limiter" "$work/$2.mp3"
}

# The same score always gives the same file, humanised timing and all.
render call first
render call second
cmp -s "$work/first.mp3" "$work/second.mp3" || fail "two renderings of one score differ"

# The call plays once, and the strain's opening plays again after its last bar. The file tells where the loop goes
# back to, past that replay, and the end runs on into that point without a click.
lame --quiet --decode "$work/first.mp3" "$work/call.wav"
loopStart=$(loopTag "$work/first.mp3")
[[ $loopStart == $(((2 * 2 + wrapSeconds) * rate)) ]] ||
  fail "the loop starts at sample ${loopStart:-none}, not after the call's two bars and the replay"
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

# A loud chord held to the last moment over a quiet opening: the first pass opens on the bell alone, and the chord's
# ring is heard whole across the wrap, not cut under the downbeat. In 10 ms frames, the end leads into the loop as the
# replay leads into it.
render ringing ringing
lame --quiet --decode "$work/ringing.mp3" "$work/ringing.wav"
loopStart=$(loopTag "$work/ringing.mp3")
restart=$(calculate "($(soxi -s "$work/ringing.wav") - $loopStart) / $rate")
loudest() {
  frames "$work/ringing.wav" "$1" "$2" | sort -g | tail -n 1
}
over=$(calculate "$(loudest "$restart" 0.1) - ($(loudest 0 0.1))")
[[ $(calculate "$over > 15") == 1 ]] || fail "the first pass opens only $over dB under the restart: it carries the tail"
rings=$(calculate "$(loudest "$(calculate "$restart + 0.4")" 0.1) - ($(loudest 0.4 0.1))")
[[ $(calculate "$rings > 15") == 1 ]] || fail "the ring stands only $rings dB over the bell 0.4 s after the wrap"
seam=$(seamDifference "$work/ringing.wav" "$loopStart")
[[ $(calculate "$seam < 0.5") == 1 ]] || fail "the frames into the end and into the loop differ by $seam dB"

# A melody written under what its instrument plays well stops the build and says so.
printf '%s\n' "tempo 120" "meter 4/4" "key C" "form A" "part high piccolo 0 100 0" "section A" "chords C" "high G8" \
  >"$work/low.score"
if "$studio/render-music.sh" "$work/low.score" "$banks" "$limiter" "$work/low.mp3" 2>"$work/why.txt"; then
  fail "a piccolo played G4"
elif ! grep -q "67 is outside what a piccolo plays well" "$work/why.txt"; then
  fail "the refusal does not say why: $(cat "$work/why.txt")"
fi

# A glide of a square wave sounds where it was written, not as a thump below 250 Hz.
"$studio/render-sound.sh" "$fixtures/glide.sfx" "$banks" "$limiter" "$work/glide.mp3"
lame --quiet --decode "$work/glide.mp3" "$work/glide.wav"
low=$(calculate "$(statistic "RMS lev dB" "$work/glide.wav" lowpass 250 lowpass 250) \
  - ($(statistic "RMS lev dB" "$work/glide.wav"))")
[[ $(calculate "$low < -20") == 1 ]] || fail "the glide has $low dB of its energy below 250 Hz"

((failures == 0))

#!/usr/bin/env bash
# Usage: check-rendered.sh music|sound ASSETS
# Decodes every file of one kind that the game asks for, prints its measurements, and fails if any is out of bounds.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../../audio/studio/common.sh"

readonly kind=$1 assets=$2 wav=$work/decoded.wav
readonly pieces=(top {1..9} bosu{1..8} togijo{,2,3} majo lose clear menu{,2,3} event eventMajo end)
# Where players stay longest, a loop must last a while before it comes round again.
readonly longStays=({1..9} menu{,2,3} togijo{,2,3} event)
readonly effects=(btn kin damage taosu{,2} swing{1..3} kaihuku levelup mahou{,Damage,Sousai} waza{,2} hikari{,2} hoken
  fire wind ice hurea darkhurea thunder divain holy warp mahojin btnEvent hanabi)
failures=0

# expect WHAT VALUE LOW HIGH
expect() {
  printf '  %s %.2f' "$1" "$2"
  if [[ $(calculate "($2 >= $3 && $2 <= $4)") != 1 ]]; then
    printf ' (FAILED: not within %s to %s)' "$3" "$4"
    failures=$((failures + 1))
  fi
}

# How far, in dB, the treble at the loop point stands above the piece's own sharpest attack. A click is all treble.
# A piece that plays an opening once names the sample that its loop goes back to.
seamClick() {
  local loopStart
  loopStart=$(grep -a -o -m 1 'LOOPSTART.[0-9]*' "$assets/$kind/$1.mp3" | tr -dc '0-9')
  sox "$wav" "$work/last.wav" trim -0.1
  sox "$wav" "$work/first.wav" trim "${loopStart:-0}s" 0.1
  sox "$work/last.wav" "$work/first.wav" "$work/seam.wav"
  calculate "$(statistic "Pk lev dB" "$work/seam.wav" highpass 8000 trim 0.098 0.004) \
    - ($(statistic "Pk lev dB" "$wav" highpass 8000 trim 0.1))"
}

checkPiece() {
  local shortest=40
  [[ $1 != lose ]] || shortest=15
  # The win's fanfare plays once, and the tune after it must last while the spoils are counted.
  [[ $1 != clear ]] || shortest=60
  [[ " ${longStays[*]} " != *" $1 "* ]] || shortest=90
  expect seconds "$(soxi -D "$wav")" "$shortest" 120
  expect loudness "$(loudness "$wav")" -19 -18.5
  expect ending "$(statistic "RMS lev dB" "$wav" trim -0.03)" -50 0
  expect opening "$(statistic "RMS lev dB" "$wav" trim 0 0.01)" -50 0
  expect click "$(seamClick "$1")" -100 -3
}

checkEffect() {
  expect seconds "$(soxi -D "$wav")" 0.05 4
  expect punch "$(punch "$wav")" -17 -10
  expect onset "$(statistic "Pk lev dB" "$wav" trim 0 0.02)" -30 0
  # An effect dies away rather than stopping: its last 40 ms are far under its peak.
  expect fade "$(calculate "$(statistic "Pk lev dB" "$wav" trim -0.04) - ($(statistic "Pk lev dB" "$wav"))")" -100 -20
}

if [[ $kind == music ]]; then
  names=("${pieces[@]}") check=checkPiece
else
  names=("${effects[@]}") check=checkEffect
fi
for name in "${names[@]}"; do
  lame --quiet --decode "$assets/$kind/$name.mp3" "$wav"
  printf '%-12s' "$name"
  expect peak "$(statistic "Pk lev dB" "$wav")" -20 -0.3
  "$check" "$name"
  echo
done
((failures == 0))

#!/usr/bin/env bash
# Usage: check-rendered.sh music|sound ASSETS BANKS
# Decodes every file of one kind that the game asks for, prints its measurements, and fails if any is out of bounds.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../../audio/studio/common.sh"

readonly kind=$1 assets=$2 banks=$3 wav=$work/decoded.wav scores=$studio/../music
readonly pieces=(top {1..9} bosu{1..8} togijo{,2,3} majo lose clear menu{,2,3} event eventMajo end)
# Where players stay longest, a loop must last a while before it comes round again.
readonly longStays=({1..9} menu{,2,3} togijo{,2,3} event)
readonly effects=(btn kin damage taosu{,2} swing{1..3} kaihuku levelup mahou{,Damage,Sousai} waza{,2} hikari{,2} hoken
  fire wind ice hurea darkhurea thunder divain holy warp mahojin btnEvent hanabi)
# How far the least of the effects must stand over all but the loudest tenth of the music, so that it is heard.
readonly effectMargin=4
failures=0

# expect WHAT VALUE LOW HIGH
expect() {
  printf '  %s %.2f' "$1" "$2"
  if [[ $(calculate "($2 >= $3 && $2 <= $4)") != 1 ]]; then
    printf ' (FAILED: not within %s to %s)' "$3" "$4"
    failures=$((failures + 1))
  fi
}

# power FRAMES: the mean power, in dB, of a list of frame levels.
power() {
  awk '{ sum += 10 ^ ($1 / 10) } END { print (sum > 0 ? 10 * log(sum / NR) / log(10) : -200) }' <<<"$1"
}

# step SECONDS: how far, in dB, the quarter of a second from SECONDS on stands over the quarter before it.
step() {
  calculate "$(power "$(frames "$wav" "$1" 0.25)") - ($(power "$(frames "$wav" "$(calculate "$1 - 0.25")" 0.25)"))"
}

# How far, in dB, the treble at the loop point stands above the piece's own sharpest attack. A click is all treble.
seamClick() {
  sox "$wav" "$work/last.wav" trim -0.1
  sox "$wav" "$work/first.wav" trim "${1}s" 0.1
  sox "$work/last.wav" "$work/first.wav" "$work/seam.wav"
  calculate "$(statistic "Pk lev dB" "$work/seam.wav" highpass 8000 trim 0.098 0.004) \
    - ($(statistic "Pk lev dB" "$wav" highpass 8000 trim 0.1))"
}

checkPiece() {
  local shortest=40 target=$targetLoudness tag seconds loopSeconds level joins wrap body hardest=-200 join restart
  [[ $1 != lose ]] || shortest=15
  # The win's fanfare plays once, and the tune after it must last while the spoils are counted.
  [[ $1 != clear ]] || shortest=60
  [[ " ${longStays[*]} " != *" $1 "* ]] || shortest=90
  read -r seconds loopSeconds level joins _ < <(readScore "$scores/$1.score" /dev/null "$banks")
  tag=$(loopTag "$assets/$kind/$1.mp3")
  # The file plays its first pass, then its loop's opening again with the last bar's ring over it, and goes back to
  # the end of that replay.
  wrap=$((${tag:-0} - $(calculate "int($loopSeconds * $rate + 0.5)")))
  body=$(($(soxi -s "$wav") - wrap))
  expect replay "$(calculate "$wrap / $rate")" "$wrapSeconds" "$wrapSeconds"
  expect seconds "$(calculate "($body - ${tag:-0} + $wrap) / $rate")" "$shortest" 120
  expect body "$(calculate "$body / $rate - $seconds")" -0.001 0.001
  sox "$wav" "$work/loop.wav" trim "${tag:-0}s"
  target=$(calculate "$targetLoudness + $level")
  expect loudness "$(loudness "$work/loop.wav")" "$(calculate "$target - 0.25")" "$(calculate "$target + 0.25")"
  expect opening "$(statistic "RMS lev dB" "$wav" trim 0 0.01)" -50 0
  # The restart is no harder, in 10 ms frames, than the hardest join of the piece's own sections.
  for join in ${joins//,/ }; do
    join=$(step "$join")
    hardest=$(calculate "$join > $hardest ? $join : $hardest")
  done
  restart=$(step "$(calculate "$body / $rate")")
  printf '  joins %.2f' "$hardest"
  expect restart "$restart" -100 "$(calculate "$hardest + 1")"
  expect seam "$(seamDifference "$wav" "${tag:-0}")" 0 1
  expect click "$(seamClick "${tag:-0}")" -100 -3
}

# The level of the music's loudest tenth, in the windows and the weighting of an effect's punch, over every piece.
musicLoudestTenth() {
  local name
  for name in "${pieces[@]}"; do
    lame --quiet --decode "$assets/music/$name.mp3" "$wav"
    heardWindows "$wav"
  done | sort -g | awk '{ level[NR] = $1 } END { print level[int(NR * 0.9)] }'
}

checkEffect() {
  expect seconds "$(soxi -D "$wav")" 0.05 4
  expect punch "$(punch "$wav")" "$(calculate "$musicTenth + $effectMargin")" -10
  expect onset "$(statistic "Pk lev dB" "$wav" trim 0 0.02)" -30 0
  # An effect dies away rather than stopping: its last 40 ms are far under its peak.
  expect fade "$(calculate "$(statistic "Pk lev dB" "$wav" trim -0.04) - ($(statistic "Pk lev dB" "$wav"))")" -100 -20
}

if [[ $kind == music ]]; then
  names=("${pieces[@]}") check=checkPiece
else
  musicTenth=$(musicLoudestTenth)
  printf 'The music'"'"'s loudest tenth begins at %.2f dB\n' "$musicTenth"
  names=("${effects[@]}") check=checkEffect
fi
for name in "${names[@]}"; do
  lame --quiet --decode "$assets/$kind/$name.mp3" "$wav"
  printf '%-12s' "$name"
  expect peak "$(truePeak "$wav")" -20 -1
  "$check" "$name"
  echo
done
((failures == 0))

# shellcheck shell=bash
# What the audio scripts share: a scratch directory, the synthesizer and the meters.

export LC_ALL=C
# Repeatable noise, no dither and no chatter: the same source always gives the same file.
export SOX_OPTS="-R -D -V1"

studio=$(dirname "${BASH_SOURCE[0]}")
readonly studio rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

calculate() {
  awk "BEGIN { print ($1) }"
}

# How long the last bar may ring on across the loop's wrap. A looping file plays its loop's opening again after its
# last bar, with that ring laid over it, and goes back to the point that far into the loop.
# shellcheck disable=SC2034 # for the scripts that source this one
readonly wrapSeconds=4
# The integrated loudness of every piece, in LUFS, unless its score sets it a `level` apart.
# shellcheck disable=SC2034 # for the scripts that source this one
readonly targetLoudness=-18.75
# Where the peaks of music and effects are held, so that they stay under -1 dB between the samples too once encoded.
# shellcheck disable=SC2034 # for the scripts that source this one
readonly ceiling=-1.6

# The banks that play the scores: a list of names and sound font files, one a line. The first is the General MIDI
# bank; an instrument may name another, which is loaded after it at a bank number of its own.
banksOf() {
  awk -v bank="${2:-}" 'NR > 1 && (bank == "" || $1 == bank) { print $1 }' "$1" | xargs
}

# readScore SCORE MIDI [BANKS]: reads a score and writes it as MIDI. Prints its written length and where its loop starts, in
# seconds, how many LU it stands from the others, the seconds at which its sections join, as one list with commas,
# and then its colour: the room it is played into and the effects that master it.
readScore() {
  awk -v midiFile="$2" -v banks="$(banksOf "${3:-/dev/null}")" -f "$studio/score.awk" -f "$studio/harmony.awk" -f "$studio/midi.awk" -f "$studio/perform.awk" \
    "$studio/../instruments.txt" "$studio/../grooves.txt" "$studio/../colours.txt" "$1"
}

# perform SCORE BANKS WAV: plays a score and lets it ring out. Prints what `readScore` does, less the room.
perform() {
  local output played
  output=$(readScore "$1" "$work/score.mid" "$2") || return
  read -r -a played <<<"$output"
  awk 'NR > 1 { print "load", $2, 0, 10 * (NR - 1) }' "$2" >"$work/banks.txt"
  fluidsynth -niq -r "$rate" -g 0.3 -O float -F "$3" -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
    -o synth.chorus.active=0 -o synth.reverb.room-size="${played[4]}" -o synth.reverb.damp="${played[5]}" \
    -o synth.reverb.width="${played[6]}" -o synth.reverb.level="${played[7]}" -f "$work/banks.txt" \
    "$(awk 'NR == 1 { print $2 }' "$2")" "$work/score.mid" >/dev/null
  echo "${played[@]:0:4}" "${played[@]:8}"
}

# frames WAV FROM SECONDS: the level in dB of each 10 ms frame of a stretch, one a line, over all channels. Silence
# reads as -200 dB.
frames() {
  sox "$1" -t f32 - trim "$2" "$3" | od -An -v -f -w"$((4 * $(soxi -c "$1")))" | awk -v size=$((rate / 100)) '
    { for (i = 1; i <= NF; i++) power += $i * $i / NF }
    ++n == size { print (power > 0 ? 10 * log(power / n) / log(10) : -200); power = n = 0 }'
}

# seamDifference WAV LOOPSTART: the largest difference, in dB, between the 10 ms frames that lead to the end and those
# that lead to the loop's start. They are one sound when the loop is exact.
seamDifference() {
  paste <(frames "$1" -0.1 0.1) <(frames "$1" "$(calculate "$2 / $rate - 0.1")" 0.1) |
    awk '$1 > -70 || $2 > -70 { d = $1 - $2; d = d < 0 ? -d : d; if (d > most) most = d } END { print most + 0 }'
}

# loopTag MP3: the sample that a looping player goes back to, as the file's tag names it.
loopTag() {
  grep -a -o -m 1 'LOOPSTART.[0-9]*' "$1" | tr -dc '0-9'
}

# truePeak WAV: the highest level in dBTP, read between the samples as well, four times over.
truePeak() {
  statistic "Pk lev dB" "$1" rate -v $((4 * rate))
}

# statistic NAME WAV [EFFECT...]: one of sox's statistics over all channels. Silence reads as -200 dB.
statistic() {
  sox "$2" -n "${@:3}" stats 2>&1 |
    awk -v name="$1" 'index($0, name) == 1 { $0 = substr($0, 11); print ($1 == "-inf" ? -200 : $1) }'
}

# heardLevel STATISTIC WAV: a level in dB, weighted as the ear weighs it: less bass, more presence.
heardLevel() {
  calculate "$(statistic "$1" "$2" gain -6 highpass 80 treble 4 1500) + 6"
}

# loudness WAV: the integrated loudness of a piece in LUFS. The sound is K-weighted (a shelf that lifts the presence
# and a high-pass under the bass, here at 44.1 kHz), its power is taken in blocks of 400 ms every 100 ms, and blocks
# under -70 LUFS, and then those 10 LU under the mean of the rest, are left out.
loudness() {
  sox "$1" -e floating-point -b 32 "$work/weighted.wav" \
    biquad 1.53084123005 -2.65097999515 1.16907907992 1 -1.66365511326 0.712595428073 \
    biquad 1 -2 1 1 -1.98916967363 0.989199035787
  sox -T "$work/weighted.wav" "$work/weighted.wav" -t f32 "$work/power.raw" rate -q 400
  od -An -v -f -w"$((4 * $(soxi -c "$1")))" "$work/power.raw" | awk '
    { for (i = 1; i <= NF; i++) power[n] += $i; n++ }
    function lufs(mean) { return -0.691 + 10 * log(mean) / log(10) }
    function gatedMean(floor,    i, sum, count) {
      for (i = 0; i < blocks; i++) if (block[i] > 0 && lufs(block[i]) > floor) { sum += block[i]; count++ }
      return count ? sum / count : 0
    }
    END {
      for (start = 0; start + 160 <= n; start += 40) {
        for (i = start; i < start + 160; i++) block[blocks] += power[i] / 160
        blocks++
      }
      mean = gatedMean(-70)
      mean = mean ? gatedMean(lufs(mean) - 10) : 0
      printf "%.2f\n", mean ? lufs(mean) : -200
    }'
}

# heardWindows WAV: the level of each twentieth of a second, one a line, weighted as `heardLevel` weighs it.
heardWindows() {
  sox "$1" -e floating-point -b 32 "$work/heard.wav" gain -6 highpass 80 treble 4 1500
  sox -T "$work/heard.wav" "$work/heard.wav" -t f32 "$work/power.raw" rate -q 400
  od -An -v -f -w"$((4 * $(soxi -c "$1")))" "$work/power.raw" | awk '
    { for (i = 1; i <= NF; i++) power += $i / NF }
    ++n == 20 { print (power > 0 ? 10 * log(power / n) / log(10) + 6 : -200); power = n = 0 }'
}

# The level of an effect's loudest twentieth of a second.
punch() {
  sox "$1" "$work/padded.wav" pad 0.3 0.3
  heardLevel "RMS Pk dB" "$work/padded.wav"
}

# master WAV MP3 EFFECT...: applies the last effects and encodes. LAME's header tells the player the exact length.
# Options in `tags` go to LAME as well.
tags=()
master() {
  sox "$1" -b 16 "$work/master.wav" "${@:3}"
  lame --quiet --noreplaygain -V 3 "${tags[@]}" "$work/master.wav" "$2"
}

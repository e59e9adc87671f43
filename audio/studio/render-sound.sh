#!/usr/bin/env bash
# Usage: render-sound.sh RECIPE BANKS LIMITER MP3
# A recipe calls the functions below. Each layer starts AT seconds in and peaks at LEVEL dB within the mix.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

readonly banks=$2 limiter=$3
targetPunch=-13
reverb=()
layers=()

# addLayer AT LEVEL [EFFECT...]: puts source.wav into the mix.
addLayer() {
  local file=$work/layer${#layers[@]}.wav headroom=14
  sox "$work/source.wav" "$file" "${@:3}" gain -n "$(calculate "$2 - $headroom")" pad "$1"
  layers+=(-v 1 "$file")
}

# generate SECONDS WAVE [FREQUENCY]
generate() {
  sox -r "$rate" -c 1 -n "$work/source.wav" synth "$@" gain -12
}

# tone AT LEVEL SECONDS WAVE FREQUENCY [EFFECT...]: a struck tone. FROM/TO as the frequency is a glide.
# SoX's own slash sweeps nothing but a sine, and leaves other waves still; its dash glides them all alike.
tone() {
  generate "$3" "$4" "${5//\//-}"
  addLayer "$1" "$2" "${@:6}" fade t 0.002 "$3" "$(calculate "$3 - 0.003")" fade t 0 "$3" "$3"
}

# burst AT LEVEL SECONDS COLOUR [EFFECT...]: white, pink or brown noise that dies away.
burst() {
  tone "$1" "$2" "$3" "$4noise" 0 "${@:5}"
}

# whoosh AT LEVEL SECONDS WIDTH FROM/TO [EFFECT...]: a band of noise that swells as it glides between two pitches.
whoosh() {
  generate "$3" whitenoise
  addLayer "$1" "$2" lowpass "$4" synth "$3" sine fmod "$5" "${@:6}" \
    fade q "$(calculate "$3 * 0.2")" "$3" "$(calculate "$3 * 0.75")"
}

# notes AT LEVEL SECONDS INSTRUMENT BAR: eight eighths in C major, played in the given time.
notes() {
  printf '%s\n' "tempo $(calculate "240 / $3")" "meter 4/4" "key C" "form A" "part solo $4 0 127 0" \
    "section A" "chords C" "solo $5" >"$work/notes.score"
  perform "$work/notes.score" "$banks" "$work/source.wav" >/dev/null
  addLayer "$1" "$2" channels 1 gain -n -6 silence 1 1s -46d fade t 0.001 "$(calculate "$3 + 0.7")" 0.7
}

# room PERCENT: reverberation over the whole effect.
room() {
  reverb=(pad 0 1.5 reverb "$1" 50 70 100 0 -5)
}

# emphasis DB: sets the effect above or below the others.
emphasis() {
  targetPunch=$(calculate "$targetPunch + ($1)")
}

# shellcheck source=/dev/null
source "$1"

sox -m "${layers[@]}" "$work/mix.wav" channels 2 highpass 40 lowpass 13000 "${reverb[@]}" gain -n -1.5 \
  reverse silence 1 1s -54d fade t 0.02 reverse

# The mix is set to its punch, and its loudest moments are held under the ceiling that the music keeps too.
gain=$(calculate "$targetPunch - ($(punch "$work/mix.wav"))")
sox "$work/mix.wav" -t f32 - gain "$gain" | "$limiter" "$ceiling" | sox -t f32 -r "$rate" -c 2 - "$work/limited.wav"
master "$work/limited.wav" "$4"

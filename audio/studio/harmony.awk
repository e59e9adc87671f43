# Pitches, keys and chords. Pitches are MIDI note numbers.

BEGIN {
  readPairs("C=0 D=2 E=4 F=5 G=7 A=9 B=11", semitoneOf)
  readPairs("F=-1 C=0 G=1 D=2 A=3 E=4 B=5", sharpsOfMajorKey)
  readPairs("^=1 _=-1 #=1 b=-1", shiftOf)
  readPairs("=0,4,7 m=0,3,7 5=0,7,12 dim=0,3,6 aug=0,4,8 sus=0,5,7 sus2=0,2,7 6=0,4,7,9 m6=0,3,7,9 7=0,4,7,10 " \
            "m7=0,3,7,10 maj7=0,4,7,11 m7b5=0,3,6,10 dim7=0,3,6,9 7sus=0,5,7,10 add9=0,4,7,14", intervalsOf)
  middleC = 60
  lowestBass = 33
  lowestVoice = 55
}

function readPairs(text, table,    pairs, pair, i) {
  for (i = split(text, pairs); i > 0; i--) {
    split(pairs[i], pair, "=")
    table[pair[1]] = pair[2]
  }
}

function setKey(name,    sharps, i) {
  if (name !~ /^[A-G][#b]?m?$/) fail("unknown key " name)
  sharps = sharpsOfMajorKey[substr(name, 1, 1)] + 7 * shiftOf[substr(name, 2, 1)] - (name ~ /m$/ ? 3 : 0)
  split("", signature)
  for (i = 1; i <= sharps; i++) signature[substr("FCGDAEB", i, 1)] = 1
  for (i = 1; i <= -sharps; i++) signature[substr("BEADGCF", i, 1)] = -1
}

# The pitch of a written note such as ^f' or B, in the current key.
function pitchOf(note,    accidental, letter, octave) {
  if (note ~ /^[_=^]/) accidental = substr(note, 1, 1)
  letter = toupper(substr(note, length(accidental) + 1, 1))
  octave = (note ~ /[a-g]/) + gsub(/'/, "", note) - gsub(/,/, "", note)
  return middleC + 12 * octave + semitoneOf[letter] + (accidental == "" ? signature[letter] : shiftOf[accidental])
}

function pitchClass(name) {
  return semitoneOf[substr(name, 1, 1)] + shiftOf[substr(name, 2, 1)]
}

function inOctaveFrom(lowest, pitch) {
  return lowest + (pitch - lowest + 120) % 12
}

# Fills `tones` with the pitches that each symbol of a figure stands for under the named chord.
function spellChord(name, tones,    halves, root, quality, intervals, count, i) {
  split(name, halves, "/")
  if (!match(halves[1], /^[A-G][#b]?/)) fail("unknown chord " name)
  quality = substr(halves[1], RLENGTH + 1)
  if (!(quality in intervalsOf)) fail("unknown chord " name)
  count = split(intervalsOf[quality], intervals, ",")
  root = pitchClass(halves[1])
  tones["1"] = inOctaveFrom(lowestBass, 2 in halves ? pitchClass(halves[2]) : root)
  tones["3"] = inOctaveFrom(tones["1"] + 1, root + intervals[2])
  tones["5"] = inOctaveFrom(tones["1"] + 1, root + intervals[quality == "5" ? 2 : 3])
  tones["8"] = tones["1"] + 12
  tones["p"] = tones["1"] " " tones["5"] " " tones["8"]
  for (i = 1; i <= count; i++) intervals[i] += root
  voiceChord(intervals, count, tones)
}

# Keeping every chord within the same octave makes each voice move to its nearest neighbour.
function voiceChord(pitches, count, tones,    inChord, pitch, voice, i) {
  for (i = 1; i <= count; i++) inChord[pitches[i] % 12] = 1
  tones["x"] = ""
  for (pitch = lowestVoice; voice < 8; pitch++) {
    if (!(pitch % 12 in inChord)) continue
    tones[substr("abcdefgh", ++voice, 1)] = pitch
    if (pitch < lowestVoice + 12) tones["x"] = tones["x"] " " pitch
  }
}

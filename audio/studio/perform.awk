# Plays the score that was read, section by section, into the MIDI file `midiFile`, and prints its length in seconds.

BEGIN {
  eighth = ticksPerQuarter / 2
  melodyVelocity = 90
  figureVelocity = 78
  legato = 0.96
  staccato = 0.5
  ghostStroke = 0.65
  notePattern = "[_=^]?[A-Ga-g][,']*"
  # How far, as one standard deviation in milliseconds and in velocity, a player strays from the written note.
  split("melody=7 figure=4 drums=3", pairs)
  for (i in pairs) { split(pairs[i], pair, "="); timingSpread[pair[1]] = pair[2] }
  velocitySpread = 3.5
  # The expression that a section at its written level plays at, so that a climax has room above it.
  plainExpression = 100
  phraseBars = 4
  for (i = 32; i < 127; i++) codeOf[sprintf("%c", i)] = i
}

END {
  if (failed) exit 1
  context = ""
  if (!tempo || !barTicks || !formLength) fail("a score needs a tempo, a meter and a form")
  for (p = 1; p <= partCount; p++) setUpChannel(parts[p])
  for (s = 1; s <= formLength; s++) {
    if (s == loopFrom) loopTick = sectionStart
    if (s > 1) joins = joins (s > 2 ? "," : "") sprintf("%.6f", secondsAt(sectionStart))
    playSection(form[s])
  }
  writeMidi(midiFile, sectionStart)
  printf "%.6f %.6f %s %s %s\n", secondsAt(sectionStart), secondsAt(loopTick), level + 0, joins == "" ? "-" : joins,
    colour[scoreColour]
}

function secondsAt(tick) {
  return tick / ticksPerQuarter * 60 / tempo
}

function playSection(name,    i) {
  context = "section " name ": "
  if (!(name in isSection)) fail("not written")
  barCount = split(passage[name, "chords"], chordBars, "|")
  setKey(passage[name, "key"])
  readDynamic(passage[name, "dynamic"])
  transposition = passage[name, "transpose"] + 0
  if (passage[name, "transpose"] !~ /^(-?[0-9]+)?$/) fail("a transposition is a number of semitones")
  for (i = 1; i <= partCount; i++) {
    part = parts[i]
    context = "section " name ", " part ": "
    if (passage[name, part] != "" && passage[name, part] != "-") shapeExpression(channelOf[part])
    playPassage(passage[name, part])
  }
  sectionStart += barCount * barTicks
}

# `dynamic 90` holds a section at 90 per cent; `dynamic 80 110` swells across it, and `dynamic 90 110 85` rises to
# the middle and falls back: the levels are spread evenly over the section, and the music glides between them.
function readDynamic(text,    i) {
  if (text == "") text = 100
  dynamicCount = split(text, dynamicLevel)
  for (i = 1; i <= dynamicCount; i++) {
    if (dynamicLevel[i] !~ /^[0-9]+$/ || dynamicLevel[i] < 20 || dynamicLevel[i] > 127) fail("a dynamic is a per cent from 20 to 127")
    dynamicLevel[i] /= 100
  }
}

# The level at a tick of the section.
function dynamicAt(tick,    place, i) {
  if (dynamicCount == 1) return dynamicLevel[1]
  place = tick / (barCount * barTicks) * (dynamicCount - 1)
  if (place >= dynamicCount - 1) return dynamicLevel[dynamicCount]
  if (place < 0) place = 0
  i = int(place)
  return dynamicLevel[i + 1] + (dynamicLevel[i + 2] - dynamicLevel[i + 1]) * (place - i)
}

# Held notes follow a swell through the channel's expression, which is set again every eighth while it changes.
function shapeExpression(channel,    tick, level) {
  for (tick = 0; tick < barCount * barTicks; tick += eighth) {
    level = int(plainExpression * dynamicAt(tick) + 0.5)
    if (level > 127) level = 127
    if (level == expressionOf[channel]) continue
    expressionOf[channel] = level
    addEvent(starts, sectionStart + tick, (controlChange + channel) " " expressionControl " " level)
  }
}

# A passage shorter than its section repeats.
function playPassage(text,    isFigure, bars, count, bar, content) {
  if (text == "" || text == "-") return
  isFigure = passageIsFigure = sub(/^~/, "", text)
  count = split(text, bars, "|")
  if (barCount % count) fail(count " bars do not fit into " barCount)
  for (bar = 0; bar < barCount; bar++) {
    content = bars[bar % count + 1]
    if (partInstrument[part] in isKit) playGrooves(content, bar)
    else if (isFigure) playFigure(content, bar)
    else playMelody(content, bar)
  }
  if (tiedTicks) fail("the last note is tied to nothing")
}

function playMelody(text, bar,    tick, token, ticks, tripletNotes) {
  gsub(/ /, "", text)
  tick = bar * barTicks
  while (text != "") {
    if (sub(/^\(3/, "", text)) tripletNotes = 3
    if (!match(text, "^\\.?(z|" notePattern "|\\[[^]]+\\])[0-9]*/?-?")) fail("cannot read " text)
    token = substr(text, 1, RLENGTH)
    text = substr(text, RLENGTH + 1)
    ticks = eighth * (match(token, /[0-9]+/) ? substr(token, RSTART, RLENGTH) : 1) / (token ~ /\// ? 2 : 1)
    if (tripletNotes-- > 0) ticks = ticks * 2 / 3
    playNote(token, tick, ticks)
    tick += ticks
  }
  if (tick != (bar + 1) * barTicks) fail("bar " bar + 1 " has " (tick - bar * barTicks) / eighth " eighths")
}

function playNote(token, tick, ticks,    gate, pitches) {
  if (token ~ /-$/) {
    tiedTicks += ticks
    return
  }
  gate = token ~ /^\./ ? staccato : legato
  while (match(token, notePattern)) {
    pitches = pitches " " pitchOf(substr(token, RSTART, RLENGTH))
    token = substr(token, RSTART + RLENGTH)
  }
  strike(pitches, tick - tiedTicks, (ticks + tiedTicks) * gate, melodyVelocity + phraseLift(tick - tiedTicks))
  tiedTicks = 0
}

# A phrase grows towards its last bar but one and eases off into its end.
function phraseLift(tick,    place) {
  place = (tick / barTicks % phraseBars) / phraseBars
  return place < 0.7 ? -4 + 12 * place : 4.4 - 16 * (place - 0.7)
}

function chordAt(bar, fraction,    names, count) {
  count = split(chordBars[bar + 1], names)
  return names[int(fraction * count + 0.001) + 1]
}

# A held step is struck again when the chord changes under it.
function playFigure(steps, bar,    count, step, end, symbol, chord, tones) {
  gsub(/ /, "", steps)
  count = length(steps)
  for (step = 0; step < count; step = end) {
    if (substr(steps, step + 1, 1) != "-") symbol = substr(steps, step + 1, 1)
    chord = chordAt(bar, step / count)
    end = step + 1
    while (substr(steps, end + 1, 1) == "-" && chordAt(bar, end / count) == chord) end++
    if (symbol == ".") continue
    spellChord(chord, tones)
    if (!(symbol in tones)) fail("unknown step " symbol)
    strike(tones[symbol], (bar + step / count) * barTicks, (end - step) / count * barTicks * legato,
           figureVelocity + phraseLift((bar + step / count) * barTicks) / 2)
  }
}

function playGrooves(text, bar,    names, rows, row, i, j) {
  for (i = split(text, names); i > 0; i--) {
    if (!(names[i] in groove)) fail("unknown groove " names[i])
    for (j = split(groove[names[i]], rows); j > 1; j--) {
      split(rows[j], row, "=")
      playDrum(row[1], row[2], bar)
    }
  }
}

function playDrum(drum, steps, bar,    count, step, stroke) {
  if (!(drum in drumKey)) fail("unknown drum " drum)
  count = length(steps)
  for (step = 0; step < count; step++) {
    stroke = substr(steps, step + 1, 1)
    if (stroke == ".") continue
    sound(drumKey[drum], (bar + step / count) * barTicks, barTicks / count / 2,
          drumVelocity[drum] * (stroke == "x" ? 1 : ghostStroke))
  }
}

# Sounds pitched notes, leaning on the beats and a little on the high notes, as a player would.
function strike(pitches, tick, ticks, velocity,    beat, list, i, pitch) {
  beat = meter[2] == 8 ? 3 * eighth : ticksPerQuarter
  velocity += tick % barTicks == 0 ? 6 : tick % beat == 0 ? 2 : -4
  for (i = split(pitches, list); i > 0; i--) {
    pitch = list[i] + 12 * partOctave[part] + transposition
    sound(pitch, tick, ticks, velocity + (pitch - 72) / 4)
  }
}

# Every note strays a little from its time and its strength. Each part draws from a stream of its own, seeded by
# its name and the score's, so that a build always plays the same way, and a change to one part leaves the others.
function sound(pitch, tick, ticks, velocity,    kind, late, start, end) {
  kind = partInstrument[part] in isKit ? "drums" : passageIsFigure ? "figure" : "melody"
  late = spread(timingSpread[kind] / 1000 * tempo / 60 * ticksPerQuarter)
  start = sectionStart + swung(tick) + late
  if (start < 0) start = 0
  end = sectionStart + swung(tick + ticks) + late
  if (end < start + 1) end = start + 1
  velocity = velocity * dynamicAt(tick) + spread(velocitySpread)
  addNote(part, pitch, start, end, velocity < 1 ? 1 : velocity)
}

# A number near zero with the given standard deviation, from the current part's stream.
function spread(deviation,    sum, i) {
  if (!(part in randomState)) randomState[part] = seedOf(scoreName "/" part)
  for (i = 0; i < 3; i++) {
    randomState[part] = randomState[part] * 16807 % 2147483647
    sum += randomState[part] / 2147483647
  }
  return (sum - 1.5) * 2 * deviation
}

function seedOf(text,    seed, i) {
  seed = 7
  for (i = 1; i <= length(text); i++) seed = (seed * 31 + codeOf[substr(text, i, 1)]) % 2147483647
  return seed == 0 ? 1 : seed
}

# Gives the first eighth of each quarter `swing` per cent of its time.
function swung(tick,    offset, first) {
  if (!swing) return tick
  offset = tick % ticksPerQuarter
  first = swing / 50
  return tick - offset + (offset <= eighth ? offset * first : eighth * first + (offset - eighth) * (2 - first))
}

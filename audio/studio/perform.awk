# Plays the score that was read, section by section, into the MIDI file `midiFile`, and prints its length in seconds.

BEGIN {
  eighth = ticksPerQuarter / 2
  melodyVelocity = 90
  figureVelocity = 78
  detached = 0.96
  staccato = 0.5
  # A slurred note runs a little into the next, which is played on the same breath or bow and a little softer.
  slurred = 1.04
  slurSoftening = 4
  accentLift = 16
  ghostStroke = 0.65
  notePattern = "[_=^]?[A-Ga-g][,']*"
  # How far, as one standard deviation in milliseconds and in velocity, a player strays from the written note, note
  # by note. On top of that a player pushes and pulls the time across a phrase: the drift is drawn once a bar and
  # glides between bars.
  split("melody=3 figure=2 drums=2", pairs)
  for (i in pairs) { split(pairs[i], pair, "="); timingSpread[pair[1]] = pair[2] }
  split("melody=12 figure=6 drums=0", pairs)
  for (i in pairs) { split(pairs[i], pair, "="); timingDrift[pair[1]] = pair[2] }
  velocitySpread = 3.5
  # A long note on an instrument that holds its sound grows into its first part and falls away after, by these
  # fractions of its level.
  swellRise = 0.12
  swellFall = 0.22
  expressionStep = eighth / 2
  # The expression that a section at its written level plays at, so that a climax has room above it.
  plainExpression = 100
  pi = atan2(0, -1)
  for (i = 32; i < 127; i++) codeOf[sprintf("%c", i)] = i
}

END {
  if (failed) exit 1
  context = ""
  if (!tempo || !barTicks || !formLength) fail("a score needs a tempo, a meter and a form")
  for (p = 1; p <= partCount; p++) setUpChannel(parts[p])
  tempoSeconds[0] = 0
  for (s = 1; s <= formLength; s++) {
    if (s == loopFrom) loopTick = sectionStart
    if (s > 1) joins = joins (s > 2 ? "," : "") sprintf("%.6f", secondsAt(sectionStart))
    playSection(form[s])
  }
  writeMidi(midiFile, sectionStart)
  printf "%.6f %.6f %s %s %s\n", secondsAt(sectionStart), secondsAt(loopTick), level + 0, joins == "" ? "-" : joins,
    colour[scoreColour]
}

# Seconds from the start to a tick, through the tempo that each eighth was played at.
function secondsAt(tick,    slot) {
  slot = int(tick / eighth)
  return tempoSeconds[slot] + (tick - slot * eighth) / eighth * (tempoSeconds[slot + 1] - tempoSeconds[slot])
}

function playSection(name,    i) {
  context = "section " name ": "
  if (!(name in isSection)) fail("not written")
  barCount = split(passage[name, "chords"], chordBars, "|")
  setKey(passage[name, "key"])
  readDynamic(passage[name, "dynamic"])
  transposition = passage[name, "transpose"] + 0
  if (passage[name, "transpose"] !~ /^(-?[0-9]+)?$/) fail("a transposition is a number of semitones")
  phraseBars = passage[name, "phrase"] == "" ? 4 : passage[name, "phrase"]
  if (phraseBars !~ /^[1-9][0-9]*$/) fail("a phrase is a number of bars")
  playTempo(passage[name, "ritardando"])
  for (i = 1; i <= partCount; i++) {
    part = parts[i]
    context = "section " name ", " part ": "
    swellCount = 0
    octaveShift = passageOctave[name, part]
    playPassage(passage[name, part])
    if (passage[name, part] != "" && passage[name, part] != "-") shapeExpression(channelOf[part])
  }
  sectionStart += barCount * barTicks
}

# The section's tempo, eighth by eighth. `rubato 6` in a score lets each phrase press on by up to 6 per cent towards
# its middle and broaden into its end, by a measure drawn afresh for each phrase; `ritardando 2 80` in a section
# slows its last two bars to 80 per cent, and the next section takes up the tempo again.
function playTempo(ritardando,    words, ritBars, ritLevel, ticks, tick, slot, factor, place, away, into, micros) {
  if (ritardando != "" && (split(ritardando, words) != 2 || words[1] !~ /^[0-9]+$/ || words[2] !~ /^[0-9]+$/))
    fail("a ritardando is a number of bars and a per cent")
  ritBars = words[1]
  ritLevel = words[2] / 100
  ticks = barCount * barTicks
  for (tick = 0; tick < ticks; tick += eighth) {
    factor = 1
    if (rubato) {
      place = (tick + eighth / 2) / barTicks / phraseBars
      away = place - int(place) - 0.45
      factor += rubato / 100 * phraseMeasure(int(place)) * (0.5 - 2.2 * (away < 0 ? -away : away))
    }
    if (ritBars) {
      into = (tick + eighth / 2 - (ticks - ritBars * barTicks)) / (ritBars * barTicks)
      if (into > 0) factor *= 1 - (1 - ritLevel) * into * into
    }
    micros = int(60000000 / (tempo * factor) + 0.5)
    slot = (sectionStart + tick) / eighth
    tempoSeconds[slot + 1] = tempoSeconds[slot] + micros / 2000000
    if (micros == playedMicros) continue
    playedMicros = micros
    addEvent(starts, sectionStart + tick, "255 81 3" bigEndian(micros, 3))
  }
}

# How far a phrase of the piece gives way to its rubato, from 0.7 to 1.3, the same in every build.
function phraseMeasure(phrase,    state) {
  state = seedOf(scoreName "/phrase/" (sectionStart / barTicks / phraseBars + phrase))
  state = state * 16807 % 2147483647
  return 0.7 + 0.6 * state / 2147483647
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

# Held notes follow a swell through the channel's expression, which is set again every sixteenth while it changes.
# The long notes that the part held shape it too.
function shapeExpression(channel,    tick, level) {
  for (tick = 0; tick < barCount * barTicks; tick += expressionStep) {
    level = int(plainExpression * dynamicAt(tick) * swellAt(tick) + 0.5)
    if (level > 127) level = 127
    if (level == expressionOf[channel]) continue
    expressionOf[channel] = level
    addEvent(starts, sectionStart + tick, (controlChange + channel) " " expressionControl " " level)
  }
}

function swellAt(tick,    i, place) {
  for (i = 1; i <= swellCount; i++) {
    if (tick < swellFrom[i] || tick >= swellTo[i]) continue
    place = (tick - swellFrom[i]) / (swellTo[i] - swellFrom[i])
    return place < 0.4 ? 1 + swellRise * place / 0.4 : 1 + swellRise - (swellRise + swellFall) * (place - 0.4) / 0.6
  }
  return 1
}

# Whether a General MIDI program holds its sound as long as it is played: organs, bowed strings, voices, winds,
# leads and pads, but not the pizzicato, the harp or the timpani.
function holdsItsSound(program) {
  return program >= 16 && program <= 23 || program >= 40 && program <= 44 || program >= 48 && program <= 54 ||
    program >= 56 && program <= 95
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
  if (inSlur) fail("a slur is left open")
}

# Marks before a note: `.` staccato, `>` an accent. A slur, `(cde)`, binds the notes within it.
function playMelody(text, bar,    tick, token, ticks, tripletNotes, slurEnds) {
  gsub(/ /, "", text)
  tick = bar * barTicks
  while (text != "") {
    if (sub(/^\(3/, "", text)) tripletNotes = 3
    if (sub(/^\(/, "", text)) {
      if (inSlur) fail("a slur begins inside a slur")
      inSlur = slurStart = 1
    }
    if (!match(text, "^[.>]*(z|" notePattern "|\\[[^]]+\\])[0-9]*/?-?")) fail("cannot read " text)
    token = substr(text, 1, RLENGTH)
    text = substr(text, RLENGTH + 1)
    slurEnds = sub(/^\)/, "", text)
    if (slurEnds && !inSlur) fail("a slur ends that did not begin")
    ticks = eighth * (match(token, /[0-9]+/) ? substr(token, RSTART, RLENGTH) : 1) / (token ~ /\// ? 2 : 1)
    if (tripletNotes-- > 0) ticks = ticks * 2 / 3
    playNote(token, tick, ticks, inSlur && !slurEnds)
    if (token !~ /^[.>]*z/) slurStart = 0
    if (slurEnds) inSlur = 0
    tick += ticks
  }
  if (tick != (bar + 1) * barTicks) fail("bar " bar + 1 " has " (tick - bar * barTicks) / eighth " eighths")
}

function playNote(token, tick, ticks, bound,    gate, velocity, pitches) {
  if (token ~ /-$/) {
    tiedTicks += ticks
    return
  }
  gate = token ~ /^[.>]*\./ ? staccato : bound ? slurred : detached
  velocity = melodyVelocity + phraseLift(tick - tiedTicks) + (token ~ /^[.>]*>/ ? accentLift : 0)
  if (inSlur && !slurStart) velocity -= slurSoftening
  sub(/^[.>]*/, "", token)
  while (match(token, notePattern)) {
    pitches = pitches " " pitchOf(substr(token, RSTART, RLENGTH))
    token = substr(token, RSTART + RLENGTH)
  }
  strike(pitches, tick - tiedTicks, (ticks + tiedTicks) * gate, velocity)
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
    strike(tones[symbol], (bar + step / count) * barTicks, (end - step) / count * barTicks * detached,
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

# A kit from a bank of its own has keys of its own, and lacks the drums that it does not name.
function playDrum(drum, steps, bar,    count, step, stroke, bank, key) {
  if (!(drum in drumKey)) fail("unknown drum " drum)
  bank = bankOf[partInstrument[part]]
  key = bank in hasKeys ? keyOf[bank, drum] : drumKey[drum]
  if (key == "") fail(partInstrument[part] " has no " drum)
  count = length(steps)
  for (step = 0; step < count; step++) {
    stroke = substr(steps, step + 1, 1)
    if (stroke == ".") continue
    sound(key, (bar + step / count) * barTicks, barTicks / count / 2,
          drumVelocity[drum] * (stroke == "x" ? 1 : ghostStroke))
  }
}

# Sounds pitched notes, leaning on the beats and a little on the high notes, as a player would.
function strike(pitches, tick, ticks, velocity,    beat, list, i, pitch) {
  beat = meter[2] == 8 ? 3 * eighth : ticksPerQuarter
  velocity += tick % barTicks == 0 ? 6 : tick % beat == 0 ? 2 : -4
  if (ticks >= 2 * ticksPerQuarter && holdsItsSound(programOf[partInstrument[part]]) &&
      (swellCount == 0 || swellFrom[swellCount] != tick)) {
    swellFrom[++swellCount] = tick
    swellTo[swellCount] = tick + ticks
  }
  for (i = split(pitches, list); i > 0; i--) {
    pitch = list[i] + 12 * (partOctave[part] + octaveShift) + transposition
    # A figure follows the chords, and a player takes each chord where the instrument has it; a melody is written.
    while (passageIsFigure && pitch < lowestOf[partInstrument[part]]) pitch += 12
    while (passageIsFigure && partInstrument[part] in highestOf && pitch > highestOf[partInstrument[part]]) pitch -= 12
    if (pitch < lowestOf[partInstrument[part]] || partInstrument[part] in highestOf && pitch > highestOf[partInstrument[part]])
      fail("bar " int(tick / barTicks) + 1 ": " pitch " is outside what a " partInstrument[part] " plays well, " \
        lowestOf[partInstrument[part]] " to " highestOf[partInstrument[part]])
    sound(pitch, tick, ticks, velocity + (pitch - 72) / 4)
  }
}

# Every note strays a little from its time and its strength. Each part draws from a stream of its own, seeded by
# its name and the score's, so that a build always plays the same way, and a change to one part leaves the others.
function sound(pitch, tick, ticks, velocity,    kind, late, start, end) {
  kind = partInstrument[part] in isKit ? "drums" : passageIsFigure ? "figure" : "melody"
  late = (spread(timingSpread[kind]) + driftAt(kind, sectionStart + tick)) / 1000 * tempo / 60 * ticksPerQuarter
  start = sectionStart + swung(tick) + late
  if (start < 0) start = 0
  end = sectionStart + swung(tick + ticks) + late
  if (end < start + 1) end = start + 1
  velocity = velocity * dynamicAt(tick) + spread(velocitySpread)
  addNote(part, pitch, start, end, velocity < 1 ? 1 : velocity)
}

# How late, in milliseconds, the current part is running at a tick: drawn for each bar and glided between them, so
# that it pushes and pulls across a phrase rather than from note to note.
function driftAt(kind, tick,    bar, place) {
  if (!timingDrift[kind]) return 0
  bar = int(tick / barTicks)
  place = tick / barTicks - bar
  place = (1 - cos(pi * place)) / 2
  return timingDrift[kind] * (barDrift(bar) * (1 - place) + barDrift(bar + 1) * place)
}

function barDrift(bar,    state, sum, i) {
  if ((part, bar) in drift) return drift[part, bar]
  state = seedOf(scoreName "/" part "/" bar)
  for (i = 0; i < 3; i++) {
    state = state * 16807 % 2147483647
    sum += state / 2147483647
  }
  return drift[part, bar] = (sum - 1.5) * 2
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

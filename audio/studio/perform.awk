# Plays the score that was read, section by section, into the MIDI file `midiFile`, and prints its length in seconds.

BEGIN {
  eighth = ticksPerQuarter / 2
  melodyVelocity = 92
  figureVelocity = 80
  legato = 0.96
  staccato = 0.5
  ghostStroke = 0.65
  notePattern = "[_=^]?[A-Ga-g][,']*"
}

END {
  if (failed) exit 1
  context = ""
  if (!tempo || !barTicks || !formLength) fail("a score needs a tempo, a meter and a form")
  for (p = 1; p <= partCount; p++) setUpChannel(parts[p])
  for (s = 1; s <= formLength; s++) playSection(form[s])
  writeMidi(midiFile, sectionStart)
  printf "%.6f\n", sectionStart / ticksPerQuarter * 60 / tempo
}

function playSection(name,    i) {
  context = "section " name ": "
  if (!(name in isSection)) fail("not written")
  barCount = split(passage[name, "chords"], chordBars, "|")
  setKey(passage[name, "key"])
  dynamic = passage[name, "dynamic"] == "" ? 1 : passage[name, "dynamic"] / 100
  for (i = 1; i <= partCount; i++) {
    part = parts[i]
    context = "section " name ", " part ": "
    playPassage(passage[name, part])
  }
  sectionStart += barCount * barTicks
}

# A passage shorter than its section repeats.
function playPassage(text,    isFigure, bars, count, bar, content) {
  if (text == "" || text == "-") return
  isFigure = sub(/^~/, "", text)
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
  strike(pitches, tick - tiedTicks, (ticks + tiedTicks) * gate, melodyVelocity)
  tiedTicks = 0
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
    strike(tones[symbol], (bar + step / count) * barTicks, (end - step) / count * barTicks * legato, figureVelocity)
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

# Sounds pitched notes, leaning on the beats as a player would.
function strike(pitches, tick, ticks, velocity,    beat, list, i) {
  beat = meter[2] == 8 ? 3 * eighth : ticksPerQuarter
  velocity += tick % barTicks == 0 ? 6 : tick % beat == 0 ? 2 : -4
  for (i = split(pitches, list); i > 0; i--) sound(list[i] + 12 * partOctave[part], tick, ticks, velocity)
}

function sound(pitch, tick, ticks, velocity,    unevenness) {
  unevenness = (++noteCount * 37) % 7 - 3
  addNote(part, pitch, sectionStart + swung(tick), sectionStart + swung(tick + ticks), velocity * dynamic + unevenness)
}

# Gives the first eighth of each quarter `swing` per cent of its time.
function swung(tick,    offset, first) {
  if (!swing) return tick
  offset = tick % ticksPerQuarter
  first = swing / 50
  return tick - offset + (offset <= eighth ? offset * first : eighth * first + (offset - eighth) * (2 - first))
}

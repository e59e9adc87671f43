# Reads the instruments, the grooves and one score, in that order. ../README.md describes the notation.

BEGIN {
  ticksPerQuarter = 480
  isPassageField["chords"] = isPassageField["key"] = isPassageField["dynamic"] = isPassageField["transpose"] = 1
  colour["plain"] = "0.65 0.35 0.9 0.7"
  scoreColour = "plain"
}

function fail(message) {
  print FILENAME ": " context message > "/dev/stderr"
  failed = 1
  exit 1
}

function afterFirstWord(    text) {
  text = $0
  sub(/^ *[^ ]+ */, "", text)
  return text
}

function addPart(name, instrument, octave, volume, pan) {
  if (!(instrument in programOf)) fail("unknown instrument " instrument)
  parts[++partCount] = name
  isPassageField[name] = 1
  partInstrument[name] = instrument
  partOctave[name] = octave
  partVolume[name] = volume
  partPan[name] = pan
}

# `form Fanfare : A B` plays the fanfare once; a looping player goes back to where the colon stands.
function readForm(text,    words, count, i) {
  count = split(text, words)
  formLength = 0
  loopFrom = 1
  for (i = 1; i <= count; i++) {
    if (words[i] == ":") loopFrom = formLength + 1
    else form[++formLength] = words[i]
  }
  if (loopFrom > formLength) fail("nothing follows the colon of the form")
}

function beginSection(name, model,    field) {
  if (model != "" && !(model in isSection)) fail("unknown section " model)
  section = name
  isSection[name] = 1
  for (field in isPassageField) passage[name, field] = passage[model, field]
}

# A field's first line in a section replaces what the section inherited; further lines continue it.
function addToPassage(field, text) {
  if ($2 == "=") {
    if (passage[section, $3] == "") fail($3 " has nothing for " field " to double")
    text = passage[section, $3]
  }
  if ((section, field) in written) text = passage[section, field] " | " text
  written[section, field] = 1
  passage[section, field] = text
}

{
  context = "line " FNR ": "
  scoreName = FILENAME
  sub(/.*\//, "", scoreName)
}
/^ *(#|$)/ { next }
$1 == "instrument" { programOf[$2] = $3; if ($4 == "kit") isKit[$2] = 1; next }
$1 == "drum" { drumKey[$2] = $3; drumVelocity[$2] = $4; next }
$1 == "groove" { groove[$2] = afterFirstWord(); next }
$1 == "tempo" { tempo = $2; next }
$1 == "meter" { split($2, meter, "/"); barTicks = 4 * ticksPerQuarter * meter[1] / meter[2]; next }
$1 == "swing" { swing = $2; next }
$1 == "level" { if ($2 !~ /^-?[0-9.]+$/) fail("a level is a number of LU"); level = $2; next }
$1 == "form" { readForm(afterFirstWord()); next }
$1 == "colour" && NF > 2 { colour[$2] = afterFirstWord(); sub(/^[^ ]+ +/, "", colour[$2]); next }
$1 == "colour" { if (!($2 in colour)) fail("unknown colour " $2); scoreColour = $2; next }
$1 == "part" { addPart($2, $3, $4, $5, $6); next }
$1 == "section" { beginSection($2, $4); next }
$1 in isPassageField { addToPassage($1, afterFirstWord()); next }
{ fail("unknown keyword or part " $1) }

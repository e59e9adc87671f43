# Reads the instruments, the grooves and one score, in that order. ../README.md describes the notation.

BEGIN {
  ticksPerQuarter = 480
  # The banks after the first, as the studio loads them.
  for (i = split(banks, bankNames); i > 0; i--) bankNumber[bankNames[i]] = 10 * i
  isPassageField["chords"] = isPassageField["key"] = isPassageField["dynamic"] = isPassageField["transpose"] = 1
  isPassageField["phrase"] = isPassageField["ritardando"] = 1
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
  if (bankOf[instrument] != "" && !(bankOf[instrument] in bankNumber)) fail("no bank " bankOf[instrument] " for " instrument)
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
  for (field in isPassageField) {
    passage[name, field] = passage[model, field]
    passageOctave[name, field] = passageOctave[model, field]
  }
}

# A field's first line in a section replaces what the section inherited; further lines continue it. `= lead -1`
# doubles the lead an octave lower.
function addToPassage(field, text) {
  passageOctave[section, field] = 0
  if ($2 == "=") {
    if (passage[section, $3] == "") fail($3 " has nothing for " field " to double")
    if ($4 !~ /^(-?[0-9])?$/) fail("a doubling is shifted by a number of octaves")
    text = passage[section, $3]
    passageOctave[section, field] = $4 + 0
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
$1 == "instrument" { programOf[$2] = $3; if ($4 == "kit") isKit[$2] = 1; bankOf[$2] = $NF ~ /^[0-9]+$|^kit$/ ? "" : $NF; next }
$1 == "range" { lowestOf[$2] = $3; highestOf[$2] = $4; next }
$1 == "keys" { for (i = 3; i <= NF; i++) { split($i, pair, "="); keyOf[$2, pair[1]] = pair[2] } hasKeys[$2] = 1; next }
$1 == "drum" { drumKey[$2] = $3; drumVelocity[$2] = $4; next }
$1 == "groove" { groove[$2] = afterFirstWord(); next }
$1 == "tempo" { tempo = $2; next }
$1 == "meter" { split($2, meter, "/"); barTicks = 4 * ticksPerQuarter * meter[1] / meter[2]; next }
$1 == "swing" { swing = $2; next }
$1 == "rubato" { if ($2 !~ /^[0-9]+$/) fail("a rubato is a per cent"); rubato = $2; next }
$1 == "level" { if ($2 !~ /^-?[0-9.]+$/) fail("a level is a number of LU"); level = $2; next }
$1 == "form" { readForm(afterFirstWord()); next }
$1 == "colour" && NF > 2 { colour[$2] = afterFirstWord(); sub(/^[^ ]+ +/, "", colour[$2]); next }
$1 == "colour" { if (!($2 in colour)) fail("unknown colour " $2); scoreColour = $2; next }
$1 == "part" { addPart($2, $3, $4, $5, $6); next }
$1 == "section" { beginSection($2, $4); next }
$1 in isPassageField { addToPassage($1, afterFirstWord()); next }
{ fail("unknown keyword or part " $1) }

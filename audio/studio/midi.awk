# Collects events and writes them as a standard MIDI file. Bytes are kept as lists of decimal numbers.

BEGIN {
  noteOff = 128; noteOn = 144; controlChange = 176; programChange = 192
  bankControl = 0; volumeControl = 7; expressionControl = 11; panControl = 10; reverbControl = 91
  drumChannel = 9
  ringOutSeconds = 4
}

# A kit from a bank of its own plays its keys on an ordinary channel, chosen by the bank's number.
function setUpChannel(name,    instrument, channel, isDry) {
  instrument = partInstrument[name]
  if (channelsUsed == drumChannel) channelsUsed++
  channel = channelOf[name] = instrument in isKit && bankOf[instrument] == "" ? drumChannel : channelsUsed++
  # Reverberation would only muddy the bass and blur the drums.
  isDry = name == "bass" || instrument in isKit
  if (bankOf[instrument] != "") addEvent(starts, 0, (controlChange + channel) " " bankControl " " bankNumber[bankOf[instrument]])
  addEvent(starts, 0, (programChange + channel) " " programOf[instrument])
  addEvent(starts, 0, (controlChange + channel) " " volumeControl " " partVolume[name])
  addEvent(starts, 0, (controlChange + channel) " " panControl " " (64 + partPan[name]))
  addEvent(starts, 0, (controlChange + channel) " " reverbControl " " (isDry ? 25 : 70))
}

function addEvent(events, tick, bytes) {
  tick = int(tick + 0.5)
  events[tick] = events[tick] "," bytes
  if (tick > lastEventTick) lastEventTick = tick
}

function addNote(name, pitch, from, to, velocity) {
  addEvent(starts, from, (noteOn + channelOf[name]) " " pitch " " (velocity > 127 ? 127 : int(velocity)))
  addEvent(ends, to, (noteOff + channelOf[name]) " " pitch " 0")
}

function bigEndian(value, size,    bytes) {
  for (; size > 0; size--) {
    bytes = " " value % 256 bytes
    value = int(value / 256)
  }
  return bytes " "
}

function variableLength(value,    bytes) {
  bytes = " " value % 128
  while ((value = int(value / 128)) > 0) bytes = " " (128 + value % 128) bytes
  return bytes " "
}

# A note that a player holds a little past the last bar still ends: every event is written, and the track then runs
# on to let the last bar ring out. A note left sounding would never let the synthesizer finish.
function trackBytes(lastTick,    track, tick, previous, events, count, i, ringOut) {
  track = "0 255 81 3" bigEndian(int(60000000 / tempo + 0.5), 3)
  for (tick = 0; tick <= lastEventTick; tick++) {
    count = split(ends[tick] starts[tick], events, ",")
    for (i = 2; i <= count; i++) {
      track = track variableLength(tick - previous) events[i]
      previous = tick
    }
  }
  ringOut = lastTick + int(ringOutSeconds * tempo / 60 * ticksPerQuarter) - previous
  return track variableLength(ringOut > 0 ? ringOut : 0) "255 47 0"
}

function writeChunk(file, type, content,    bytes, count, i) {
  count = split(bigEndian(split(content, bytes), 4) content, bytes)
  printf "%s", type > file
  for (i = 1; i <= count; i++) printf "%c", bytes[i] + 0 > file
}

function writeMidi(file, lastTick) {
  writeChunk(file, "MThd", bigEndian(0, 2) bigEndian(1, 2) bigEndian(ticksPerQuarter, 2))
  writeChunk(file, "MTrk", trackBytes(lastTick))
}

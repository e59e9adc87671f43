#pragma once

// How soon music is heard, and what starting it costs a frame.
namespace bench {

/// Over an empty scene, whose frames cost little but what the sound asks of them, and with sound: starts each of the
/// game's pieces in turn, twice, as a scene change does, together with a scene's worth of effects to preload. Gives how
/// long after the call each piece was first handed to the sound device, and the longest step and frame of the half
/// second after each start, beside those of half seconds without one.
void measureMusicStarts();

}  // namespace bench

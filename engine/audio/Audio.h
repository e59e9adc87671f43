#pragma once

#include <memory>

namespace engine {

class AudioBackend;
class AudioEngine;
class SilentAudio;
class SoundPlayer;

SoundPlayer& soundPlayer();
AudioEngine& audioEngine();

/// Stops and forgets all audio, and starts afresh on `backend`. With none, as at the start, audio is silent.
void setAudioBackend(std::unique_ptr<AudioBackend> backend);

/// Starts afresh on a silent backend, which lives until the backend is next replaced.
SilentAudio& useSilentAudio();

/// Whether nothing that is played is heard: there is no sound device, or audio was made silent on purpose.
bool audioIsSilent();

/// The audio's share of a frame. Finish callbacks are made from here.
void updateAudio(float dt);

}  // namespace engine

/*
 * Keeps the one audio system in use and builds a silent one whenever something asks for audio and
 * there is none.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundPlayer.h"

namespace engine {
namespace {

/// The backend comes first so that it outlives the voices of the other two.
struct AudioSystem {
    explicit AudioSystem(std::unique_ptr<AudioBackend> output) : backend(std::move(output)) {}

    std::unique_ptr<AudioBackend> backend;
    SoundPlayer player{*backend};
    AudioEngine engine{*backend};
};

std::unique_ptr<AudioSystem> current;

AudioSystem& audioSystem() {
    if (!current) useSilentAudio();
    return *current;
}

}  // namespace

bool audioIsSilent() {
    return dynamic_cast<const SilentAudio*>(audioSystem().backend.get()) != nullptr;
}

SoundPlayer& soundPlayer() {
    return audioSystem().player;
}

AudioEngine& audioEngine() {
    return audioSystem().engine;
}

// References from `soundPlayer()` and `audioEngine()` end here with the old system. A null backend
// only drops it; the next use builds the silent one.
void setAudioBackend(std::unique_ptr<AudioBackend> backend) {
    current = backend ? std::make_unique<AudioSystem>(std::move(backend)) : nullptr;
}

SilentAudio& useSilentAudio() {
    auto backend = std::make_unique<SilentAudio>();
    SilentAudio& silent = *backend;
    setAudioBackend(std::move(backend));
    return silent;
}

// The backend goes first, so that the other two see which voices ended in this very frame.
void updateAudio(float dt) {
    AudioSystem& audio = audioSystem();
    audio.backend->update(dt);
    audio.player.update();
    audio.engine.update();
}

}  // namespace engine

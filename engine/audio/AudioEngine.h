#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

using AudioId = int;
inline constexpr AudioId noAudio = -1;

enum class AudioState { Stopped, Playing, Paused };

/// Plays any number of files at once, each under an id that is never used again.
/// An id whose sound is over is harmless everywhere. Times are in seconds.
class AudioEngine {
public:
    explicit AudioEngine(AudioBackend& backend) : backend_(backend) {}

    /// `noAudio` when the file is missing or cannot be played.
    AudioId play(const std::string& name, Playback playback = {});
    void stop(AudioId id);
    void pause(AudioId id);
    void resume(AudioId id);
    void resumeAll();
    void setVolume(AudioId id, float volume);

    AudioState state(AudioId id) const;
    float volume(AudioId id) const;
    float duration(AudioId id) const;
    float currentTime(AudioId id) const;
    void setCurrentTime(AudioId id, float time);

    /// `callback` runs when the sound reaches its end, which a stopped or a looping one never does.
    void setFinishCallback(AudioId id, std::function<void()> callback);

    void preload(const std::string& name);
    /// Frees a file's memory. Whatever is playing it plays on.
    void uncache(const std::string& name);
    void uncacheAll();

    /// Stops every sound and frees every file. The engine can be used again afterwards.
    void end();

    /// Retires the sounds that have ended and makes their callbacks.
    void update();

private:
    struct Sound {
        std::unique_ptr<Voice> voice;
        float volume = 1;
        std::function<void()> onFinish;
    };

    /// False when the file is missing.
    bool cache(const std::string& name);
    Voice* voiceOf(AudioId id) const;

    AudioBackend& backend_;
    std::map<AudioId, Sound> sounds_;
    std::set<std::string> cached_;
    AudioId nextId_ = 0;
};

}  // namespace engine

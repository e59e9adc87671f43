#pragma once

#include <algorithm>
#include <memory>
#include <string>

namespace engine {

inline float clampVolume(float volume) {
    return std::clamp(volume, 0.f, 1.f);
}

/// How a file is to be played.
struct Playback {
    bool loop = false;
    float volume = 1;
    float pitch = 1;  ///< A factor of the speed. Music ignores it.
    float pan = 0;    ///< From -1, left, to 1, right. Music ignores it.
};

/// One playing of one file. Destroying it stops the sound. Times are in seconds.
class Voice {
public:
    virtual ~Voice() = default;

    virtual bool finished() const = 0;
    virtual bool paused() const = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void setVolume(float volume) = 0;
    virtual float duration() const = 0;
    virtual float position() const = 0;
    virtual void seek(float position) = 0;
};

/// What turns files into sound. It is only given names that exist, and it outlives its voices.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Plays a long file; there is one such voice at a time. A loop goes back to the frame that the file's LOOPSTART
    /// tag names, or to its start. Null when the file cannot be played.
    virtual std::unique_ptr<Voice> playMusic(const std::string& name, const Playback& playback) = 0;

    /// Plays a file from memory, beside any number of others. Null when the file cannot be played.
    virtual std::unique_ptr<Voice> playEffect(const std::string& name, const Playback& playback) = 0;

    /// Hints that an effect will soon be played, or not for a long time. Voices are not affected.
    virtual void preload(const std::string& name) = 0;
    virtual void unload(const std::string& name) = 0;

    /// Called once a frame.
    virtual void update(float dt) = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Adds any number of effects to a stream of sound. Voices are driven from the main thread while the device's thread
/// calls `mixInto`.
class EffectMixer {
public:
    static constexpr int framesPerSecond = 44100;

    struct Frame {
        std::int16_t left;
        std::int16_t right;
    };

    /// Frames added up, before they are brought back within full scale.
    struct Sum {
        int left;
        int right;
    };

    /// A file's sound, decoded when it is first needed. Main thread only. A clip that is still being decoded gives
    /// more frames each time it is asked, beginning with the same ones, or none should the decoding fail. What it gave
    /// stays readable while the clip lives.
    class Clip {
    public:
        virtual ~Clip() = default;
        virtual std::span<const Frame> frames() = 0;
        /// Whether `frames` gives the whole sound from now on.
        virtual bool complete() { return true; }
        /// Waits until the clip is complete.
        virtual void finish() {}
        /// The frame that a looping voice goes back to from the end. Asked once the clip is complete.
        virtual std::size_t loopStart() { return 0; }
        /// The frames that have come so far, asked from the device's thread by a voice that has played all that it
        /// was given while the clip was not complete, so that it need not wait for `startVoices`. A clip whose
        /// frames come from another thread gives them; the others give none, and their voices wait.
        virtual std::span<const Frame> framesSoFar() { return {}; }
    };

    /// The voice holds on to `clip`, and is heard from the next `startVoices` on.
    std::unique_ptr<Voice> play(std::shared_ptr<Clip> clip, const Playback& playback);

    /// Starts the new voices, and gives the others what has been decoded of their clips since. One that was stopped
    /// before this never cost a decoding.
    void startVoices();

    /// Adds the voices to the stream. Where they would pass full scale, the whole mix is turned down for a moment.
    void mixInto(std::span<Frame> stream);

private:
    class MixedVoice;

    void limitInto(std::span<Frame> stream);

    std::mutex mutex_;
    std::vector<MixedVoice*> voices_;
    std::vector<Sum> sums_;     ///< The device's thread only.
    std::vector<float> gains_;  ///< The device's thread only.
    float gain_ = 1;            ///< The limiter's, carried from one mixing to the next.
};

}  // namespace engine

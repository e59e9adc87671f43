#include "engine/audio/EffectMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr float lowestPitch = 0.1f;
constexpr int fullScale = std::numeric_limits<std::int16_t>::max();
// How many frames the limiter takes to bring the gain down all the way, and how fast it lets it back up.
constexpr float attackFrames = 64;
constexpr float releaseSeconds = 0.05f;

}  // namespace

/// The device's thread changes nothing but the cursor, so the main thread locks only to write, and to read that.
class EffectMixer::MixedVoice : public Voice {
public:
    MixedVoice(EffectMixer& mixer, std::shared_ptr<Clip> clip, const Playback& playback)
        : mixer_(mixer), clip_(std::move(clip)), playback_(playback) {
        const std::lock_guard lock(mixer_.mutex_);
        mixer_.voices_.push_back(this);
    }

    ~MixedVoice() override {
        const std::lock_guard lock(mixer_.mutex_);
        std::erase(mixer_.voices_, this);
    }

    bool finished() const override {
        const std::lock_guard lock(mixer_.mutex_);
        return frames_ && complete_ && (frames_->empty() || (!playback_.loop && cursor_ >= length()));
    }

    bool paused() const override { return paused_; }
    void setPaused(bool paused) override { write(paused_, paused); }
    void setVolume(float volume) override { write(playback_.volume, volume); }
    float duration() const override {
        clip_->finish();
        return static_cast<float>(clip_->frames().size()) / framesPerSecond;
    }
    void seek(float position) override { write(cursor_, static_cast<double>(position) * framesPerSecond); }

    float position() const override {
        const std::lock_guard lock(mixer_.mutex_);
        return static_cast<float>(cursor_ / framesPerSecond);
    }

    /// Starts the voice, or gives it what has been decoded of its clip since.
    void start() {
        if (complete_) return;
        // Asked first: frames given after the clip says it is complete are all of it.
        const bool complete = clip_->complete();
        const auto frames = clip_->frames();
        const std::size_t loopStart = complete ? clip_->loopStart() : 0;
        const std::lock_guard lock(mixer_.mutex_);
        // The device's thread may have taken more of them meanwhile.
        if (complete || !frames_ || frames.size() > frames_->size()) frames_ = frames;
        complete_ = complete;
        loopStart_ = loopStart < frames.size() ? static_cast<double>(loopStart) : 0;
    }

    /// The mixer's lock is held.
    void mixInto(std::span<Sum> stream) {
        if (paused_ || !frames_) return;
        const float leftGain = playback_.volume * clampVolume(1 - playback_.pan);
        const float rightGain = playback_.volume * clampVolume(1 + playback_.pan);
        for (Sum& sum : stream) {
            if (cursor_ >= length() && !complete_ && !takeFramesSoFar()) return;  // still being decoded: waits
            if (cursor_ >= length()) {
                if (!playback_.loop || frames_->empty()) return;
                cursor_ = loopStart_ + std::fmod(cursor_ - loopStart_, length() - loopStart_);
            }
            const Frame& frame = (*frames_)[static_cast<std::size_t>(cursor_)];
            sum.left += static_cast<int>(static_cast<float>(frame.left) * leftGain);
            sum.right += static_cast<int>(static_cast<float>(frame.right) * rightGain);
            cursor_ += std::max(lowestPitch, playback_.pitch);
        }
    }

private:
    double length() const { return static_cast<double>(frames_->size()); }

    /// Whether the clip gave frames past the cursor. Only the main thread learns that the clip is complete.
    bool takeFramesSoFar() {
        const auto frames = clip_->framesSoFar();
        if (frames.size() > frames_->size()) frames_ = frames;
        return cursor_ < length();
    }

    template <typename Value>
    void write(Value& member, const Value& value) {
        const std::lock_guard lock(mixer_.mutex_);
        member = value;
    }

    EffectMixer& mixer_;
    std::shared_ptr<Clip> clip_;
    Playback playback_;
    std::optional<std::span<const Frame>> frames_;  ///< Nothing until the voice is started.
    double cursor_ = 0;                             ///< In frames of the clip.
    double loopStart_ = 0;
    bool complete_ = false;  ///< Whether `frames_` is all of the clip.
    bool paused_ = false;
};

std::unique_ptr<Voice> EffectMixer::play(std::shared_ptr<Clip> clip, const Playback& playback) {
    return std::make_unique<MixedVoice>(*this, std::move(clip), playback);
}

void EffectMixer::startVoices() {
    for (MixedVoice* voice : voices_) voice->start();
}

void EffectMixer::mixInto(std::span<Frame> stream) {
    const std::lock_guard lock(mutex_);
    sums_.resize(stream.size());
    std::ranges::transform(stream, sums_.begin(), [](const Frame& frame) { return Sum{frame.left, frame.right}; });
    for (MixedVoice* voice : voices_) voice->mixInto(sums_);
    limitInto(stream);
}

/// What the voices add up to may pass full scale. Rather than clip it, the gain comes down ahead of each such peak,
/// within the frames mixed at once, and recovers slowly once it has passed, so that the mix keeps its shape.
void EffectMixer::limitInto(std::span<Frame> stream) {
    gains_.resize(sums_.size());
    float ahead = 1;  // what is mixed next is not known yet
    for (std::size_t i = sums_.size(); i-- > 0;) {
        const int peak = std::max(std::abs(sums_[i].left), std::abs(sums_[i].right));
        const float needed = peak > fullScale ? static_cast<float>(fullScale) / static_cast<float>(peak) : 1;
        ahead = gains_[i] = std::min(needed, ahead + 1 / attackFrames);
    }
    const float recovery = 1 - std::exp(-1 / (releaseSeconds * framesPerSecond));
    for (std::size_t i = 0; i < sums_.size(); i++) {
        gain_ = std::min(gains_[i], gain_ + (1 - gain_) * recovery);
        if (gain_ > 0.9999f) gain_ = 1;
        const auto limited = [this](int sample) {
            const int scaled = gain_ == 1 ? sample : static_cast<int>(std::lround(static_cast<float>(sample) * gain_));
            return static_cast<std::int16_t>(std::clamp(scaled, -fullScale - 1, fullScale));
        };
        stream[i] = {limited(sums_[i].left), limited(sums_[i].right)};
    }
}

}  // namespace engine

#include "tools/bench/MusicBench.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Environment.h"
#include "engine/files/Files.h"
#include "engine/sdl/DeviceAudio.h"
#include "tools/bench/EngineScenes.h"
#include "tools/bench/Measure.h"

namespace bench {
namespace {

using namespace engine;

/// About as long as a scene change takes, which is as soon as the game may change the music again.
constexpr double windowMs = 500;
constexpr std::size_t effectsEachStart = 24;
constexpr int rounds = 2;

/// Notes when the music voice that it watches is first heard: once the device has taken frames of it, its position is
/// past the beginning. It looks every half millisecond, on a thread of its own.
class Ear {
public:
    Ear() : thread_([this] { listen(); }) {}
    ~Ear() {
        stop_ = true;
        thread_.join();
    }
    Ear(const Ear&) = delete;
    Ear& operator=(const Ear&) = delete;

    void watch(const Voice* voice) {
        const std::lock_guard lock(mutex_);
        voice_ = voice;
        calledMs_ = wallMs();
        heardMs_.reset();
    }

    void forget(const Voice* voice) {
        const std::lock_guard lock(mutex_);
        if (voice_ == voice) voice_ = nullptr;
    }

    /// Milliseconds from the call to the first sound, if it came.
    std::optional<double> delay() {
        const std::lock_guard lock(mutex_);
        if (!heardMs_) return std::nullopt;
        return *heardMs_ - calledMs_;
    }

private:
    void listen() {
        while (!stop_) {
            {
                const std::lock_guard lock(mutex_);
                if (voice_ && !heardMs_ && voice_->position() > 0) heardMs_ = wallMs();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    std::mutex mutex_;
    const Voice* voice_ = nullptr;
    double calledMs_ = 0;
    std::optional<double> heardMs_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

/// A music voice that the ear stops watching before it goes.
class WatchedVoice final : public Voice {
public:
    WatchedVoice(std::unique_ptr<Voice> voice, Ear& ear) : voice_(std::move(voice)), ear_(ear) {
        ear_.watch(voice_.get());
    }
    ~WatchedVoice() override { ear_.forget(voice_.get()); }
    WatchedVoice(const WatchedVoice&) = delete;
    WatchedVoice& operator=(const WatchedVoice&) = delete;

    bool finished() const override { return voice_->finished(); }
    bool paused() const override { return voice_->paused(); }
    void setPaused(bool paused) override { voice_->setPaused(paused); }
    void setVolume(float volume) override { voice_->setVolume(volume); }
    float duration() const override { return voice_->duration(); }
    float position() const override { return voice_->position(); }
    void seek(float position) override { voice_->seek(position); }

private:
    std::unique_ptr<Voice> voice_;
    Ear& ear_;
};

/// The sound device, with an ear on its music.
class ListenedDevice final : public AudioBackend {
public:
    ListenedDevice(std::unique_ptr<AudioBackend> device, Ear& ear) : device_(std::move(device)), ear_(ear) {}

    std::unique_ptr<Voice> playMusic(const std::string& name, const Playback& playback) override {
        auto voice = device_->playMusic(name, playback);
        if (!voice) throw std::runtime_error("cannot play " + name);
        return std::make_unique<WatchedVoice>(std::move(voice), ear_);
    }
    std::unique_ptr<Voice> playEffect(const std::string& name, const Playback& playback) override {
        return device_->playEffect(name, playback);
    }
    void preload(const std::string& name) override { device_->preload(name); }
    void unload(const std::string& name) override { device_->unload(name); }
    void update(float dt) override { device_->update(dt); }

private:
    std::unique_ptr<AudioBackend> device_;
    Ear& ear_;
};

/// The names of the assets in `folder`, such as "music/top.mp3", in order.
std::vector<std::string> assetsIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(files::bundledAssets() / folder))
        names.push_back(folder + "/" + entry.path().filename().string());
    std::ranges::sort(names);
    if (names.empty()) throw std::runtime_error("no assets in " + folder);
    return names;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double largest(const std::vector<double>& values) {
    return *std::ranges::max_element(values);
}

/// What starting a piece cost the main thread, and the longest frames, over the frames after one start, or over as
/// many frames without one.
struct Window {
    double step = 0;  ///< The longest call and step, on the wall clock: there the audio does its work.
    double frame = 0;
};

/// As a new scene does: it lets go of the last one's effects, asks for its own, and starts its music.
double startPiece(const std::string& piece, const std::vector<std::string>& effects, std::size_t& nextEffect) {
    const double start = wallMs();
    audioEngine().uncacheAll();
    for (std::size_t effect = 0; effect < effectsEachStart; ++effect)
        soundPlayer().preloadEffect(effects[nextEffect++ % effects.size()]);
    soundPlayer().playMusic(piece);
    return wallMs() - start;
}

Window playWindow(Director& director, double callMs) {
    Window window;
    const double end = wallMs() + windowMs;
    for (int frame = 0; wallMs() < end; ++frame) {
        const FrameTimes times = timeFrame(director);
        window.step = std::max(window.step, times.step + (frame == 0 ? callMs : 0));
        window.frame = std::max(window.frame, times.total + (frame == 0 ? callMs : 0));
    }
    return window;
}

}  // namespace

void measureMusicStarts() {
    files::setSearchPaths({files::bundledAssets()});
    seedRandom(1);
    Director director(makeUnsyncedWindow);
    director.view() = {"vandrel-bench", screen};
    Ear ear;
    auto device = openDeviceAudio();
    if (!device) throw std::runtime_error("no sound device");
    setAudioBackend(std::make_unique<ListenedDevice>(std::move(device), ear));
    director.replaceScene(make<Scene>());
    for (int frame = 0; frame < 60; ++frame) playFrame(director);

    const std::vector<std::string> pieces = assetsIn("music");
    const std::vector<std::string> effects = assetsIn("sound");
    std::vector<double> delays;
    std::vector<double> startSteps, startFrames, quietSteps, quietFrames;
    std::size_t nextEffect = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const std::string& piece : pieces) {
            const Window started = playWindow(director, startPiece(piece, effects, nextEffect));
            const auto delay = ear.delay();
            if (!delay) throw std::runtime_error(piece + " was not heard within half a second");
            delays.push_back(*delay);
            startSteps.push_back(started.step);
            startFrames.push_back(started.frame);
            const Window quiet = playWindow(director, 0);
            quietSteps.push_back(quiet.step);
            quietFrames.push_back(quiet.frame);
        }
    }
    soundPlayer().end();
    setAudioBackend(nullptr);
    print({{"first_sound_median_ms", median(delays)},
           {"first_sound_max_ms", largest(delays)},
           {"start_step_max_ms", largest(startSteps)},
           {"quiet_step_max_ms", largest(quietSteps)},
           {"start_frame_max_ms", largest(startFrames)},
           {"quiet_frame_max_ms", largest(quietFrames)},
           {"starts", static_cast<double>(delays.size())}},
          director.renderer().report());
}

}  // namespace bench

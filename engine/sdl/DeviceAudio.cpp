#include "engine/sdl/DeviceAudio.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/EffectMixer.h"
#include "engine/audio/LoopTag.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

using Frame = EffectMixer::Frame;
using FileHandle = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using MusicHandle = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

constexpr int stereo = 2;
/// About 12 ms: a new sound waits at most that long for the device to take it.
constexpr int bufferFrames = 512;

std::string pathOf(const std::string& name) {
    return files::locate(name).value_or(name);
}

std::span<const Frame> framesOf(const Mix_Chunk& chunk) {
    return {reinterpret_cast<const Frame*>(chunk.abuf), chunk.alen / sizeof(Frame)};
}

void logUnplayable(const std::string& name) {
    log("cannot play %s: %s", name.c_str(), Mix_GetError());
}

/// The first bytes of a file, as many as it has up to `size`.
std::vector<std::uint8_t> headOf(SDL_RWops& file, std::size_t size) {
    std::vector<std::uint8_t> head(size);
    head.resize(SDL_RWread(&file, head.data(), 1, head.size()));
    return head;
}

bool isMp3(const std::string& path) {
    const FileHandle file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    return file && Mp3Decoder::recognises(headOf(*file, tagHeaderSize));
}

/// What the beginning of a piece of music says, read once: whether it is an MP3 file, and the frame that its tag says a
/// loop goes back to, if it says so.
struct MusicHead {
    bool mp3 = false;
    std::optional<std::size_t> loopStart;
};

MusicHead musicHeadOf(const std::string& path) {
    const FileHandle file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    if (!file) return {};
    std::vector<std::uint8_t> head = headOf(*file, tagHeaderSize);
    const MusicHead plain{.mp3 = Mp3Decoder::recognises(head)};
    if (head.size() < tagHeaderSize || tagSize(head) <= tagHeaderSize) return plain;
    const std::vector<std::uint8_t> rest = headOf(*file, tagSize(head) - tagHeaderSize);
    head.insert(head.end(), rest.begin(), rest.end());
    if (head.size() < tagSize(head)) return plain;
    return {.mp3 = plain.mp3, .loopStart = loopStartOf(head)};
}

class MusicVoice final : public Voice {
public:
    explicit MusicVoice(MusicHandle music) : music_(std::move(music)) {}

    bool start(const Playback& playback) {
        setVolume(playback.volume);
        return Mix_PlayMusic(music_.get(), playback.loop ? -1 : 0) == 0;
    }

    bool finished() const override { return Mix_PlayingMusic() == 0; }
    bool paused() const override { return Mix_PausedMusic() != 0; }
    void setPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setVolume(float volume) override { Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME))); }
    float duration() const override { return static_cast<float>(Mix_MusicDuration(music_.get())); }
    float position() const override { return static_cast<float>(Mix_GetMusicPosition(music_.get())); }
    void seek(float position) override { Mix_SetMusicPosition(position); }

private:
    MusicHandle music_;
};

/// An effect, decoded whole when it is first needed.
class FileClip : public EffectMixer::Clip {
public:
    explicit FileClip(std::string name) : name_(std::move(name)) {}

    std::span<const Frame> frames() override {
        if (!std::exchange(decoded_, true)) decode();
        if (mp3_) return *mp3_;
        if (chunk_) return framesOf(*chunk_);
        return {};
    }

private:
    /// An MP3 file is decoded here, because SDL_mixer would hold the device's lock while it decodes one. It gets the
    /// other formats, and the file is closed here, because SDL_mixer forgets to when it does not know the format.
    void decode() {
        const std::string path = pathOf(name_);
        if (isMp3(path)) {
            std::string error;
            mp3_ = Mp3Decoder::decodeWhole(path, error);
            if (!mp3_) log("cannot play %s: %s", name_.c_str(), error.c_str());
            return;
        }
        const FileHandle file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
        if (file) chunk_.reset(Mix_LoadWAV_RW(file.get(), SDL_FALSE));
        if (!chunk_) logUnplayable(name_);
    }

    std::string name_;
    std::optional<std::vector<Frame>> mp3_;
    ChunkHandle chunk_{nullptr, Mix_FreeChunk};
    bool decoded_ = false;
};

/// Frames that are only ever added to. What was given out stays readable while the store lives, for memory that the
/// frames outgrow is kept.
class FrameStore {
public:
    explicit FrameStore(std::size_t expected) { grow(std::max<std::size_t>(expected, minimum)); }

    /// Adds the frames, and gives all of them so far.
    std::span<const Frame> append(std::span<const Frame> frames) {
        if (size_ + frames.size() > capacity_) grow(std::max(2 * capacity_, size_ + frames.size()));
        std::ranges::copy(frames, blocks_.back().get() + size_);
        size_ += frames.size();
        return {blocks_.back().get(), size_};
    }

private:
    /// A few seconds.
    static constexpr std::size_t minimum = 1 << 18;

    void grow(std::size_t capacity) {
        auto block = std::make_unique_for_overwrite<Frame[]>(capacity);
        if (!blocks_.empty()) std::copy_n(blocks_.back().get(), size_, block.get());
        blocks_.push_back(std::move(block));
        capacity_ = capacity;
    }

    std::vector<std::unique_ptr<Frame[]>> blocks_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

/// Music in an MP3 file, decoded on a thread of its own, a piece at a time. Each piece can be played as soon as it is
/// decoded, so the music is heard within a few milliseconds, and neither the device nor the game ever waits for the
/// decoding.
class DecodingClip final : public EffectMixer::Clip {
public:
    DecodingClip(std::string name, std::size_t loopStart)
        : name_(std::move(name)), loopStart_(loopStart), worker_([this, path = pathOf(name_)] { decode(path); }) {}

    /// Cuts the decoding short.
    ~DecodingClip() override {
        stop_ = true;
        worker_.join();
    }

    DecodingClip(const DecodingClip&) = delete;
    DecodingClip& operator=(const DecodingClip&) = delete;

    std::span<const Frame> frames() override { return framesSoFar(); }

    std::span<const Frame> framesSoFar() override {
        const std::lock_guard lock(mutex_);
        return ready_;
    }

    bool complete() override {
        const std::lock_guard lock(mutex_);
        if (done_ && ready_.empty() && !std::exchange(reported_, true))
            log("cannot play %s: %s", name_.c_str(), error_.c_str());
        return done_;
    }

    void finish() override {
        std::unique_lock lock(mutex_);
        decoded_.wait(lock, [this] { return done_; });
    }

    std::size_t loopStart() override { return loopStart_; }

private:
    /// About a tenth of a second, which takes well under a millisecond to decode.
    static constexpr std::size_t pieceFrames = 4096;

    void decode(const std::string& path) {
        Mp3Decoder file(path);
        FrameStore store(file.length().value_or(0));
        std::vector<Frame> piece(pieceFrames);
        for (std::size_t read; !stop_ && (read = file.read(piece)) > 0;) {
            const auto frames = store.append(std::span(piece).first(read));
            const std::lock_guard lock(mutex_);
            ready_ = frames;
        }
        const std::lock_guard lock(mutex_);
        store_.emplace(std::move(store));
        if (ready_.empty()) error_ = file.error().empty() ? "it holds no sound" : file.error();
        done_ = true;
        decoded_.notify_all();
    }

    std::string name_;
    std::size_t loopStart_;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::span<const Frame> ready_;  ///< The frames that a voice may play.
    std::optional<FrameStore> store_;
    std::string error_;
    bool done_ = false;
    bool reported_ = false;
    std::thread worker_;  ///< Last, so that it starts once the rest is made.
};

/// SDL_mixer streams the music and decodes the effects of other formats than MP3. Effects are mixed here, because its
/// channels can neither seek nor tell their position.
class DeviceAudio : public AudioBackend {
public:
    DeviceAudio() { Mix_SetPostMix(mixEffects, &effects_); }

    ~DeviceAudio() override {
        Mix_SetPostMix(nullptr, nullptr);
        clips_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// An MP3 piece is decoded away from the main thread and mixed here, which keeps a loop from a tagged frame
    /// exact to the frame, and leaves the device's lock to the device: SDL_mixer's own music takes it from the main
    /// thread to start and stop. It streams the other formats.
    std::unique_ptr<Voice> playMusic(const std::string& name, const Playback& playback) override {
        const std::string path = pathOf(name);
        if (const MusicHead head = musicHeadOf(path); head.mp3)
            return effects_.play(std::make_shared<DecodingClip>(name, head.loopStart.value_or(0)), playback);
        if (MusicHandle music{Mix_LoadMUS(path.c_str()), Mix_FreeMusic}) {
            auto voice = std::make_unique<MusicVoice>(std::move(music));
            if (voice->start(playback)) return voice;
        }
        logUnplayable(name);
        return nullptr;
    }

    std::unique_ptr<Voice> playEffect(const std::string& name, const Playback& playback) override {
        return effects_.play(clipOf(name), playback);
    }

    void preload(const std::string& name) override { toDecode_.push_back(clipOf(name)); }
    void unload(const std::string& name) override { clips_.erase(name); }

    /// A scene preloads dozens of effects. Decoding one a frame keeps that out of the wait for its first picture.
    void update(float) override {
        effects_.startVoices();
        if (toDecode_.empty()) return;
        if (const auto clip = toDecode_.front().lock()) clip->frames();
        toDecode_.pop_front();
    }

private:
    static void mixEffects(void* mixer, Uint8* stream, int bytes) {
        static_cast<EffectMixer*>(mixer)->mixInto({reinterpret_cast<Frame*>(stream), bytes / sizeof(Frame)});
    }

    std::shared_ptr<FileClip> clipOf(const std::string& name) {
        std::shared_ptr<FileClip>& clip = clips_[name];
        if (!clip) clip = std::make_shared<FileClip>(name);
        return clip;
    }

    EffectMixer effects_;
    std::map<std::string, std::shared_ptr<FileClip>> clips_;
    std::deque<std::weak_ptr<FileClip>> toDecode_;
};

/// While it lives, the sound library under SDL keeps its failures to itself. Without a sound card it would print eight
/// lines of them, before the game's own.
class QuietSoundLibrary {
public:
    QuietSoundLibrary() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) { setHandler(&ignore); }
    ~QuietSoundLibrary() {
        setHandler(nullptr);  // the library's own again
        if (library_) dlclose(library_);
    }
    QuietSoundLibrary(const QuietSoundLibrary&) = delete;
    QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);

    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    void setHandler(Handler handler) const {
        if (!library_) return;
        if (auto* set = reinterpret_cast<int (*)(Handler)>(dlsym(library_, "snd_lib_error_set_handler"))) set(handler);
    }

    void* library_;
};

}  // namespace

std::unique_ptr<AudioBackend> openDeviceAudio() {
    constexpr int exactFormat = 0;
    const QuietSoundLibrary quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(EffectMixer::framesPerSecond, AUDIO_S16SYS, stereo, bufferFrames, nullptr, exactFormat) ==
            0) {
        return std::make_unique<DeviceAudio>();
    }
    log("no sound device, so the game is silent: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine

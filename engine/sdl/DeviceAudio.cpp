#include "engine/sdl/DeviceAudio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/EffectMixer.h"
#include "engine/audio/LoopTag.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

using Frame = EffectMixer::Frame;
using FileHandle = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using MusicHandle = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

constexpr int stereo = 2;
constexpr int bufferFrames = 1024;

std::string pathOf(const std::string& name) {
    return files::locate(name).value_or(name);
}

std::span<const Frame> framesOf(const Mix_Chunk& chunk) {
    return {reinterpret_cast<const Frame*>(chunk.abuf), chunk.alen / sizeof(Frame)};
}

void logUnplayable(const std::string& name) {
    log("cannot play %s: %s", name.c_str(), Mix_GetError());
}

/// The frame that the file's tag says a loop goes back to, if it says so.
std::optional<std::size_t> loopStartOfFile(const std::string& name) {
    const FileHandle file(SDL_RWFromFile(pathOf(name).c_str(), "rb"), SDL_RWclose);
    std::vector<std::uint8_t> head(tagHeaderSize);
    if (!file || SDL_RWread(file.get(), head.data(), 1, head.size()) != head.size()) return std::nullopt;
    head.resize(tagSize(head));
    if (head.size() <= tagHeaderSize) return std::nullopt;
    const std::size_t rest = head.size() - tagHeaderSize;
    if (SDL_RWread(file.get(), head.data() + tagHeaderSize, 1, rest) != rest) return std::nullopt;
    return loopStartOf(head);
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

class FileClip : public EffectMixer::Clip {
public:
    explicit FileClip(std::string name) : name_(std::move(name)) {}

    std::span<const Frame> frames() override {
        if (!std::exchange(decoded_, true)) decode();
        if (!chunk_) return {};
        return framesOf(*chunk_);
    }

private:
    /// The file is closed here, because SDL_mixer forgets to when it does not know the format.
    void decode() {
        const FileHandle file(SDL_RWFromFile(pathOf(name_).c_str(), "rb"), SDL_RWclose);
        if (file) chunk_.reset(Mix_LoadWAV_RW(file.get(), SDL_FALSE));
        if (!chunk_) logUnplayable(name_);
    }

    std::string name_;
    ChunkHandle chunk_{nullptr, Mix_FreeChunk};
    bool decoded_ = false;
};

/// A file seen through a window: it seems to end after `limit` bytes, or as soon as `stop` is set. The file is closed
/// with the window.
class FileWindow {
public:
    static FileHandle open(const std::string& path, std::size_t limit, const std::atomic<bool>& stop) {
        FileHandle file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
        if (!file) return {nullptr, SDL_RWclose};
        FileHandle window(SDL_AllocRW(), SDL_RWclose);
        if (!window) return {nullptr, SDL_RWclose};
        const Sint64 size = SDL_RWsize(file.get());
        const auto end =
            static_cast<Sint64>(std::min<std::size_t>(limit, size < 0 ? 0 : static_cast<std::size_t>(size)));
        window->hidden.unknown.data1 = new FileWindow(std::move(file), end, stop);
        window->size = [](SDL_RWops* ops) { return of(ops).end_; };
        window->seek = [](SDL_RWops* ops, Sint64 offset, int whence) { return of(ops).seek(offset, whence); };
        window->read = [](SDL_RWops* ops, void* data, std::size_t size, std::size_t count) {
            return of(ops).read(data, size, count);
        };
        window->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
        window->close = [](SDL_RWops* ops) {
            delete &of(ops);
            SDL_FreeRW(ops);
            return 0;
        };
        return window;
    }

private:
    FileWindow(FileHandle file, Sint64 end, const std::atomic<bool>& stop)
        : file_(std::move(file)), end_(end), stop_(stop) {}

    static FileWindow& of(SDL_RWops* ops) { return *static_cast<FileWindow*>(ops->hidden.unknown.data1); }

    Sint64 seek(Sint64 offset, int whence) {
        const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? at_ : end_;
        const Sint64 to = std::clamp<Sint64>(from + offset, 0, end_);
        if (SDL_RWseek(file_.get(), to, RW_SEEK_SET) < 0) return -1;
        return at_ = to;
    }

    std::size_t read(void* data, std::size_t size, std::size_t count) {
        if (size == 0 || stop_) return 0;
        count = std::min(count, static_cast<std::size_t>(end_ - at_) / size);
        const std::size_t read = SDL_RWread(file_.get(), data, size, count);
        at_ += static_cast<Sint64>(read * size);
        return read;
    }

    FileHandle file_;
    Sint64 end_;
    Sint64 at_ = 0;
    const std::atomic<bool>& stop_;
};

/// Music that loops from a tagged frame, decoded on a thread of its own. Its first bytes are decoded alone before the
/// whole file, so that the music is heard within a few milliseconds rather than once all of it is decoded.
class DecodingClip final : public EffectMixer::Clip {
public:
    DecodingClip(std::string name, std::size_t loopStart)
        : name_(std::move(name)),
          path_(pathOf(name_)),
          loopStart_(loopStart),
          worker_(SDL_CreateThread(&DecodingClip::run, "music decoding", this)) {
        if (!worker_) decode();
    }

    /// Cuts the decoding short.
    ~DecodingClip() override {
        stop_ = true;
        if (worker_) SDL_WaitThread(worker_, nullptr);
    }

    DecodingClip(const DecodingClip&) = delete;
    DecodingClip& operator=(const DecodingClip&) = delete;

    std::span<const Frame> frames() override {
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
    /// Enough for a few seconds of music: about a twentieth of the time that decoding a whole piece takes.
    static constexpr std::size_t firstBytes = 64 * 1024;
    /// The last frames decoded from the first bytes alone may differ from the whole file's, and are not played.
    static constexpr std::size_t unsureFrames = 4 * 1152;

    /// On the worker, which is one of SDL's own, so that SDL frees the error text that it keeps for the thread.
    static int run(void* clip) {
        static_cast<DecodingClip*>(clip)->decode();
        return 0;
    }

    void decode() {
        const bool inTwoParts = [&] {
            const FileHandle file(SDL_RWFromFile(path_.c_str(), "rb"), SDL_RWclose);
            return file && SDL_RWsize(file.get()) > static_cast<Sint64>(firstBytes);
        }();
        if (inTwoParts) {
            if (ChunkHandle first{load(firstBytes), Mix_FreeChunk}) {
                const std::size_t frames = first->alen / sizeof(Frame);
                const std::lock_guard lock(mutex_);
                if (frames > unsureFrames) ready_ = framesOf(*first).first(frames - unsureFrames);
                first_ = std::move(first);  // kept, for a voice may still be reading it
            }
        }
        ChunkHandle all{load(std::numeric_limits<std::size_t>::max()), Mix_FreeChunk};
        const std::lock_guard lock(mutex_);
        ready_ = all ? framesOf(*all) : std::span<const Frame>{};
        if (!all) error_ = Mix_GetError();
        all_ = std::move(all);
        done_ = true;
        decoded_.notify_all();
    }

    /// Null when the file cannot be decoded, or the decoding was cut short.
    Mix_Chunk* load(std::size_t limit) {
        const FileHandle window = FileWindow::open(path_, limit, stop_);
        Mix_Chunk* chunk = window ? Mix_LoadWAV_RW(window.get(), SDL_FALSE) : nullptr;
        if (chunk && stop_) {
            Mix_FreeChunk(chunk);
            return nullptr;
        }
        return chunk;
    }

    std::string name_;
    std::string path_;
    std::size_t loopStart_;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::span<const Frame> ready_;  ///< The frames that a voice may play.
    ChunkHandle first_{nullptr, Mix_FreeChunk};
    ChunkHandle all_{nullptr, Mix_FreeChunk};
    std::string error_;
    bool done_ = false;
    bool reported_ = false;
    SDL_Thread* worker_;  ///< Last, so that it starts once the rest is made.
};

/// SDL_mixer decodes the files and streams the music. Effects are mixed here, because its channels can neither seek
/// nor tell their position.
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

    /// SDL_mixer loops an MP3 only from its beginning. Music that loops from a later frame is decoded, away from the
    /// main thread, and mixed here, which keeps the loop exact to the frame.
    std::unique_ptr<Voice> playMusic(const std::string& name, const Playback& playback) override {
        if (const auto loopStart = loopStartOfFile(name))
            return effects_.play(std::make_shared<DecodingClip>(name, *loopStart), playback);
        if (MusicHandle music{Mix_LoadMUS(pathOf(name).c_str()), Mix_FreeMusic}) {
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

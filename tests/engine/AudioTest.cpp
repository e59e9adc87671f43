/*
 * Checks sound playing at three levels: the player and engine over a silent backend that only
 * records what would be heard, an SDL device on its dummy driver, and the mixer alone with clips
 * made by hand. Helpers build small WAVE, ID3 and MPEG files in memory, and the fixture writes
 * them to a temporary directory that the file search looks in. In the mixer tests a voice is made
 * by play, taken up by startVoices and then added to a stream by mixInto, in that order. A device
 * works in its own time, so the tests that wait for it poll with short sleeps and give up after a
 * while.
 */
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <semaphore>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/EffectMixer.h"
#include "engine/audio/LoopTag.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/files/Files.h"
#include "engine/sdl/DeviceAudio.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// A WAVE file: a tenth of a second of silence, in eight-bit mono at 8000 Hz.
std::string shortWave() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain literal would end. Silence in unsigned
    // eight-bit sound is the middle value 0x80. The header states the length too, so the 800
    // cannot change alone.
    return "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x20\x03\0\0"s +
           std::string(800, '\x80');
}

/// An ID3v2 tag of the given version around the frames, each an identifier and a body, and then the audio.
std::vector<std::uint8_t> tagged(int version, const std::vector<std::pair<std::string, std::string>>& frames,
                                 const std::string& audio = "\xff\xfb audio") {
    std::string body;
    for (const auto& [id, content] : frames) {
        const auto size = static_cast<std::uint32_t>(content.size());
        // Version 4 writes frame sizes with seven bits to a byte, version 3 with eight. A size of
        // 200 becomes 0, 0, 1, 72 in the one and 0, 0, 0, 200 in the other.
        const int shift = version >= 4 ? 7 : 8;
        body += id;
        for (int byte = 3; byte >= 0; --byte) body += static_cast<char>(size >> (shift * byte) & ((1 << shift) - 1));
        body += std::string(2, '\0') + content;
    }
    // The braces make a string of three characters, the version and two zero bytes.
    std::string tag = "ID3" + std::string{static_cast<char>(version), 0, 0};
    // The size of the whole tag has seven bits to a byte in either version. It counts the frames,
    // but neither the ten bytes of the header nor the audio.
    for (int byte = 3; byte >= 0; --byte) tag += static_cast<char>(body.size() >> (7 * byte) & 0x7f);
    tag += body + audio;
    return {tag.begin(), tag.end()};
}

/// The body of a user's text frame: the encoding, the description and the text.
std::string userText(char encoding, const std::string& description, const std::string& text) {
    // One zero byte ends the description in the one-byte encodings. With encoding 1 it only
    // completes a sixteen-bit letter, so there the body breaks off without a text.
    return encoding + description + '\0' + text;
}

/// Silent frames of MPEG audio, 1152 samples each, tagged to loop from the given sample.
std::string silentTune(int frames, const std::string& loopStart) {
    // Each frame has 417 bytes, so a tune can be cut between two frames by arithmetic alone.
    const std::string silence = std::string("\xff\xfb\x90\x44") + std::string(413, '\0');
    std::string tune;
    for (int frame = 0; frame < frames; ++frame) tune += silence;
    const auto file = tagged(3, {{"TXXX", userText(0, "LOOPSTART", loopStart)}}, tune);
    return {file.begin(), file.end()};
}

class Audio : public testing::Test {
protected:
    Audio() {
        for (const char* name : {"theme", "hit", "coin"}) assets.write(name, shortWave());
        files::setSearchPaths({assets.path()});
        // Clears what was reported missing before, so that a test can compare the whole list.
        takeMissing();
    }
    ~Audio() override {
        // This runs before the members are destroyed, so the backend is unset while the directory
        // and the log still exist. Backend and search paths are shared by the process and would
        // otherwise reach the next test.
        setAudioBackend(nullptr);
        files::setSearchPaths({});
    }

    TempDirectory assets;
    LogCapture log;
};

TEST_F(Audio, ThePlayerPausesResumesAndEndsWithoutTouchingTheEngine) {
    const SilentAudio& heard = useSilentAudio();
    SoundPlayer& player = soundPlayer();
    player.playMusic("theme");
    player.pauseEffect(player.playEffect("hit"));
    player.pauseMusic();
    updateAudio(5);
    EXPECT_FALSE(player.isMusicPlaying());
    EXPECT_EQ(heard.music(), "");
    EXPECT_THAT(heard.effects(), IsEmpty());

    player.resumeMusic();
    player.resumeAllEffects();
    // Played on the engine itself, so it does not belong to the player: end() silences the theme
    // and the hit but leaves this one sounding.
    audioEngine().play("coin");
    EXPECT_EQ(heard.music(), "theme");
    EXPECT_THAT(heard.effects(), ElementsAre("hit", "coin"));

    player.end();
    EXPECT_EQ(heard.music(), "");
    EXPECT_THAT(heard.effects(), ElementsAre("coin"));
    EXPECT_FALSE(heard.isLoaded("hit"));
}

TEST_F(Audio, AbsentFilesAreReportedAndPlayNothing) {
    const SilentAudio& heard = useSilentAudio();
    soundPlayer().playMusic("theme");
    // Asking for an absent piece still ends the one that is playing, so no music is left
    // afterwards.
    soundPlayer().playMusic("a");
    soundPlayer().preloadMusic("b");
    soundPlayer().preloadEffect("c");
    EXPECT_EQ(audioEngine().play("d"), noAudio);
    EXPECT_EQ(heard.music(), "");
    EXPECT_THAT(takeMissing(), ElementsAre("a", "b", "c", "d"));
}

TEST_F(Audio, OnlyASoundThatReachesItsEndCallsBackAndTheCallbackMayDoAnything) {
    useSilentAudio().setDuration("theme", 10);
    AudioEngine& audio = audioEngine();
    const AudioId looping = audio.play("theme", {.loop = true});
    const AudioId ending = audio.play("hit");
    const AudioId stopped = audio.play("hit");
    std::vector<AudioId> finished;
    for (const AudioId id : {looping, ending, stopped}) {
        // The id is copied because the loop variable is gone by the time the callback runs. Both
        // hits would end in the same update, but the first callback stops the second, which then
        // must not call back. The new sound's id has to be higher than the earlier ones.
        audio.setFinishCallback(id, [&, id] {
            finished.push_back(id);
            audio.stop(id);
            audio.stop(stopped);
            EXPECT_GT(audio.play("coin"), stopped);
        });
    }
    // Three seconds on from 9 in a piece of 10 lead past the end and round to 2, which must not
    // count as finishing.
    audio.setCurrentTime(looping, 9);
    updateAudio(3);

    EXPECT_THAT(finished, ElementsAre(ending));
    EXPECT_EQ(audio.state(ending), AudioState::Stopped);
    EXPECT_EQ(audio.state(looping), AudioState::Playing);
    EXPECT_FLOAT_EQ(audio.currentTime(looping), 2);
}

TEST_F(Audio, ADevicePlaysFilesToTheirEndAndNamesTheOnesItCannot) {
    // Set before the device is opened, since SDL reads the variable when it chooses a driver.
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    assets.write("noise", "not a sound");
    setAudioBackend(openDeviceAudio());
    EXPECT_FALSE(audioIsSilent());
    soundPlayer().playMusic("noise");
    EXPECT_FALSE(soundPlayer().isMusicPlaying());
    EXPECT_TRUE(log.contains("cannot play noise"));
    soundPlayer().playMusic("theme");
    soundPlayer().pauseMusic();
    // The pause belonged to the earlier playing and must not hold back the new one.
    soundPlayer().playMusic("theme");
    EXPECT_TRUE(soundPlayer().isMusicPlaying());

    // Effects in MP3 files are decoded apart from the other formats.
    assets.write("thud", silentTune(10, "0"));
    const auto damaged = tagged(3, {}, "\xff\xfb not a frame");
    assets.write("crackle", std::string(damaged.begin(), damaged.end()));
    // Counts down for all four effects, including the two that cannot be decoded: they must finish
    // as well, or whoever waits for them would wait forever.
    int unfinished = 4;
    const AudioId hit = audioEngine().play("hit");
    const AudioId thud = audioEngine().play("thud");
    for (const AudioId id : {hit, thud, audioEngine().play("noise"), audioEngine().play("crackle")})
        audioEngine().setFinishCallback(id, [&] { --unfinished; });
    EXPECT_NEAR(audioEngine().duration(hit), 0.1f, 0.01f);
    EXPECT_NEAR(audioEngine().duration(thud), 10 * 1152.f / EffectMixer::framesPerSecond, 1e-4f);
    // The effects are still under way here and have to reach their end although the cache is
    // emptied.
    audioEngine().uncacheAll();
    for (int frame = 0; frame < 1000 && unfinished > 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        updateAudio(0.01f);
    }
    EXPECT_EQ(unfinished, 0);
    EXPECT_TRUE(log.contains("cannot play crackle"));
}

TEST_F(Audio, WithoutADeviceItSaysSoAndCarriesOn) {
    // SDL has no driver of this name, so opening the device fails. The callers need not care:
    // music still counts as playing.
    const ScopedVariable driver("SDL_AUDIODRIVER", "none");
    setAudioBackend(openDeviceAudio());
    EXPECT_TRUE(log.contains("no sound device"));
    EXPECT_TRUE(audioIsSilent());
    soundPlayer().playMusic("theme");
    EXPECT_TRUE(soundPlayer().isMusicPlaying());
}

// Three frames of different size in the left channel, so a mixed stream shows which of them went
// where. The flag tells whether the frames were ever asked for.
struct Ramp : EffectMixer::Clip {
    std::span<const EffectMixer::Frame> frames() override {
        decoded = true;
        return samples;
    }
    std::size_t loopStart() override { return loopFrom; }

    std::array<EffectMixer::Frame, 3> samples{{{100, 0}, {200, 0}, {3000, 0}}};
    std::size_t loopFrom = 0;
    bool decoded = false;
};

/// The left channel of a stream of 1000s that one voice of the clip was mixed into.
std::vector<int> mixedLeft(EffectMixer& mixer, const std::shared_ptr<Ramp>& clip, const Playback& playback,
                           std::size_t frames, std::unique_ptr<Voice>& voice) {
    // The voice goes to the caller, so that it outlives the mixing and can be asked whether it has
    // finished.
    voice = mixer.play(clip, playback);
    mixer.startVoices();
    std::vector<EffectMixer::Frame> stream(frames, {1000, 0});
    mixer.mixInto(stream);
    std::vector<int> left;
    for (const auto& frame : stream) left.push_back(frame.left);
    return left;
}

TEST(EffectMixer, AddsAVoiceToTheStreamAsItsPlaybackSays) {
    // The streams start at 1000, so the results show that a voice is added and does not overwrite.
    // Double pitch takes the first and third frame and is then at the end; full pan to the right
    // leaves the left channel as it was.
    const std::pair<Playback, std::vector<int>> cases[] = {
        {{}, {1100, 1200, 4000, 1000}},
        {{.loop = true, .volume = 0.5f}, {1050, 1100, 2500, 1050}},
        {{.pitch = 2}, {1100, 4000, 1000, 1000}},
        {{.pan = 1}, {1000, 1000, 1000, 1000}},
    };
    for (const auto& [playback, expected] : cases) {
        EffectMixer mixer;
        std::unique_ptr<Voice> voice;
        EXPECT_EQ(mixedLeft(mixer, std::make_shared<Ramp>(), playback, expected.size(), voice), expected);
        EXPECT_EQ(voice->finished(), !playback.loop);
    }
}

TEST(EffectMixer, ALoopGoesBackToTheClipsLoopStartOrToItsBeginningWhenThatIsPastTheEnd) {
    // The clip has frames 0 to 2. A loop from 1 goes on with 200 after the 3000, while 3 is
    // already past the end and leads back to the 100.
    const std::pair<std::size_t, std::vector<int>> cases[] = {
        {1, {1100, 1200, 4000, 1200, 4000, 1200}},
        {3, {1100, 1200, 4000, 1100, 1200, 4000}},
    };
    for (const auto& [loopFrom, expected] : cases) {
        EffectMixer mixer;
        const auto clip = std::make_shared<Ramp>();
        clip->loopFrom = loopFrom;
        std::unique_ptr<Voice> voice;
        EXPECT_EQ(mixedLeft(mixer, clip, {.loop = true}, expected.size(), voice), expected);
    }
}

/// A tone at three quarters of full scale for a tenth of a second, then silence until a second is out.
struct LoudTone : EffectMixer::Clip {
    LoudTone() {
        for (int i = 0; i < EffectMixer::framesPerSecond / 10; i++) {
            // Two voices of this tone peak at 48000 together, well past the 32767 that a sample
            // can hold.
            const auto sample = static_cast<std::int16_t>(24000 * std::sin(i * 0.05));
            samples.push_back({sample, sample});
        }
        samples.resize(EffectMixer::framesPerSecond, {0, 0});
    }
    std::span<const EffectMixer::Frame> frames() override { return samples; }

    std::vector<EffectMixer::Frame> samples;
};

TEST(EffectMixer, TurnsDownWhatItsVoicesAddUpToPastFullScaleWithoutClippingItOrStepping) {
    EffectMixer mixer;
    const auto clip = std::make_shared<LoudTone>();
    const auto music = mixer.play(clip, {});
    const auto effect = mixer.play(clip, {});
    mixer.startVoices();
    // The device asks for a few hundred frames at a time.
    std::vector<EffectMixer::Frame> heard;
    // The last block may reach past the clip, so at least as many frames are heard as the clip
    // has.
    for (std::size_t at = 0; at < clip->samples.size(); at += 512) {
        std::vector<EffectMixer::Frame> stream(512, {0, 0});
        mixer.mixInto(stream);
        heard.insert(heard.end(), stream.begin(), stream.end());
    }
    float gain = 1;
    float lowest = 1;
    for (std::size_t i = 0; i < clip->samples.size(); i++) {
        // What the two voices add up to without any limit. Dividing the heard sample by it gives
        // the gain at that frame, which also requires that the mixer does not delay the sound.
        const int sum = 2 * clip->samples[i].left;
        ASSERT_LE(std::abs(heard[i].left), 32767) << "frame " << i;
        EXPECT_EQ(heard[i].left, heard[i].right);
        if (std::abs(sum) < 4000) continue;  // too quiet to read the gain from
        const float now = static_cast<float>(heard[i].left) / static_cast<float>(sum);
        EXPECT_GT(now, 0.6f) << "frame " << i;
        EXPECT_NEAR(now, gain, 0.02f) << "the gain steps at frame " << i;
        gain = now;
        lowest = std::min(lowest, now);
    }
    // The peaks need a gain of about 0.683. The lowest one must come close to that, while the
    // check for 0.6 above keeps the mixer from turning down much further.
    EXPECT_LT(lowest, 32767.f / 48000 + 0.01f);
    // Once the loud part has passed, the mix comes back whole.
    std::vector<EffectMixer::Frame> later(4, {1000, -1000});
    // The same four frames pass through twenty times, so a gain that stayed below one would shrink
    // them again and again.
    for (int i = 0; i < 20; i++) mixer.mixInto(later);
    EXPECT_EQ(later.front().left, 1000);
    EXPECT_EQ(later.back().right, -1000);
}

TEST(LoopTag, IsTheNumberInTheTextFrameLoopstart) {
    // The text must be a number to its last character: 12ab does not count as 12, nor an empty
    // text as 0. Another description, or data without a tag, gives nothing either.
    const std::pair<std::vector<std::uint8_t>, std::optional<std::size_t>> cases[] = {
        {tagged(3, {{"TSSE", "LAME 3.100"}, {"TXXX", userText(0, "LOOPSTART", "1323000")}}), 1323000},
        {tagged(4, {{"TXXX", userText(3, "LOOPSTART", "200")}, {"TSSE", std::string(200, 'x')}}), 200},
        {tagged(3, {{"TXXX", userText(0, "LOOPLENGTH", "5")}}), std::nullopt},
        {tagged(3, {{"TXXX", userText(0, "LOOPSTART", "12ab")}}), std::nullopt},
        {tagged(3, {{"TXXX", userText(0, "LOOPSTART", "")}}), std::nullopt},
        {tagged(3, {{"TXXX", userText(1, "\xff\xfeL", "")}}), std::nullopt},
        {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, std::nullopt},
    };
    for (const auto& [head, expected] : cases) EXPECT_EQ(loopStartOf(head), expected);

    // A frame that claims more than the tag holds ends the search, and a head cut short is read only as far as it goes.
    const auto whole = tagged(3, {{"TXXX", userText(0, "LOOPSTART", "9")}});
    auto overlong = whole;
    // The tag's header takes bytes 0 to 9, the frame's name 10 to 13 and its size 14 to 17. This
    // raises the size from 12 to 127, more than the tag holds. The first 20 bytes, tried next, end
    // just before the frame's body.
    overlong[17] = 0x7f;
    EXPECT_EQ(loopStartOf(overlong), std::nullopt);
    EXPECT_EQ(loopStartOf(std::span(whole).first(20)), std::nullopt);
    EXPECT_EQ(loopStartOf(whole), 9u);
    EXPECT_EQ(tagSize(whole), whole.size() - std::string("\xff\xfb audio").size());
}

TEST_F(Audio, ADeviceLoopsMusicFromTheFrameThatItsTagNames) {
    assets.write("tune", silentTune(40, "23040"));  // looping from half-way

    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    const auto backend = openDeviceAudio();
    ASSERT_TRUE(backend);
    const auto voice = backend->playMusic("tune", {.loop = true});
    ASSERT_TRUE(voice);
    backend->update(0);
    EXPECT_NEAR(voice->duration(), 46080.f / EffectMixer::framesPerSecond, 1e-4f);
    // From here the position can fall below 1 only by looping. Going back to the tagged frame
    // gives a little over 0.5, going back to the beginning would give almost 0.
    voice->seek(1);
    float position = 1;
    for (int frame = 0; frame < 300 && position >= 1; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        backend->update(0.01f);
        position = voice->position();
    }
    EXPECT_GE(position, 0.5f);
    EXPECT_LT(position, 0.9f);
}

/// A clip whose frames arrive a few at a time, as a decoding thread would give them.
struct Arriving : EffectMixer::Clip {
    // Shows only the frames that have come so far; the clip is complete once ready reaches 3.
    std::span<const EffectMixer::Frame> frames() override { return std::span(samples).first(ready); }
    bool complete() override { return ready == samples.size(); }
    std::size_t loopStart() override { return 1; }

    std::array<EffectMixer::Frame, 3> samples{{{100, 0}, {200, 0}, {300, 0}}};
    std::size_t ready = 0;
};

TEST(EffectMixer, AVoiceOfAClipStillBeingDecodedWaitsForItsFramesAndLoopsOnlyOnceAllHaveCome) {
    EffectMixer mixer;
    const auto clip = std::make_shared<Arriving>();
    const auto voice = mixer.play(clip, {.loop = true});
    std::vector<int> left;
    // With no frames the voice gives silence. With two it plays 100 and 200 and then waits,
    // keeping its place through the next round. The third brings 300, and only now does it loop,
    // to frame 1, for 200 and 300.
    for (const std::size_t ready : {0, 2, 2, 3}) {
        clip->ready = ready;
        mixer.startVoices();
        EXPECT_FALSE(voice->finished());
        std::vector<EffectMixer::Frame> stream(3, {0, 0});
        mixer.mixInto(stream);
        for (const auto& frame : stream) left.push_back(frame.left);
    }
    EXPECT_THAT(left, ElementsAre(0, 0, 0, 100, 200, 0, 0, 0, 0, 300, 200, 300));
}

TEST_F(Audio, ADeviceStartsTaggedMusicAtOnceMayDropItWhileItIsDecodedAndNamesItWhenItCannot) {
    assets.write("long", silentTune(2500, "1152"));  // a minute, which takes a while to decode

    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    const auto backend = openDeviceAudio();
    ASSERT_TRUE(backend);
    // Each voice is dropped right after it was started, most likely in the middle of decoding, and
    // that must neither hang nor disturb the voice made afterwards.
    for (int dropped = 0; dropped < 3; ++dropped) {
        auto voice = backend->playMusic("long", {.loop = true});
        backend->update(0);
        voice.reset();
    }
    const auto voice = backend->playMusic("long", {.loop = true});
    float position = 0;
    for (int frame = 0; frame < 300 && position == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        backend->update(0.01f);
        position = voice->position();
    }
    EXPECT_GT(position, 0);
    EXPECT_FALSE(voice->finished());
    EXPECT_NEAR(voice->duration(), 2500 * 1152.f / EffectMixer::framesPerSecond, 1e-3f);

    const auto noise = tagged(3, {{"TXXX", userText(0, "LOOPSTART", "1")}}, "not a sound");
    assets.write("noise", std::string(noise.begin(), noise.end()));
    // The tag can be read but no music follows it, so there is a voice at first, and the failure
    // shows later, when it finishes and the log names the file.
    const auto unplayable = backend->playMusic("noise", {.loop = true});
    for (int frame = 0; frame < 300 && !unplayable->finished(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        backend->update(0.001f);
    }
    EXPECT_TRUE(unplayable->finished());
    EXPECT_TRUE(log.contains("cannot play noise"));
}

/// The end of a named pipe that a reader opens later. What is written waits in the pipe, and after a reader that went
/// away it is lost.
class PipeWriter {
public:
    explicit PipeWriter(const std::string& path) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Without O_NONBLOCK, opening would block until a reader came, perhaps forever. With it,
        // opening fails as long as there is none, so it is tried again for up to ten seconds.
        while ((pipe_ = open(path.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (pipe_ < 0) ADD_FAILURE() << "no one read " << path;
        // Back to blocking writes, so that a full pipe makes the writer wait and not fail.
        if (pipe_ >= 0) fcntl(pipe_, F_SETFL, 0);
    }
    ~PipeWriter() {
        if (pipe_ >= 0) close(pipe_);
    }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

    void write(std::string_view bytes) {
        // A write may take only part of the bytes, so the rest is offered again until nothing is
        // left or the pipe fails.
        for (ssize_t written = 0; pipe_ >= 0 && !bytes.empty(); bytes.remove_prefix(written)) {
            if ((written = ::write(pipe_, bytes.data(), bytes.size())) <= 0) return;
        }
    }

private:
    int pipe_ = -1;
};

// The piece comes through a pipe, so its decoding waits, half done, for the test: all the while, the device plays what
// has come.
TEST_F(Audio, ADevicePlaysTaggedMusicWhileItIsStillBeingDecoded) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    // Writing to a pipe whose reader has gone would otherwise end the whole process.
    const auto keepWriting = std::signal(SIGPIPE, SIG_IGN);
    const std::string path = assets.path() / "piped";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    constexpr int frames = 400;
    const std::string tune = silentTune(frames, "1152");
    const std::size_t tag = tagSize(std::span(reinterpret_cast<const std::uint8_t*>(tune.data()), tune.size()));
    // The product comes before the division, which therefore leaves no remainder: the cut falls
    // exactly after 200 of the 400 frames.
    const std::size_t half = tag + frames / 2 * (tune.size() - tag) / frames;

    const auto backend = openDeviceAudio();
    ASSERT_TRUE(backend);
    // Opening a pipe waits for its other end, so the tag has to come from another thread while
    // playMusic reads it. This writer closes at the end of the statement, and the decoder thread
    // below opens the pipe anew and sends the piece from its start.
    std::thread tagReader([&] { PipeWriter(path).write(std::string_view(tune).substr(0, tag)); });
    const auto voice = backend->playMusic(path, {.loop = true});
    // Joined before the check below, which may leave the test: destroying a thread that is not
    // joined ends the process.
    tagReader.join();
    ASSERT_TRUE(voice);
    // The rest comes once the device has played, or after a while: a decoder that kept the device waiting must not
    // keep the test waiting too.
    std::binary_semaphore heard(0);
    std::atomic<bool> restComing = false;
    std::thread decoder([&] {
        PipeWriter pipe(path);
        pipe.write(std::string_view(tune).substr(0, half));
        heard.try_acquire_for(std::chrono::seconds(30));
        // Set before the rest is sent, so as long as it is false, the device can have had no more
        // than the first half.
        restComing = true;
        pipe.write(std::string_view(tune).substr(half));
    });

    bool playedHalfDecoded = false;
    while (!playedHalfDecoded && !restComing) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        backend->update(0.01f);
        // The position is read before the flag. If the flag is still false after that, the sound
        // came from the half-decoded piece.
        playedHalfDecoded = voice->position() > 0 && !restComing;
    }
    EXPECT_TRUE(playedHalfDecoded);
    EXPECT_FALSE(voice->finished());
    // Lets the writing thread go on before its 30 seconds are over; joining it first would wait
    // them out.
    heard.release();
    decoder.join();
    EXPECT_NEAR(voice->duration(), frames * 1152.f / EffectMixer::framesPerSecond, 1e-3f);
    std::signal(SIGPIPE, keepWriting);
}

TEST(EffectMixer, AVoiceStoppedWithinItsFrameCostsNoDecoding) {
    EffectMixer mixer;
    const auto clip = std::make_shared<Ramp>();
    // The voice is paused and, at the end of the statement, dropped, all before startVoices could
    // ask its clip for frames.
    mixer.play(clip, {})->setPaused(true);
    mixer.startVoices();
    EXPECT_FALSE(clip->decoded);
}

}  // namespace

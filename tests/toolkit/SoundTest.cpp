/*
 * Drives music, effects and fades through ResourceUtil and listens to the result in the silent
 * player. The flags and volumes in the shared state decide what may sound, so a test changes the
 * state first and then makes the call that acts on it.
 */
#include "Classes/toolkit/MusicFade.h"
#include "engine/audio/SoundPlayer.h"
#include "tests/toolkit/ToolkitTest.h"

namespace {

using engine::soundPlayer;
using testing::ElementsAre;

class Sound : public ToolkitTest {
protected:
    void switchMusicOff() {
        state.currentInfo->musicFlg = OnOff::Off;
        util.pauseMusic();
    }
    void switchMusicOn(const std::string& path) {
        state.currentInfo->musicFlg = OnOff::On;
        util.resumeMusic(path);
    }

    const std::string a = util.getMusic("a.mp3");
    const std::string b = util.getMusic("b.mp3");
};

TEST_F(Sound, TheCurrentMusicIsLeftAloneUnlessChanged) {
    state.musicVolumeFactor = 0.7f;
    util.playMusic(a);
    EXPECT_EQ(heard.music(), "music/a.mp3");
    // The saved volume of 5 is heard as 0.5, and 0.5 * 0.7 = 0.35.
    EXPECT_FLOAT_EQ(soundPlayer().musicVolume(), 0.35f);

    util.pauseMusic();
    // Asking for the piece already held does not resume it after a pause; changeMusic starts it
    // regardless.
    util.playMusic(a);
    EXPECT_EQ(heard.music(), "");
    util.changeMusic(a);
    EXPECT_EQ(heard.music(), a);

    util.setVolume(0);
    util.playMusic(b, true);
    EXPECT_EQ(heard.music(), b);
    EXPECT_EQ(soundPlayer().musicVolume(), 0);
}

TEST_F(Sound, SwitchingMusicOnPlaysWhatWasAskedForWhileItWasOff) {
    switchMusicOff();
    util.playMusic(a);
    util.rewindMusic();
    EXPECT_EQ(heard.music(), "");
    switchMusicOn(a);
    EXPECT_EQ(heard.music(), a);

    switchMusicOff();
    util.playMusic(b);
    switchMusicOn(b);
    EXPECT_EQ(heard.music(), b) << "not the piece that the player still held";
}

TEST_F(Sound, EffectsPlayOnEitherPathAndAreUnloadedUnlessTheTitleIsLeft) {
    // The plain path goes first: it expects AudioManager not to hold 0.5 yet, which the second
    // pass then does.
    for (const bool alternative : {false, true}) {
        state.android7Audio = alternative;
        const std::string tap = util.getSound("tap.mp3");
        state.currentInfo->soundFlg = OnOff::Off;
        util.playSound(tap);
        EXPECT_THAT(heard.effects(), ElementsAre());
        state.currentInfo->soundFlg = OnOff::On;
        util.playSound(tap);
        EXPECT_THAT(heard.effects(), ElementsAre("sound/tap.mp3"));
        EXPECT_EQ(AudioManager::getInstance()->getSeVolume() == 0.5f, alternative);

        state.sceneId = SceneId::Title;
        util.resetAllTexture();
        EXPECT_TRUE(heard.isLoaded(tap));
        state.sceneId = SceneId::Battle;
        util.resetAllTexture();
        EXPECT_FALSE(heard.isLoaded(tap));
        play(2);
    }
}

TEST_F(Sound, AFadeRunsFromTheVolumeAtItsStartAndMayPause) {
    util.playMusic(a);
    // The reversed fade also ends at 0.2 but does not pause. It starts from the 0.8 set after
    // create, so halfway it is at 0.8 - 0.6 / 2 = 0.5.
    const auto fade = MusicFade::create(1, 0.2f, true);
    util.setVolume(0.8f);
    scene->runAction(fade->reverse());
    play(0.5f);
    EXPECT_NEAR(soundPlayer().musicVolume(), 0.5f, 0.001f);
    play(0.6f);
    EXPECT_EQ(soundPlayer().musicVolume(), 0.2f);
    EXPECT_EQ(heard.music(), a);

    scene->runAction(fade->clone());
    play(1.1f);
    EXPECT_EQ(heard.music(), "");
}

}  // namespace

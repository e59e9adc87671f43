#include <fstream>
#include <functional>

#include "Classes/data/VandrelDB.h"
#include "Classes/shell/InitialScene.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Environment.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlatformFakes.h"

namespace {

class LifeCycle : public GameTest {
protected:
    FakeHost host;
};

TEST_F(LifeCycle, TheDeviceIsAskedForItsIdentifierOnce) {
    start();
    sql("UPDATE INFO SET STAGE = 23");
    relaunch();
    start();
    EXPECT_EQ(host.uuidRequests, 1);
    EXPECT_EQ(state().selectedStage, 23);
    EXPECT_EQ(state().currentPlayer->id, CharacterId::Lord);
}

TEST_F(LifeCycle, EitherCopyOfTheIdentifierKeepsTheProgress) {
    namespace fs = std::filesystem;
    const fs::path settings = saveDirectory() / "settings.json";
    const fs::path copy = saveDirectory() / "identifier";
    const auto write = [](const fs::path& file, const char* bytes) { return [=] { std::ofstream(file) << bytes; }; };
    const auto remove = [](const fs::path& file) { return [=] { fs::remove(file); }; };
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"settings.json deleted", remove(settings)},
        {"settings.json emptied", write(settings, "")},
        {"settings.json without the identifier", write(settings, "{}")},
        {"the copy deleted", remove(copy)},
        {"the copy emptied", write(copy, "")},
    };
    start();
    sql("UPDATE INFO SET GOLD = 777");
    host.uuid = "another-device";
    for (const auto& [what, lose] : losses) {
        SCOPED_TRACE(what);
        relaunch();
        lose();
        start();
        EXPECT_EQ(number("SELECT GOLD FROM INFO"), 777);
        EXPECT_EQ(host.uuidRequests, 1);
        EXPECT_TRUE(state().saveSetAside.empty());
    }
    EXPECT_EQ(std::vector(fs::directory_iterator(saveDirectory()), {}).size(), 3);  // the save and both copies
}

TEST_F(LifeCycle, ASaveSetAsideIsNamedToThePlayerBeforeTheNewGame) {
    start();
    sql("UPDATE INFO SET GOLD = 777");
    host.uuid = "another-device";
    relaunch();
    for (const char* copy : {"settings.json", "identifier"}) std::filesystem::remove(saveDirectory() / copy);
    start();
    EXPECT_EQ(number("SELECT GOLD FROM INFO"), 0);
    EXPECT_TRUE(std::filesystem::exists(saveDirectory() / "vandrel2.db.unreadable-1"));

    wait(3);
    EXPECT_TRUE(shows("vandrel2.db.unreadable-1"));
    tap(568, 320);
    wait(1);
    EXPECT_EQ(state().sceneId, SceneId::Title);
    tapButton(InitialScene::noticeCloseTag);
    EXPECT_FALSE(shows("vandrel2.db.unreadable-1"));
    tap(568, 320);
    EXPECT_TRUE(waitUntil([] { return state().sceneId == SceneId::Battle; }, 3));

    relaunch();
    start();
    wait(3);
    EXPECT_FALSE(shows("unreadable"));
}

TEST_F(LifeCycle, ProgressThatCannotBeReadIsNotTakenForZeros) {
    sql("DELETE FROM INFO");
    EXPECT_THROW(start(), SaveError);
}

TEST_F(LifeCycle, TheTownFollowsFromTheProgress) {
    const std::pair<std::string, Town> cases[]{{"STAGE = 61, EVENT11_FLG = 1", Town::Town2},
                                               {"STAGE = 61, EVENT11_FLG = 2", Town::Town3},
                                               {"STAGE = 60, EVENT11_FLG = 0", Town::Town1}};
    for (const auto& [progress, town] : cases) {
        relaunch();
        sql("UPDATE INFO SET " + progress);
        start();
        EXPECT_EQ(state().town(), town) << progress;
    }
}

TEST_F(LifeCycle, TheMusicComesBackFromTheBackgroundOnBothAudioPaths) {
    for (const char* answer : {"true", "True", ""}) {
        host.android7 = answer;
        relaunch();
        sql("UPDATE INFO SET MUSIC_VOL = 10");
        start();
        game().background();
        EXPECT_EQ(look().music, "");
        game().foreground();
        EXPECT_EQ(look().music, "music/top.mp3");
        EXPECT_FLOAT_EQ(engine::soundPlayer().musicVolume(), host.android7 == "true" ? 0.7f : 1) << answer;
    }
}

TEST_F(LifeCycle, MusicThatIsOffStaysOffAndTheTitleSettlesNoShare) {
    sql("UPDATE INFO SET MUSIC_FLG = 0");
    start();
    state().twitterSharePending = true;
    game().background();
    game().foreground();
    EXPECT_EQ(look().music, "");
    EXPECT_FALSE(state().twitterShareDone);
}

TEST_F(LifeCycle, ComingBackHomeResetsTheClockAndSettlesShares) {
    sql("UPDATE INFO SET EVENT1_FLG = 2");
    startPastTitle();
    state().battleRunning = true;
    state().lineSharePending = true;
    game().background();
    wait(600);
    game().foreground();

    EXPECT_FALSE(state().battlePaused);
    EXPECT_EQ(state().netTime, engine::calendarTime());
    EXPECT_TRUE(state().lineShareDone);
    EXPECT_FALSE(state().lineSharePending);
    EXPECT_FALSE(state().twitterShareDone);
}

TEST_F(LifeCycle, TheBackgroundPausesARunningBattle) {
    startPastTitle();
    ASSERT_TRUE(waitUntil([] { return state().battleRunning; }));
    game().background();
    game().foreground();
    EXPECT_TRUE(state().battlePaused);
    EXPECT_FALSE(state().battleRunning);
}

}  // namespace

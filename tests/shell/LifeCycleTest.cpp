/*
 * Follows the game through launches, the background and damage to its files. Relaunching gives a
 * new game on the same save directory, and what the test does before the next start is what that
 * start finds there. The identifier is kept in two files and is needed to read the save, so much
 * here is about losing one or both of them. The remaining cases check what is restored or paused
 * on coming back from the background.
 */
#include <fstream>
#include <functional>

#include "Classes/data/VandrelDB.h"
#include "Classes/shell/InitialScene.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Environment.h"
#include "engine/files/Files.h"
#include "tests/support/GameTest.h"
#include "tests/support/PlatformFakes.h"

namespace {

class LifeCycle : public GameTest {
protected:
    // Belongs to the fixture, not to a launch, so its count of requests runs on across relaunches.
    FakeHost host;
};

TEST_F(LifeCycle, TheDeviceIsAskedForItsIdentifierOnce) {
    start();
    sql("UPDATE INFO SET STAGE = 23");
    relaunch();
    start();
    // The second start finds the identifier in the files; a second request would make this 2.
    EXPECT_EQ(host.uuidRequests, 1);
    EXPECT_EQ(state().selectedStage, 23);
    EXPECT_EQ(state().currentPlayer->id, CharacterId::Lord);
}

TEST_F(LifeCycle, EitherCopyOfTheIdentifierKeepsTheProgress) {
    namespace fs = std::filesystem;
    const fs::path settings = saveDirectory() / "settings.json";
    const fs::path copy = saveDirectory() / "identifier";
    // These three return actions instead of acting at once, so the table can be built before the
    // files exist. They capture copies, as the arguments are gone by the time the actions run.
    const auto write = [](const fs::path& file, std::string bytes) { return [=] { std::ofstream(file) << bytes; }; };
    const auto remove = [](const fs::path& file) { return [=] { fs::remove(file); }; };
    const auto change = [](const fs::path& file, std::string (*edit)(std::string)) {
        return [=] {
            // Read in full before the stream below opens the file, which empties it.
            const std::string edited = edit(engine::files::read(file).value());
            std::ofstream(file) << edited;
        };
    };
    struct Loss {
        const char* what;
        std::function<void()> lose;
        const char* setAside;  ///< the file that the player is told of, if any
    };
    // The rows share one directory, so the order matters: the numbers at the end of the names
    // count up per file and reason. Files that are missing, empty or without an identifier hold
    // nothing to keep and are replaced silently. Putting z for the opening brace changes a single
    // bit, 0x7B to 0x7A.
    const Loss losses[] = {
        {"settings.json deleted", remove(settings), nullptr},
        {"settings.json emptied", write(settings, ""), nullptr},
        {"settings.json without the identifier", write(settings, "{}"), nullptr},
        {"the copy deleted", remove(copy), nullptr},
        {"the copy emptied", write(copy, ""), nullptr},
        {"settings.json holding another identifier", write(settings, R"({"UUID": "another-device"})"),
         "settings.json.unused-1"},
        {"the copy holding another identifier", write(copy, "another-device\n"), "identifier.unused-1"},
        {"a bit of settings.json flipped", change(settings, [](std::string s) { return s.replace(0, 1, "z"); }),
         "settings.json.unreadable-1"},
        {"settings.json behind a BOM", change(settings, [](std::string s) { return "\xEF\xBB\xBF" + s; }),
         "settings.json.unreadable-2"},
        {"settings.json with a NUL", change(settings, [](std::string s) { return s.insert(1, 1, '\0'); }),
         "settings.json.unreadable-3"},
        {"settings.json cut short", change(settings, [](std::string s) { return s.substr(0, s.size() / 2); }),
         "settings.json.unreadable-4"},
        {"the copy behind a BOM", change(copy, [](std::string s) { return "\xEF\xBB\xBF" + s; }),
         "identifier.unused-2"},
    };
    start();
    sql("UPDATE INFO SET GOLD = 777");
    // From now on a fresh request would give an identifier that does not fit the save, so the gold
    // shows that the surviving copy was used.
    host.uuid = "another-device";
    for (const auto& [what, lose, setAside] : losses) {
        SCOPED_TRACE(what);
        relaunch();
        // After the relaunch and before the start, so that the new game is the first to read the
        // damage. Each start must also restore the lost copy, or a later row that hits the other
        // one would lose both.
        lose();
        start();
        EXPECT_EQ(number("SELECT GOLD FROM INFO"), 777);
        EXPECT_EQ(host.uuidRequests, 1);
        wait(3);
        if (setAside) {
            EXPECT_TRUE(shows(setAside));
            EXPECT_TRUE(fs::exists(saveDirectory() / setAside));
            tapButton(InitialScene::noticeCloseTag);
        }
        // Holds for a closed notice and for one that must not appear at all.
        EXPECT_FALSE(shows("set aside"));
    }
    // The save, both copies, and each that was set aside.
    EXPECT_EQ(std::vector(fs::directory_iterator(saveDirectory()), {}).size(), 3 + 7);
}

TEST_F(LifeCycle, ASaveSetAsideIsNamedToThePlayerBeforeTheNewGame) {
    start();
    sql("UPDATE INFO SET GOLD = 777");
    host.uuid = "another-device";
    relaunch();
    // With both copies gone the host is asked again and gives another identifier, with which the
    // save cannot be read.
    for (const char* copy : {"settings.json", "identifier"}) std::filesystem::remove(saveDirectory() / copy);
    start();
    EXPECT_EQ(number("SELECT GOLD FROM INFO"), 0);
    EXPECT_TRUE(std::filesystem::exists(saveDirectory() / "vandrel2.db.unreadable-1"));

    // Until the player has seen it, the notice outlives the game.
    relaunch();
    start();
    wait(3);
    EXPECT_TRUE(shows("vandrel2.db.unreadable-1"));
    // With the notice open, this tap must not start the game; the same tap does so once the notice
    // is closed.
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
    // An empty INFO table must stop the start, not pass for a new game that could overwrite the
    // progress.
    EXPECT_THROW(start(), SaveError);
}

TEST_F(LifeCycle, TheTownFollowsFromTheProgress) {
    const std::pair<std::string, Town> cases[]{{"STAGE = 61, EVENT11_FLG = 1", Town::Town2},
                                               {"STAGE = 61, EVENT11_FLG = 2", Town::Town3},
                                               {"STAGE = 60, EVENT11_FLG = 0", Town::Town1}};
    for (const auto& [progress, town] : cases) {
        // The town is worked out from the progress read at the start, so each case needs a launch
        // of its own.
        relaunch();
        sql("UPDATE INFO SET " + progress);
        start();
        EXPECT_EQ(state().town(), town) << progress;
    }
}

TEST_F(LifeCycle, TheMusicComesBackFromTheBackgroundOnBothAudioPaths) {
    // Just the exact word true selects the path on which a MUSIC_VOL of 10 plays at 0.7; True and
    // an empty answer take the other, at full volume.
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
    // Stays unsettled, as the game is still on the title. The next test does the same at home,
    // where it is settled.
    state().twitterSharePending = true;
    game().background();
    game().foreground();
    EXPECT_EQ(look().music, "");
    EXPECT_FALSE(state().twitterShareDone);
}

TEST_F(LifeCycle, ComingBackHomeResetsTheClockAndSettlesShares) {
    sql("UPDATE INFO SET EVENT1_FLG = 2");
    startPastTitle();
    // Set by hand although no battle is on: at home the background must not turn this flag into a
    // pause.
    state().battleRunning = true;
    state().lineSharePending = true;
    game().background();
    wait(600);
    game().foreground();

    EXPECT_FALSE(state().battlePaused);
    // The clock has moved on by 600 s, so this fails if netTime keeps its old value.
    EXPECT_EQ(state().netTime, engine::calendarTime());
    EXPECT_TRUE(state().lineShareDone);
    EXPECT_FALSE(state().lineSharePending);
    // No Twitter share was pending, so none may count as done.
    EXPECT_FALSE(state().twitterShareDone);
}

TEST_F(LifeCycle, TheBackgroundPausesARunningBattle) {
    startPastTitle();
    // The flag is awaited because the battle does not run from its first moment, and without it
    // there would be nothing to pause.
    ASSERT_TRUE(waitUntil([] { return state().battleRunning; }));
    game().background();
    game().foreground();
    EXPECT_TRUE(state().battlePaused);
    EXPECT_FALSE(state().battleRunning);
}

}  // namespace

/*
 * Checks the title from its intro to the scene it leads into. Layout cases replace the pictures by
 * blank ones of known size, so positions can be worked out, while the others use the real assets.
 * Times are counted in game seconds from the start: the intro accepts a tap at about 2.5 s, a wipe
 * follows, and the progress decides between the first battle and home. Since the title reads the
 * save at the start, progress is set by SQL before that.
 */
#include <gmock/gmock.h>

#include "Classes/data/Daos.h"
#include "Classes/rules/Stats.h"
#include "Classes/shell/InitialScene.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/files/Files.h"
#include "tests/support/BlankSheet.h"
#include "tests/support/Faces.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogCapture.h"

namespace {

using testing::ElementsAre;
using Title = GameTest;

/// The title with blank pictures of known sizes.
class TitleLayout : public GameTest {
protected:
    TitleLayout() {
        std::vector<BlankFrame> frames{{"top", {0, 0, 1300, 64}},
                                       {"top2", {0, 0, 500, 30}},
                                       {"title", {0, 0, 400, 100}},
                                       {"btnStart", {0, 0, 200, 40}},
                                       {"kage", {0, 0, 8, 4}}};
        // One picture for each of the eleven possible members of the party.
        for (int i = 1; i <= 11; ++i) frames.push_back({"p" + std::to_string(i) + "_3_12", {0, 0, 30, 120}});
        writeBlankSheet(pictures, "sheets/top", frames);
        writeBlankSheet(pictures, "sheets/share", {});
    }

    void startWith(const std::string& progress) {
        // The search paths are set after the relaunch and before the start, so that the new game
        // loads the blank pictures.
        relaunch();
        engine::files::setSearchPaths({pictures.path()});
        sql("UPDATE INFO SET " + progress);
        start();
    }

    const TempDirectory pictures;
};

TEST_F(TitleLayout, TheIntroRunsToItsTimeline) {
    startWith("STAGE = 12");
    // The 1300 wide picture begins flush with the right edge of the 1136 wide screen, at -164, and
    // slides right until its left edge is at 0.
    EXPECT_EQ(look().sprite("top.png").value().rect.x, 1136 - 1300);
    EXPECT_EQ(look().sprite("top2.png").value().rect.x, 1136 - 250 - 40);
    wait(1.75);
    // Looks just before and after a picture is due: the title comes between 1.75 and 2.45 s, the
    // button between 2.45 and 3.05 s.
    EXPECT_FALSE(look().sprite("title.png"));
    wait(0.7);
    EXPECT_EQ(look().sprite("title.png").value().rect, (engine::Rect{20, 530, 400, 100}));
    EXPECT_FALSE(look().sprite("btnStart.png"));
    wait(0.6);
    // Centred: (1136 - 200) / 2 = 468.
    EXPECT_EQ(look().sprite("btnStart.png").value().rect, (engine::Rect{468, 320, 200, 40}));
    EXPECT_NEAR(look().sprite("top.png").value().rect.x, 0, 0.01);

    const engine::Rect third = look().sprite("p3_3_12.png").value().rect;
    EXPECT_NEAR(third.x, 1136 - 500 + 158, 0.01);
    EXPECT_NEAR(third.y, 200, 0.01);
}

TEST_F(TitleLayout, ThePartyIsThoseWhoHaveJoined) {
    // The numbers are figures and shadows. The figures match the counts of unlocked characters for
    // the same progress, and the eleventh casts no shadow.
    const std::tuple<const char*, int, int> cases[]{{"STAGE = 11", 1, 1},
                                                    {"STAGE = 12", 3, 3},
                                                    {"STAGE = 78, EVENT8_FLG = 0", 9, 9},
                                                    {"STAGE = 88, EVENT11_FLG = 1", 11, 10}};
    for (const auto& [progress, figures, shadows] : cases) {
        startWith(progress);
        // Long enough for the whole party to have come in.
        wait(4);
        const std::vector<Look::Sprite> sprites = look().sprites;
        const auto count = [&sprites](const char* prefix) {
            return std::ranges::count_if(sprites,
                                         [prefix](const Look::Sprite& each) { return each.frame.starts_with(prefix); });
        };
        EXPECT_EQ(count("p"), figures) << progress;
        EXPECT_EQ(count("kage"), shadows) << progress;
    }
}

TEST_F(Title, TheWholePartyStandsWithEveryFaceInView) {
    // Brings in all eleven, drawn here from the real pictures, whose sizes decide who covers whom.
    sql("UPDATE INFO SET STAGE = 99, EVENT8_FLG = 2, EVENT11_FLG = 2");
    start();
    wait(4);
    const Look screen = look();
    EXPECT_EQ(
        std::ranges::count_if(screen.sprites, [](const Look::Sprite& each) { return each.frame.starts_with("p"); }),
        11);
    EXPECT_THAT(hiddenFaces(screen), testing::IsEmpty());
}

TEST_F(Title, HasAllItsAssets) {
    // The full party makes the title ask for every figure's picture.
    sql("UPDATE INFO SET STAGE = 88, EVENT11_FLG = 1");
    start();
    wait(2.6);
    tap(1, 1);
    // Covers the wipe as well, but ends before the next scene could add missing files of its own.
    wait(0.8);
    EXPECT_THAT(engine::takeMissing(), ElementsAre());
}

TEST_F(Title, TakesOneTapOnceTheIntroHasRun) {
    start();
    // Just too early: the tap is dropped, not remembered, so there is neither a lock nor a sound.
    wait(2.4);
    tap(568, 320);
    EXPECT_FALSE(state().inputLock);
    EXPECT_THAT(game().audio().effects(), ElementsAre());

    wait(0.1);
    // Any place will do, even a corner. This tap sets the lock, so the one after it is ignored and
    // a single sound is heard.
    tap(3, 630);
    tap(568, 320);
    EXPECT_TRUE(state().inputLock);
    EXPECT_THAT(game().audio().effects(), ElementsAre("sound/btnEvent.mp3"));
}

TEST_F(Title, ANewGameLeadsIntoTheFirstBattle) {
    const LogCapture log;
    sql("UPDATE INFO SET STAGE = 12");
    // Written to the save before the start, so these values are the truth that the game compares
    // with, and no difference may be logged.
    sql("UPDATE PLAYER SET HP = 100, BP = 50, TIKARA = 20, SHUBI = 20, HAYASA = 60, UN = 60");
    start();
    wait(2.6);
    const float volume = engine::soundPlayer().musicVolume();
    // With silent music the comparisons below would hold without any fade.
    ASSERT_GT(volume, 0);
    tap(568, 320);
    wait(0.65);
    EXPECT_FLOAT_EQ(engine::soundPlayer().musicVolume(), volume);
    // The music falls silent over the last 0.2 s of the wipe, while the title is still there to be heard.
    wait(0.13);
    // 0.78 s after the tap 40 per cent is left, or 0.08 s of the 0.2 s fade. That puts the change
    // of scene at about 0.86 s, between this look and the next.
    EXPECT_NEAR(engine::soundPlayer().musicVolume(), volume * 0.4f, volume * 0.1f);
    EXPECT_EQ(look().scene, "title");
    EXPECT_EQ(rules::statsOf(*state().currentPlayer), (rules::Stats{260, 57, 20, 20, 60, 60}));
    // Still -1 during the wipe; it becomes 0 with the change to the battle, so that a later launch
    // leads home.
    EXPECT_EQ(number("SELECT EVENT1_FLG FROM INFO"), -1);

    wait(0.1);
    EXPECT_EQ(look().scene, "battle");
    // The first battle is fought on stage 11 although the progress says 12.
    EXPECT_EQ(state().selectedStage, 11);
    EXPECT_EQ(number("SELECT EVENT1_FLG FROM INFO"), 0);
    EXPECT_EQ(InitialScene::sharedScene(), nullptr);
    EXPECT_FALSE(log.contains("differs from the save"));
}

TEST_F(Title, AGameUnderWayLeadsHome) {
    // Anything but -1 would count as under way here; 0 is what the first battle leaves behind.
    sql("UPDATE INFO SET EVENT1_FLG = 0");
    startPastTitle();
    EXPECT_EQ(look().scene, "home");
}

TEST_F(Title, ADamagedPictureIsLoggedOnceAndThePlayGoesOn) {
    namespace fs = std::filesystem;
    // Each of these pictures is drawn on the way into its scene, the first of them twice.
    const std::tuple<const char*, const char*, const char*> cases[]{{"EVENT1_FLG = -1", "hpGeji.png", "battle"},
                                                                    {"EVENT1_FLG = 0", "gejiExp.png", "home"}};
    for (const auto& [progress, picture, scene] : cases) {
        // The real assets, but for a picture whose data chunk claims far more than the file holds.
        const TempDirectory assets;
        for (const fs::directory_entry& entry : fs::directory_iterator(engine::files::bundledAssets())) {
            // Links save copying the assets. The chosen picture is left out, because the damaged
            // one takes its name below.
            if (entry.path().filename() != picture) fs::create_symlink(entry, assets.path() / entry.path().filename());
        }
        fs::copy_file(FUZZ_CORPUS "/png/claims-more-than-it-holds.png", assets.path() / picture);

        relaunch();
        engine::files::setSearchPaths({assets.path()});
        sql(std::string("UPDATE INFO SET ") + progress);
        // A new capture per case, opened before the start so that the first attempt to read the
        // picture is in it.
        const LogCapture log;
        startPastTitle();
        wait(3);
        EXPECT_EQ(look().scene, scene);
        const std::string complaint = std::string("cannot read the image ") + picture;
        const std::size_t first = log.text().find(complaint);
        EXPECT_NE(first, std::string::npos) << picture;
        // Searches on from just behind the first complaint, so a second one for the same picture
        // fails the test.
        EXPECT_EQ(log.text().find(complaint, first + 1), std::string::npos) << picture;
    }
}

TEST_F(Title, TamperedProgressGivesWayToTheSave) {
    const LogCapture log;
    const std::int64_t gold = number("SELECT GOLD FROM INFO");
    start();
    wait(2.6);
    // Changed in memory alone. The tap compares the progress with the save, logs the difference
    // and restores the saved level of 1.
    state().currentInfo->level = 99;
    tap(568, 320);
    EXPECT_EQ(state().currentInfo->level, 1);
    EXPECT_TRUE(log.contains("differs from the save"));

    // Changed after that comparison, during the wipe: the change of scene must not write this gold
    // to the save either.
    state().currentInfo->gold = 999'999;
    wait(1);
    EXPECT_EQ(look().scene, "battle");
    EXPECT_EQ(number("SELECT GOLD FROM INFO"), gold);
}

}  // namespace

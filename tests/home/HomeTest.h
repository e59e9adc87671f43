#pragma once

#include <algorithm>
#include <set>

#include "Classes/home/HomeTag.h"
#include "Classes/home/MenuScene.h"
#include "Classes/toolkit/Transitions.h"
#include "tests/support/GameTest.h"

/// A save just past the first event, with every help page seen. Change it with `setInfo` or `sql`, then `startHome`.
class HomeTest : public GameTest {
protected:
    HomeTest() {
        setInfo(
            "STAGE = 12, EVENT1_FLG = 2, HELP1_FLG = 1, HELP2_FLG = 1, HELP3_FLG = 1, HELP4_FLG = 1, HELP8_FLG = 1");
    }

    void setInfo(const std::string& assignments) { sql("UPDATE INFO SET " + assignments); }
    /// What is stored in a column of the progress record.
    std::int64_t stored(const std::string& column) { return number("SELECT " + column + " FROM INFO"); }

    /// Opens `stage`, with the stages before it cleared at rank 1 and the events that they bring seen.
    void reachStage(int stage) {
        setInfo("STAGE = " + std::to_string(stage));
        sql("UPDATE STAGE SET CLEAR_FLG = 1 WHERE RANK = 1 AND STAGE BETWEEN 11 AND " + std::to_string(stage - 1));
        int event = 0;
        for (const int after : {11, 15, 26, 37, 47, 57, 67, 78, 88, 88, 88, 88}) {
            ++event;
            if (stage > after) setInfo("EVENT" + std::to_string(event) + "_FLG = 2");
        }
    }

    /// Owns one more copy of an item, and gives that copy's id.
    std::int64_t own(int itemId, int level = 1) {
        sql("INSERT INTO MOTIMONO VALUES (NULL, " + std::to_string(itemId) + ", " + std::to_string(level) + ", 0)");
        return number("SELECT max(ID) FROM MOTIMONO");
    }

    /// Makes the save refuse such writes as "UPDATE ON INFO", to show what else is then left unwritten.
    void refuse(const std::string& writes) {
        sql("CREATE TRIGGER refusal BEFORE " + writes + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    void startHome() {
        startPastTitle();
        ASSERT_TRUE(isHome());
    }
    /// Replaces the scene with a new home scene, as the end of a battle does.
    void reloadHome() {
        switchToHome(home().resourceUtil);
        game().step();
    }
    /// As the end of an arena battle does.
    void returnFromRun(Town town, int wins) {
        state().setTown(town);
        state().togijoBattle = true;
        state().selectedStage = toInt(TogijoMode::Togijo);
        state().currentInfo->lastTogijoClearSu = wins;
        reloadHome();
    }

    static MenuScene& home() { return *MenuScene::sharedScene(); }
    static bool isHome() { return state().sceneId == SceneId::Home; }
    static bool isBattle() { return state().sceneId == SceneId::Battle; }

    void openTab(Tab tab) { tapButton(tab); }

    int spriteCount(std::string_view frame) {
        const std::vector<Look::Sprite> sprites = look().sprites;
        return static_cast<int>(std::count_if(sprites.begin(), sprites.end(),
                                              [frame](const Look::Sprite& sprite) { return sprite.frame == frame; }));
    }

    /// The tags of all the buttons that would take a tap.
    std::set<HomeTag> liveTags() {
        std::set<HomeTag> tags;
        for (const ButtonSprite* button : home().touchableButtons()) tags.insert(tagOf(*button));
        return tags;
    }
};

#pragma once

#include "Classes/battle/WeaponButton.h"
#include "Classes/common/Scenes.h"
#include "Classes/data/Daos.h"
#include "Classes/rules/Stats.h"
#include "engine/Director.h"
#include "engine/base/Environment.h"
#include "tests/support/GameTest.h"

/// Starts battles directly, as the home scene would, and plays them by touch.
class BattleTest : public GameTest {
protected:
    void launch() {
        if (std::exchange(launched_, true)) return;
        sql("UPDATE INFO SET EVENT1_FLG = 2");
        start();
    }

    /// Goes on to the battle's first frame.
    void enter(int stage, StageRank rank = StageRank::Rank1) {
        launch();
        state().selectedStage = stage;
        state().selectedRank = rank;
        state().togijoBattle = stage < 10;
        state().currentPlayer = PlayerDao().findById(info().playerId);
        rules::setStats(player(), rules::statsAtLevel(player(), info().level));
        engine::director().replaceScene(createBattleScene());
        game().step();
    }
    void enter(TogijoMode mode) { enter(toInt(mode)); }

    /// From now on every draw gives this many hundredths.
    static void pinDraws(std::uint32_t hundredths) {
        engine::setRandomSource([hundredths] { return hundredths; });
    }

    /// The knife on the first button then fells anything.
    void sharpenKnife() {
        sql("UPDATE ITEM SET KOUGEKI = 99999, TAIKYU = 9999, BP = 0, GEJI_SPEED = 300 WHERE ID = 1");
    }
    void disarmMonsters() {
        sql("UPDATE MON SET BUKI1_ITEM_ID = 0, BUKI2_ITEM_ID = 0, BUKI3_ITEM_ID = 0, BUKI4_ITEM_ID = 0, BUKI5_ITEM_ID "
            "= 0");
    }
    void leaveBuddyAtHome() { sql("UPDATE SOUBI SET OTOMO_MOTIMONO_ID = 0"); }

    static Info& info() { return *state().currentInfo; }
    static Player& player() { return *state().currentPlayer; }
    static bool isHome() { return state().sceneId == SceneId::Home; }
    static bool offers(BattleTag tag) {
        return std::ranges::count(lookAtButtons(engine::director()), toInt(tag), &Look::Button::tag) != 0;
    }

    void pressWhenReady(BattleTag tag) {
        ASSERT_TRUE(waitUntil([tag] { return offers(tag); })) << "button " << toInt(tag) << " never came";
        tapButton(tag);
    }
    void tapSky() { tap(568, 480); }

    /// Throws whatever is ready, drinks a potion when in danger and reads on in any lesson, until `done`.
    [[nodiscard]] bool fightUntil(const std::function<bool()>& done, double seconds = 300) {
        for (double played = 0; played < seconds; played += 0.1) {
            if (done()) return true;
            if (player().nowHp < 10 && offers(BattleTag::Buki3)) {
                tapButton(BattleTag::Buki3);
            } else if (offers(BattleTag::Buki2) || offers(BattleTag::Buki1)) {
                tapButton(offers(BattleTag::Buki2) ? BattleTag::Buki2 : BattleTag::Buki1);
            } else {
                tapSky();
            }
            wait(0.1);
        }
        return false;
    }
    [[nodiscard]] bool fightToTheEnd() {
        return fightUntil([] { return isHome() || offers(BattleTag::BtnTettai); });
    }

    /// Takes the retreat or return button home.
    void leave() {
        pressWhenReady(BattleTag::BtnTettai);
        ASSERT_TRUE(waitUntil(isHome, 1));
    }
    void retreat() {
        pressWhenReady(BattleTag::BtnStop);
        leave();
    }

    /// The HP text of the frame on the left.
    std::string monsterHp() {
        for (const Look::Text& text : look().texts) {
            if (text.text.starts_with("HP ") && text.rect.x < screenCentre.x) return text.text;
        }
        return {};
    }

private:
    bool launched_ = false;
};

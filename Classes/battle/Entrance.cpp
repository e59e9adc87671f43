// How an opponent comes on.

#include "Classes/battle/BossLines.h"
#include "Classes/battle/Lineup.h"
#include "Classes/battle/MainScene.h"
#include "Classes/common/Animations.h"
#include "Classes/common/Random.h"
#include "Classes/data/BaseData.h"
#include "Classes/rules/Opponents.h"

using namespace battle;

namespace {

constexpr float enemyBuddyChance = 0.1f;
/// The third arena's last champion attacks on a second clock as well.
constexpr int godOfHeavenNum = 11;

}  // namespace

void MainScene::takeOnOpponent() {
    const auto mon = journey.box() ? loadBox(*journey.box()) : journey.listedMon();
    monster.become(mon, lookOf(*mon));
    const bool opensThirdArena = venue.mode == TogijoMode::Togijo3 && journey.kyori() == 1;
    monster.frame.setLevel(rules::opponentLevel(venue, *mon, party.info->level), opensThirdArena ? "LV " : "Lv ");
}

MonsterLook MainScene::lookOf(const Mon& mon) const {
    if (journey.box()) return {mon.name, std::to_string(mon.num)};
    // The witch of the story battles wears the strip of her first stage.
    if (BaseData::shared()->mahojinEvent) return {mon.name, "54-4", true};
    const std::string picture = std::to_string(venue.number()) + "-" + std::to_string(mon.num);
    if (venue.isOrdinary() && !util.isAnimatedSprite(picture)) return {mon.name, picture};
    if (isShadowBoss(venue, mon, party.player->id)) return {"Shadow", picture + "b", true};
    return {mon.name, picture, true};
}

void MainScene::monAppear() {
    hero.sprite()->animate(animTaiki);
    // An arena's last opponent stays for the celebration.
    if (venue.isOrdinary() || !journey.isOver()) monster.removeFigure();
    if (journey.isOver()) return after(1, [this] { showGameClear(); });

    takeOnOpponent();
    venue.isOrdinary() ? slideMonsterIn(0.5f) : monster.walkIn(0.7f);
    monster.frame.setVisible(true);
    if (venue.mode == TogijoMode::Togijo3 && monster.mon().num == godOfHeavenNum) {
        every(0.5f, [this] { monAttackUpdate(); });
    }
    after(speak(), [this] { walkFlg = false; });
}

void MainScene::slideMonsterIn(float seconds) {
    const bool buddyComes = enemyBuddyComes();
    // The two share the cliff side by side.
    if (buddyComes) monster.makeRoomBeside(otomoTeki->width());
    scenery.slideCliffIn(seconds);
    monster.slideIn(seconds);
    monster.showAura();
    if (!buddyComes) return;
    const float cliffWidth = scenery.cliff()->getWidth();
    const Vec2 place = monster.beside() - Vec2{0, venue.isWitchStage() ? 6.0f : 0.0f};
    otomoTeki->join(place, cliffWidth - otomoTeki->width(), cliffWidth, seconds);
}

bool MainScene::enemyBuddyComes() const {
    if (!otomoTeki) return false;
    const bool first = journey.kyori() == 1;
    if (venue.isWitchStage()) return monster.isAnimated() && !first;
    const bool mayBringBuddy = otomoTeki->isWaiting() && !monster.isTreasureBox() && (first || !monster.isAnimated());
    return mayBringBuddy && randomHundredths() < enemyBuddyChance;
}

/// Lets the opponent say its lines, and returns the seconds until the fight may begin.
float MainScene::speak() {
    const Speech speech = monster.isAnimated() ? entranceSpeech(venue, monster.mon(), *party.info) : Speech{};
    if (speech.line1.empty()) return 0.4f;
    const bool twoLines = !speech.line2.empty();
    after(0.75f, [this, speech, twoLines] { showSpeech(canvas, *monster.sprite(), speech, twoLines ? 4.3f : 2.4f); });
    return twoLines ? 5.1f : 3.13f;
}

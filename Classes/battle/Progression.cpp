// The way from one defeat to the next opponent.

#include "Classes/battle/MainScene.h"
#include "Classes/common/Animations.h"
#include "Classes/rules/Arithmetic.h"
#include "Classes/rules/Recovery.h"
#include "Classes/toolkit/MusicFade.h"

using namespace battle;
using namespace engine::act;

namespace {

constexpr float stepSeconds = 2;
constexpr float musicFadeIn = 0.2f;

}  // namespace

/// Returns the seconds until the next opponent.
float MainScene::travelOn(int chestsWon) {
    hero.hop();
    const rules::Leg leg = journey.advance(chestsWon, party.perks);
    if (leg == rules::Leg::End) {
        topBar->fadeBossMark();
        return 1;
    }
    const int steps = leg == rules::Leg::DoubleStep ? 2 : 1;
    const float seconds = leg == rules::Leg::Boss ? 2.2f : stepSeconds * rules::real(steps);
    if (leg == rules::Leg::Boss) warnOfBoss();
    topBar->sail(steps, venue.stage.kyori);
    after(seconds - 1, [this] { scenery.setBraking(true); });
    return seconds;
}

void MainScene::warnOfBoss() {
    runAction(MusicFade::create(1.2f, 0, true));
    after(1.4f, [this] { startBossMusic(audio.bossMusic(), true); });

    // Between the tops of the weapon buttons and the foot of the hero's frame, so that it hides no panel; the fighters
    // stand in front of it.
    constexpr Vec2 bannerCentre{screenCentre.x, (110 + 333) / 2.0f};
    constexpr int behindTheFighters = 3;
    ExSprite* worningSprite = canvas.sprite("worning", bannerCentre, behindTheFighters);
    worningSprite->setAnchorPoint(anchorCentre);
    worningSprite->setOpacity(0);
    worningSprite->runAction(sequence(repeat(2, sequence(fadeIn(0.5f), fadeOut(0.5f))), removeSelf()));
}

/// Returns the seconds until the next opponent.
float MainScene::awaitNextChallenger() {
    constexpr int readyTile = 24;
    const int beatenGrade = monster.mon().boss;
    journey.advance(0, party.perks);
    after(0.2f, [this] {
        hero.sprite()->stopAnimation(readyTile);
        hero.hop();
    });

    const auto next = journey.listedMon();
    // Champions of one grade share a piece, which then plays on.
    if (next && next->boss > 0 && next->boss != beatenGrade) {
        after(stepSeconds - 0.4f, [this, grade = next->boss] {
            runAction(sequence(MusicFade::create(0.2f, 0, true),
                               call([this, grade] { startBossMusic(audio.bossMusic(grade), false); })));
        });
    }
    return stepSeconds;
}

void MainScene::startBossMusic(const std::string& path, bool fromSilence) {
    if (!path.empty()) util.playMusic(path, fromSilence);
    runAction(MusicFade::create(musicFadeIn, ResourceUtil::musicVolume(), false));
}

void MainScene::gainExp(int exp) {
    if (!party.gainExp(exp)) return;
    audio.play(Sound::Levelup);
    hero.frame.setLevel(party.info->level);
    hero.refreshFrame();
    hero.celebrateLevelUp();
    after(1.8f, [this] {
        if (!gameClear) hero.sprite()->animate(animStance);
    });
}

void MainScene::applyRecoveryPerks() {
    if (party.perks.hpRecoverPerk) hero.changeHp(rules::recoveredAfterDefeat(party.player->hp));
    if (party.perks.bpRecoverPerk) hero.changeBp(rules::real(rules::recoveredAfterDefeat(party.player->bp)));
}

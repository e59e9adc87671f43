// Weapons that meet in the air.

#include <cmath>

#include "Classes/battle/MainScene.h"

using namespace battle;

namespace {

/// Fast weapons may pass each other between two tests, which counts too.
bool haveMet(const Projectile& heroShot, const Projectile& monShot) {
    constexpr float reach = 60;
    const Vec2 gap = heroShot.position() - monShot.position();
    // The hero's weapons fly to the left, so a negative gap means that they have passed: 300
    // against 310 gives -10. Otherwise the distance must be under 60; a gap of 36 by 48 is exactly
    // 60 and does not count.
    return gap.x < 0 || std::hypot(gap.x, gap.y) < reach;
}

/// The sparks fly where a weapon breaks.
Vec2 clashPoint(rules::ClashOutcome outcome, const Projectile& heroShot, const Projectile& monShot) {
    const Vec2 heroPoint{heroShot.node->getX(), heroShot.position().y};
    const Vec2 monPoint{monShot.node->getX(), monShot.position().y};
    if (outcome == rules::ClashOutcome::BothBreak) return (heroPoint + monPoint) * 0.5f;
    return outcome == rules::ClashOutcome::HeroSurvives ? monPoint : heroPoint;
}

}  // namespace

void MainScene::timerUpdate() {
    scenery.rampSpeed(walkFlg, journey.kyori() == 1);
    for (const auto& monShot : projectiles.monShots()) {
        for (const auto& heroShot : projectiles.playerShots()) {
            // `live` is read anew for each pair, so a weapon put out of action by an earlier clash
            // in this pass does not clash again.
            const bool opposed = heroShot->live && monShot->live && rules::canClash(heroShot->flight, monShot->flight);
            if (opposed && haveMet(*heroShot, *monShot)) clash(*heroShot, *monShot);
        }
    }
}

void MainScene::clash(Projectile& heroShot, Projectile& monShot) {
    const bool steel = heroShot.flight.copy.zokusei == Zokusei::Normal;
    // Outcome and sparks are settled before `wear` is called on either weapon, so both are judged
    // as they were when they met.
    const rules::ClashOutcome outcome = rules::clash(heroShot.flight, monShot.flight);
    audio.play(steel ? Sound::Kin : Sound::MahouSousai);
    effects.showClash(outcome, clashPoint(outcome, heroShot, monShot), steel);
    projectiles.wear(heroShot);
    projectiles.wear(monShot);
    // Asked for at every clash; `isDue` lets it through only once, at the step that waits for it.
    tutorial.showKaiwa(Lesson::Clash);
}

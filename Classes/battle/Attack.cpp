// From the decision to throw to the weapons leaving the hand.

#include "Classes/battle/MainScene.h"
#include "Classes/common/Random.h"
#include "Classes/rules/Arithmetic.h"

using namespace battle;

namespace {

// Throw number n of a volley leaves at the lead plus n times this, so three hits after a lead of
// 0.2 leave at 0.2, 0.4 and 0.6 seconds.
constexpr float volleyInterval = 0.2f;

/// Heavier weapons have a deeper swing. A monster's own weapon is as heavy as its throw is high.
std::optional<Sound> throwSound(const rules::Flight& flight) {
    constexpr Sound swings[]{Sound::Swing1, Sound::Swing2, Sound::Swing3};
    // Checked before the weight, so a throw with any element sounds like magic however heavy the
    // weapon is.
    if (flight.copy.zokusei != Zokusei::Normal) return Sound::Mahou;
    // Kinds are paired by the integer division: 1 and 2 give weight 0, 3 and 4 give 1, 5 and 6
    // give 2. A monster's lanes 1 to 3 give 0 to 2. Whatever falls outside the three swings is
    // thrown silently.
    const int weight = flight.copy.kind == ItemKind::Enemy ? toInt(flight.lane) - 1 : (toInt(flight.copy.kind) - 1) / 2;
    if (weight < 0 || weight >= std::ssize(swings)) return std::nullopt;
    return swings[weight];
}

}  // namespace

rules::Skill MainScene::heroSkill(const Item& item, int level, bool forced) const {
    // The seal is tested before any chance is rolled, so it also beats `forced`.
    if (hero.jotai() == Jotai::SkillSeal) return rules::Skill::None;
    return rules::chooseSkill(item, level, rules::heroSkillRate(item.kind, party.perks, hero.inPinch(), forced),
                              randomHundredths);
}

void MainScene::attack(rules::ThrowOrder order) {
    const bool skilled = order.skill != rules::Skill::None;
    if (skilled) announceSkill(order);
    const float lead = skilled ? 0.2f : 0.01f;
    // `order.index` itself is the counter, and the lambda copies the whole order on each pass.
    // Every delayed launch thus carries its own index, and none refers to this parameter after the
    // method has returned.
    for (order.index = 0; order.index < rules::skillInfo(order.skill).hits; ++order.index) {
        after(rules::real(order.index) * volleyInterval + lead, [this, order] { launchWeapon(order); });
    }
}

void MainScene::announceSkill(const rules::ThrowOrder& order) {
    const rules::SkillInfo& skill = rules::skillInfo(order.skill);
    audio.play(skill.tier == rules::SkillTier::Mystery ? Sound::Waza2 : Sound::Waza);
    if (order.byPlayer) {
        pNameBacks.show(std::string(skill.name), PlateRow::Hero);
        effects.showSkill(true, skill.tier, hero.position() + Vec2{50, 50});
    } else {
        eNameBacks.show(std::string(skill.name), PlateRow::Monster);
        effects.showSkill(false, skill.tier, monster.centre());
    }
}

void MainScene::launchWeapon(const rules::ThrowOrder& order) {
    // Asked when the throw falls due, not when the attack was decided. Throws of a volley that
    // come up during a rest are dropped, not postponed.
    if (fightRests()) return;
    const Vec2 origin = throwOrigin(order);
    const auto shot = projectiles.launch(rules::planFlight(order, randomHundredths), origin, hero, *monster.sprite());
    if (const auto sound = throwSound(shot->flight)) audio.play(*sound);
    after(shot->flight.seconds, [this, shot] { weaponHit(*shot); });
}

/// The monster makes its throwing motion here, even when it is its buddy that throws.
Vec2 MainScene::throwOrigin(const rules::ThrowOrder& order) {
    if (order.byPlayer) return order.byOtomo ? otomo->hand() : Vec2{hero.position().x + 20, hero.chestY() - 4};
    // The motion has to run before the choice of hand. Its origin serves only the monster's own
    // throw.
    const Vec2 origin = monster.windUp();
    returnToIdleAfterThrow(monster);
    return order.byOtomo ? otomoTeki->hand() : origin;
}

void MainScene::returnToIdleAfterThrow(Combatant& thrower) {
    // The serial is taken now, not when the timer fires. With throws 0.2 seconds apart, the first
    // timer ends after two more throws have begun, so its serial is out of date and it must not
    // cut their motion short.
    after(0.45f, [this, &thrower, serial = thrower.countThrow()] {
        if (thrower.isLatestThrow(serial)) taiki(thrower);
    });
}

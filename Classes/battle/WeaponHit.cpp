// What happens when a weapon reaches the other side.

#include <algorithm>

#include "Classes/battle/MainScene.h"
#include "Classes/common/Random.h"
#include "Classes/toolkit/Celebration.h"

using namespace battle;

namespace {

// In seconds, the wait before the later part of a drain is paid out.
constexpr float laterDrainDelay = 0.2f;

std::optional<Sound> hitSound(const Projectile& shot) {
    // By the spell's number, from 1.
    constexpr Sound spells[]{Sound::Wind, Sound::Ice, Sound::Fire,    Sound::Hurea, Sound::Darkhurea,
                             Sound::Fire, Sound::Ice, Sound::Thunder, Sound::Holy,  Sound::Divain};
    const Item& copy = shot.flight.copy;
    if (!shot.animated) return Sound::Damage;
    // An animated weapon that is no spell, or whose number is outside the table, lands silently.
    // Spell 3 takes `spells[2]`, Fire.
    if (copy.kind != ItemKind::Mahou || copy.num < 1 || copy.num > std::ssize(spells)) return std::nullopt;
    return spells[copy.num - 1];
}

}  // namespace

void MainScene::weaponHit(Projectile& shot) {
    // A weapon that is already spent, or that arrives while the fight rests, vanishes without
    // sound or damage.
    if (!shot.live || fightRests()) return projectiles.discard(shot);
    // A reference into the shot that is still read after `land`, so the shot has to outlive that
    // call.
    const rules::Flight& flight = shot.flight;
    // Magic has its own burst.
    if (!shot.animated) effects.showHit(flight, {shot.node->getX(), shot.position().y});
    if (const auto sound = hitSound(shot)) audio.play(*sound);
    projectiles.land(shot);

    // Reckoned before this hit can inflict anything, so `monAfflicted` speaks only of a condition
    // the monster already had. Without a buddy its power counts as 0.
    const int damage = rules::damageOf(flight, {.player = *party.player,
                                                .mon = monster.mon(),
                                                .perks = party.perks,
                                                .buddyPower = otomo ? otomo->record.power : 0,
                                                .monAfflicted = monster.jotai() != Jotai::None,
                                                .inArena = !venue.isOrdinary()});
    flight.byPlayer ? hitMonster(flight, damage) : hitHero(flight, damage);
}

void MainScene::hitMonster(const rules::Flight& flight, int damage) {
    monster.flinch();
    after(flinchSeconds, [this] { taiki(monster); });
    // The drain is taken from the damage as reckoned, before it is raised to at least 1 for the
    // monster.
    rules::Drain drain = rules::drainOf(flight.skill, damage, party.perks);
    if (monster.isTreasureBox()) drain.hp.reset();
    applyDrain(drain, hero, party.perks.hpDrainFlg);

    hpDamage(std::max(damage, 1), monster);
    if (monster.condition.isVulnerable()) monster.inflict(rules::rollMonsterJotai(flight.skill, randomHundredths));
    // Tested last, when damage and condition are both settled.
    if (monster.mon().nowHp == 0) monDown();
}

void MainScene::hitHero(const rules::Flight& flight, int damage) {
    // The empty perks keep the hero's own perks from affecting what the monster drains.
    applyDrain(rules::drainOf(flight.skill, damage, {}), monster, false);
    hero.flinch();
    hpDamage(std::max(damage, 1), hero);
    if (hero.condition.isVulnerable()) {
        hero.inflict(rules::rollHeroJotai(flight.skill, flight.copy.zokusei, party.perks, randomHundredths));
    }
    // Comes after the damage, since the lesson depends on the HP that are left.
    tutorial.onHeroHurt(party.player->nowHp);
    if (party.player->nowHp > 0) return;
    // The exchange tests the perk and uses it up in one step, so a second fall ends the game.
    std::exchange(party.perks.survivePerk, false) ? surviveOnce() : showGameOver();
}

void MainScene::applyDrain(const rules::Drain& drain, Combatant& thrower, bool delayBp) {
    if (drain.hp) hpKaihuku(*drain.hp, thrower);
    if (drain.bp && !delayBp) bpKaihuku(*drain.bp, thrower);
    // The lambda outlives `drain`, so the amount is copied into it. The thrower is held by
    // reference and must still exist 0.2 seconds later; if it has fallen by then, `hpKaihuku`
    // gives it nothing, whereas BP are still added.
    if (drain.bp && delayBp) after(laterDrainDelay, [this, &thrower, bp = *drain.bp] { bpKaihuku(bp, thrower); });
    if (drain.laterHp) after(laterDrainDelay, [this, &thrower, hp = *drain.laterHp] { hpKaihuku(hp, thrower); });
}

void MainScene::surviveOnce() {
    constexpr Burst reprieve{.capacity = 70,
                             .emissionRate = 200,
                             .life = 2,
                             .startSize = 45,
                             .gravity = -20,
                             .speed = 40,
                             .red = 0.7f,
                             .blue = 0.7f,
                             .removeAfter = 4.5f};
    audio.play(Sound::Hoken);
    // Changes the HP directly, because `hpKaihuku` refuses a combatant whose HP are 0.
    hero.changeHp(1);
    showBurst(*this, hero.position() + Vec2{hero.sprite()->getWidth(), hero.sprite()->getHeight()}, reprieve);
}

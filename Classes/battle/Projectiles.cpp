/*
 * Flies thrown weapons and spells between the hero and the monster until they wear out, land or
 * are discarded. The motion of a shot is split: move() shifts its node sideways frame by frame,
 * while actions on the weapon inside the node make the arc and the turn. Both follow from the
 * landing point and the flight time in launch(). However a shot ends, end() clears its live flag
 * and hands its gauge back to the pool, and the next move() drops it from its list.
 */
#include "Classes/battle/Projectiles.h"

#include <algorithm>
#include <cmath>

#include "Classes/battle/Hero.h"
#include "Classes/common/Constants.h"
#include "Classes/rules/Arithmetic.h"

namespace battle {
namespace {

using namespace engine::act;
using rules::Flight;
using rules::Skill;

constexpr float gaugeBorder = 3;

/// The ice crystal and the dark orb look the same from every side.
bool staysUpright(const Item& spell) {
    return spell.id == 151 || spell.id == 154;
}

/// A monster's breath starts in front of its mouth.
bool isBreath(const Item& spell) {
    return spell.id >= 155 && spell.id <= 157;
}

/// Degrees, as a monster's throw turns; the hero's turn the other way.
struct Turn {
    float start = 0;
    float spin = 0;
};

// Gives the starting angle and the whole turn during the flight. A Yari on a high arc goes from
// -30 to 120 when a monster throws it, and from 30 to -120 when the hero does.
Turn turnOf(const Projectile& shot) {
    const Flight& flight = shot.flight;
    const ItemKind kind = flight.copy.kind;
    const bool fliesPointFirst = kind == ItemKind::Ya || kind == ItemKind::Yari;
    const bool smashes = flight.skill == Skill::StrongAttack || flight.skill == Skill::SingleStrikeDestruction;
    switch (flight.lane) {
        case Trajectory::Straight:
            if (shot.animated) return {staysUpright(flight.copy) ? 0.0f : -90.0f};
            return {45, kind == ItemKind::Ono ? 720.0f : 0.0f};
        case Trajectory::Arc:
            return {0, fliesPointFirst || (kind == ItemKind::Enemy && !flight.byPlayer) ? 90.0f : 360.0f};
        case Trajectory::HighArc:
            if (fliesPointFirst) return {-30, 150};
            return {0, smashes && flight.byPlayer ? 1080.0f : 720.0f};
        default: return {0, fliesPointFirst ? 90.0f : 1080.0f};
    }
}

/// The flatter the throw, the further forward it meets the monster.
Vec2 pointOnMonster(const Projectile& shot, const ExSprite& monster) {
    const Vec2 middle = monster.getPosition() + Vec2{0, monster.getHeight() * 2.2f / 2};
    const bool straight = shot.flight.lane == Trajectory::Straight;
    if (straight && shot.animated) return middle + Vec2{monster.getWidth() / 4, 0};
    const float sixths = straight ? 2.0f : shot.flight.lane == Trajectory::Arc ? 1.0f : -1.0f;
    return middle +
           Vec2{monster.getWidth() / 2.2f / 6 * sixths + shot.weapon->getWidth() / 2, shot.weapon->getHeight() / 2};
}

Vec2 landingPoint(const Projectile& shot, const Hero& hero, const ExSprite& monster) {
    if (shot.flight.byPlayer) {
        const Vec2 point = pointOnMonster(shot, monster);
        // The hero's shot ends no lower than his chest, however small the monster is.
        return {point.x, std::max(point.y, hero.chestY())};
    }
    // Added to the hero's x, so a monster's shot flies that much further right: 40 on a curved
    // lane, 5 for a weapon thrown straight, 0 for a straight spell.
    const float depth = shot.flight.lane != Trajectory::Straight ? 40.0f : shot.animated ? 0.0f : 5.0f;
    return {hero.position().x + depth, hero.chestY()};
}

std::string spellTrail(int num) {
    switch (num) {
        case 1: return "mahou/wind";
        case 2: return "mahou/ice";
        case 3: return "mahou/fire";
        case 4: return "mahou/hurea";
        case 5: return "mahou/dark";
        case 10: return "mahou/divain";
        default: return "";
    }
}

/// These skills' trails stream to one side, so the monsters have mirrored ones.
bool hasDirectedTrail(Skill skill) {
    return skill == Skill::DoubleThrow || skill == Skill::TripleThrow || skill == Skill::HighSpeedThrow ||
           skill == Skill::StrongAttack || skill == Skill::SingleStrikeDestruction;
}

// Reads shot.animated, so addWeapon() has to run first.
std::string trailName(const Projectile& shot) {
    if (shot.animated) return spellTrail(shot.flight.copy.num);
    const bool mirrored = !shot.flight.byPlayer && hasDirectedTrail(shot.flight.skill);
    return (mirrored ? "enemy/" : "") + std::string(rules::skillInfo(shot.flight.skill).trail);
}

ExSprite* makeGauge(const Canvas& canvas) {
    ExSprite* gauge = canvas.util().getSprite("gejiBuki");
    gauge->setAnchorPoint(anchorCentre);
    // The fill starts without any width and has to stay the gauge's first child, where
    // showDurability() looks for it.
    addGaugeFill(canvas.inside(gauge), {gaugeBorder, gaugeBorder, 0, gauge->getHeight() - 2 * gaugeBorder},
                 {255, 0, 0});
    return gauge;
}

void showDurability(const Projectile& shot, float share) {
    auto* fill = static_cast<Rectangle*>(shot.gauge->getChildren().front().get());
    // The border on both sides is left out: a gauge 66 wide with a share of 0.5 gets a fill of 30.
    fill->setWidth((shot.gauge->getWidth() - 2 * gaugeBorder) * share);
    shot.gauge->setVisible(true);
}

}  // namespace

Projectiles::Projectiles(Canvas canvas, Effects& effects)
    : canvas_(canvas), effects_(effects), gejiBukiSprites_([canvas](const std::string&) { return makeGauge(canvas); }) {
    gejiBukiSprites_.prepare(16);
}

std::shared_ptr<Projectile> Projectiles::launch(Flight flight, Vec2 origin, const Hero& hero, const ExSprite& monster) {
    const auto shot = std::make_shared<Projectile>(Projectile{std::move(flight), canvas_.sprite("kijun", origin, 20)});
    const float seconds = shot->flight.seconds;
    shot->node->setAnchorPoint(anchorCentre);
    // The landing point depends on the weapon's size, on shot.animated and on the node's place,
    // which a breath shifts, so the weapon must be there before the way is measured.
    addWeapon(*shot);

    const Vec2 way = landingPoint(*shot, hero, monster) - shot->node->getPosition();
    // The step for one frame at 60 frames a second, positive to the left: 600 to the left in 2
    // seconds gives 5, which move() subtracts from x.
    shot->step = -way.x / seconds / 60;
    shot->weapon->runAction(jumpBy(seconds, {0, way.y}, shot->flight.arcHeight));
    addGauge(*shot, way.y);
    addSlash(*shot, way.y);
    shot->trail = effects_.startTrail(trailName(*shot), shot->node->getPosition(), seconds + 1);
    (shot->flight.byPlayer ? playerShots_ : monShots_).push_back(shot);
    return shot;
}

void Projectiles::addWeapon(Projectile& shot) const {
    const Flight& flight = shot.flight;
    const Item& copy = flight.copy;
    const std::string name = itemFrameName(copy.kind, copy.num);
    shot.animated = canvas_.util().isAnimatedSprite(name);
    if (shot.animated) {
        const bool centred = copy.num == 4 || copy.num == 6;
        AnimatedSprite* spell = canvas_.inside(shot.node).figure(name, {centred ? 0.0f : 20.0f, 0}, 1, 2.2f);
        // Milliseconds for each tile, so that the strip fills the flight: 1.5 seconds and 6 tiles
        // give 250.
        spell->animate(std::trunc(flight.seconds * 1000 / rules::real(spell->getTileCount())), false);
        shot.weapon = spell;
        shot.node->setLocalZOrder(19);
        if (!flight.byPlayer && isBreath(copy)) shot.node->setX(shot.node->getX() + 50);
    } else {
        shot.weapon = canvas_.inside(shot.node).sprite(name, {}, 1, 3.5f);
    }
    // Replaces either scale set above, whatever the buddy throws.
    if (flight.byOtomo) shot.weapon->setScale(2.8f);
    shot.weapon->setAnchorPoint(anchorCentre);
    shot.weapon->setFlippedX(!flight.byPlayer);

    const Turn turn = turnOf(shot);
    const float sense = flight.byPlayer ? -1 : 1;
    shot.weapon->setRotation(turn.start * sense);
    if (turn.spin != 0) shot.weapon->runAction(rotateBy(flight.seconds, turn.spin * sense));
}

void Projectiles::addGauge(Projectile& shot, float rise) {
    const Vec2 place = shot.animated ? Vec2{30, -50} : Vec2{0, -2 * shot.weapon->getHeight()};
    shot.gauge = canvas_.inside(shot.node).add(gejiBukiSprites_.take(), place, 2);
    shot.gauge->setVisible(false);
    // The gauge of a thrown weapon makes the same jump as the weapon and so keeps its distance
    // from it. A spell's gauge stays level.
    if (!shot.animated) shot.gauge->runAction(jumpBy(shot.flight.seconds, {0, rise}, shot.flight.arcHeight));
}

void Projectiles::addSlash(Projectile& shot, float rise) const {
    const Flight& flight = shot.flight;
    const bool vacuum = flight.skill == Skill::VacuumSlash;
    if (!vacuum && flight.skill != Skill::DimensionSlash) return;
    AnimatedSprite* slash =
        canvas_.inside(shot.node).figure(vacuum ? "effect5" : "effect6", {}, 3, vacuum ? 1.6f : 2.0f);
    slash->setAnchorPoint(anchorCentre);
    slash->animate(30);
    // The weapon's speed acts as a percentage of the flight time: with 50 and a flight of 2
    // seconds, the slash finishes its jump after 1 second, ahead of the weapon.
    slash->runAction(jumpBy(rules::real(flight.copy.speed) / 100 * flight.seconds, {0, rise}, flight.arcHeight));
    shot.slash = slash;
}

void Projectiles::move(float frames) {
    for (List* shots : {&monShots_, &playerShots_}) {
        // Dead shots are dropped here and not in end(), because end() also runs while discardAll()
        // walks these same lists.
        std::erase_if(*shots, [](const auto& shot) { return !shot->live; });
        for (const auto& shot : *shots) {
            shot->node->setX(shot->node->getX() - shot->step * frames);
            if (shot->trail) shot->trail->setPosition(shot->node->getX(), shot->position().y);
        }
    }
}

void Projectiles::wear(Projectile& shot) {
    const Item& copy = shot.flight.copy;
    if (copy.nowTaikyu <= 0) {
        shot.weapon->stopAllActions();
        if (copy.zokusei == Zokusei::Normal) shot.weapon->setScale(4);
        return end(shot, 0.1f, 0.5f);
    }
    // Taking the larger value keeps the share at 1 or below: 120 left of 100 counts as 1, and 30
    // left of 100 as 0.3.
    const float share = rules::real(copy.nowTaikyu) / rules::real(std::max(copy.taikyu, copy.nowTaikyu));
    showDurability(shot, share);
    // A spell shrinks as it wears, from 2.2 at full share towards 1; half the share gives 1.6.
    if (copy.kind == ItemKind::Mahou) shot.weapon->setScale(share * 1.2f + 1);
    if (copy.interceptFlg == 1 && shot.flight.byPlayer) shot.weapon->setColor({255, 100, 100});
}

void Projectiles::land(Projectile& shot) {
    return shot.animated ? end(shot, 0.5f, 0.3f) : discard(shot);
}

// The check of live matters, since a second end() would hand back a gauge that another shot may
// have taken meanwhile.
void Projectiles::discard(Projectile& shot) {
    if (shot.live) end(shot, 0, 0);
}

void Projectiles::discardAll() {
    for (const List* shots : {&playerShots_, &monShots_}) {
        for (const auto& shot : *shots) discard(*shot);
    }
}

/// The weapon swells and fades over `fadeSeconds`, and its trail runs on for `trailSeconds`.
void Projectiles::end(Projectile& shot, float trailSeconds, float fadeSeconds) const {
    shot.live = false;
    // The pool holds its own reference, so the gauge survives the removal. It has to leave this
    // node before it is offered again, as the next shot adds it to its own.
    shot.gauge->removeFromParent();
    NodePool<ExSprite>::giveBack(shot.gauge);
    if (shot.slash) shot.slash->removeFromParent();
    // The canvas runs this with its own copy of the trail pointer, because the node and the shot
    // may both be gone by then.
    if (shot.trail) canvas_.after(trailSeconds, [trail = shot.trail] { trail->stop(); });
    if (fadeSeconds == 0) return shot.node->removeFromParent();
    shot.weapon->runAction(spawn(scaleTo(fadeSeconds, 4.5f), fadeOut(fadeSeconds)));
    // The node waits for the fade because the weapon is its child and would vanish with it.
    shot.node->runAction(sequence(wait(fadeSeconds), removeSelf()));
}

}  // namespace battle

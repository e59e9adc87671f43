/*
 * Plays the sparks, trails, bursts and glitter of a fight. The constructor fills pools by name,
 * and a show method takes a node from its pool, places and starts it, and schedules its return.
 * Where a pool has none free, a trail, clash or sparkle is simply left out. The two skill
 * announcements are kept for each side instead, and one-off effects add a node that removes itself
 * when done. `stopped`, `startAt` and `orBlank` serve both kinds.
 */
#include "Classes/battle/Effects.h"

namespace battle {
namespace {

using namespace engine::act;
using engine::ParticleSystem;

constexpr const char* scriptMaterial = "mp1.material";

struct Stock {
    const char* name;
    int count;
};

/// Three for each weapon of a volley, since a trail outlasts its weapon.
constexpr Stock trailStock[]{
    {"tankenA1", 6},       {"tankenA2", 9},    {"tankenB1", 3},      {"tankenB2", 3},      {"yaA1", 3},
    {"yaA2", 3},           {"yaB1", 9},        {"yaB2", 15},         {"kenA1", 3},         {"kenA2", 3},
    {"kenB1", 6},          {"kenB2", 9},       {"yariA1", 3},        {"yariA2", 3},        {"yariB1", 3},
    {"yariB2", 3},         {"onoA1", 3},       {"onoA2", 3},         {"onoB1", 3},         {"onoB2", 3},
    {"tsutiA1", 3},        {"tsutiA2", 3},     {"tsutiB1", 3},       {"tsutiB2", 3},       {"enemy/tankenA1", 3},
    {"enemy/tankenA2", 3}, {"enemy/onoB1", 3}, {"enemy/tsutiA1", 3}, {"enemy/tsutiA2", 3}, {"mahou/wind", 3},
    {"mahou/ice", 3},      {"mahou/fire", 3},  {"mahou/hurea", 3},   {"mahou/dark", 3},    {"mahou/divain", 3},
};

// The number in the name is the value of a `Trajectory` in `showHit` and of a `ClashOutcome` in
// `showClash`, so the names must keep to those enums.
constexpr Stock spriteStock[]{
    {"effect1", 5}, {"effect2", 4}, {"effect3", 3}, {"effect4", 2}, {"effect11", 4}, {"effect12", 4}, {"effect13", 4},
};

constexpr Stock clashStock[]{{"sousai11", 6}, {"sousai12", 6}, {"sousai13", 6}};

/// In the order of `Sparkle`.
constexpr Stock sparkleStock[]{
    {"particle/particle_texture.plist", 10},
    {"particle/particle_texture2.plist", 10},
    {"particle/particle_texture3.plist", 3},
    {"particle/particle_texture4.plist", 2},
};

template <class Kind, std::size_t count>
void fill(NodePool<Kind>& pool, const Stock (&stock)[count]) {
    for (const Stock& entry : stock) pool.prepare(entry.count, entry.name);
}

/// A file that is missing has been reported; the battle goes on with a system that shows nothing.
engine::Ref<ParticleSystem> orBlank(ParticleSystem* system) {
    if (system) return system;
    return engine::make<ParticleSystem>(std::make_shared<const engine::ParticleDesign>());
}

ParticleSystem* stopped(ParticleSystem* system) {
    system->stop();
    return system;
}

void startAt(ParticleSystem* system, Vec2 position) {
    system->setPosition(position);
    system->start();
}

/// The spark leans the way the weapon came.
float hitRotation(const rules::Flight& flight) {
    if (flight.lane == Trajectory::Arc) return 0;
    // The player's straight throw gives true == true and 45, the monster's gives false and -45; in
    // a lane that is neither straight nor arc the signs swap.
    return (flight.lane == Trajectory::Straight) == flight.byPlayer ? 45 : -45;
}

}  // namespace

// The skill particles are made while the members are being initialised and read `canvas_` and
// `lowSuffix_`, so those two must stay declared ahead of them in the class.
Effects::Effects(Canvas canvas, bool lowIntensity)
    : canvas_(canvas),
      lowSuffix_(lowIntensity ? "L" : ""),
      heroSkills_(addSkillParticles()),
      monSkills_(addSkillParticles()),
      effectParticles_(
          [this](const std::string& name) { return stopped(addParticles(canvas_, name + ".plist", {}, 9)); }),
      sousaiParticles_([this](const std::string& name) { return addScript(name + lowSuffix_); }),
      sparkles_([this](const std::string& file) { return makeSparkle(file); }),
      effectSprites_([this](const std::string& name) {
          AnimatedSprite* sprite = canvas_.figure(name, {}, 0, 1);
          sprite->setAnchorPoint(anchorCentre);
          return sprite;
      }) {
    fill(sousaiParticles_, clashStock);
    fill(effectParticles_, trailStock);
    fill(sparkles_, sparkleStock);
    fill(effectSprites_, spriteStock);
}

Effects::SkillParticles Effects::addSkillParticles() const {
    return {addScript("ougi" + lowSuffix_), addScript("higi" + lowSuffix_)};
}

ParticleSystem* Effects::addScript(const std::string& name) const {
    return canvas_.add(orBlank(canvas_.util().getParticle3D(name + ".pu", scriptMaterial)).get(), {}, 0);
}

// Unlike the trails, a sparkle is not put on the canvas here; it gets its parent when `sparkle`
// hangs it on a carrier.
engine::Ref<ParticleSystem> Effects::makeSparkle(const std::string& file) const {
    auto system = orBlank(canvas_.util().getParticle(file));
    system->stop();
    system->setBlend(engine::Blend::Additive);
    return system;
}

void Effects::showSkill(bool byPlayer, rules::SkillTier tier, Vec2 position) {
    const SkillParticles& side = byPlayer ? heroSkills_ : monSkills_;
    // There is one system for each side and tier, so a second skill of the same kind moves it away
    // from the first.
    startAt(tier == rules::SkillTier::Secret ? side.ougiParticle : side.higiParticle, position);
}

ParticleSystem* Effects::startTrail(const std::string& name, Vec2 position, float seconds) {
    ParticleSystem* trail = effectParticles_.tryTake(name);
    if (!trail) return nullptr;
    startAt(trail, position);
    // After this the trail may be handed to another weapon, so the caller must let go of the
    // pointer by then.
    canvas_.after(seconds, [trail] { NodePool<ParticleSystem>::giveBack(stopped(trail)); });
    return trail;
}

void Effects::showHit(const rules::Flight& flight, Vec2 position) {
    AnimatedSprite* spark = effectSprites_.take("effect" + std::to_string(toInt(flight.lane)));
    // A pooled sprite may still be set up for its last hit, so position, turn and flip are set
    // each time.
    spark->setPosition(position);
    spark->setRotation(hitRotation(flight));
    spark->setFlippedX(flight.byPlayer);
    spark->setBlend(engine::Blend::Additive);
    spark->setLocalZOrder(20);
    spark->setScale(2.2f);
    spark->animate(20, false);
    canvas_.after(0.4f, [spark] { NodePool<AnimatedSprite>::giveBack(spark); });
}

void Effects::showClash(rules::ClashOutcome outcome, Vec2 position, bool steel) {
    constexpr float seconds = 0.5f;
    const std::string number = std::to_string(toInt(outcome));
    // Only steel gives a spark, but the burst below is tried either way. Each is left out by
    // itself when its pool is used up.
    if (AnimatedSprite* spark = steel ? effectSprites_.tryTake("effect" + number) : nullptr) {
        spark->setPosition(position);
        spark->setScale(1.8f);
        spark->animate(19, false);
        canvas_.after(seconds, [spark] { NodePool<AnimatedSprite>::giveBack(spark); });
    }
    if (ParticleSystem* burst = sousaiParticles_.tryTake("sousai" + number)) {
        startAt(burst, position);
        canvas_.after(seconds, [burst] { NodePool<ParticleSystem>::giveBack(burst); });
    }
}

void Effects::showBossBurst(Vec2 position) const {
    // Made on the spot and outside the pools, and without `lowSuffix_`, so it is the same at low
    // intensity.
    ParticleSystem* burst = addScript("down");
    startAt(burst, position);
    burst->runAction(sequence(wait(0.5f), removeSelf()));
}

void Effects::flash(std::uint8_t opacity) const {
    // Lasts 0.07 + 0.05 + 0.07 = 0.19 seconds in all. The global order puts the light on the
    // scenery's plane.
    Rectangle* light = canvas_.veil(0, 30);
    light->setColor(engine::white);
    light->setGlobalZOrder(sceneryPlane);
    light->runAction(sequence(fadeTo(0.07f, opacity), wait(0.05f), fadeOut(0.07f), removeSelf()));
}

void Effects::sparkle(Sparkle kind, const std::vector<ExSprite*>& carriers, float delay, float interval) {
    ParticleSystem* system = carriers.empty() ? nullptr : sparkles_.tryTake(sparkleStock[toInt(kind)].name);
    if (!system) return;
    system->setScale(kind == Sparkle::Gold || kind == Sparkle::Exp ? 0.5f : 0.3f);
    // Scheduled before the loop, which moves `delay` on. With a delay of 0.7, an interval of 0.2
    // and three carriers, the system starts at 0.7, 0.9 and 1.1 and goes back at 3.7.
    canvas_.after(delay + 3, [system] { NodePool<ParticleSystem>::giveBack(stopped(system)); });
    for (ExSprite* carrier : carriers) {
        // The carriers are plain pointers, so each must still exist when its turn comes.
        canvas_.after(std::exchange(delay, delay + interval), [system, carrier] {
            carrier->addChild(system, 100);
            startAt(system, {10, 10});
        });
    }
}

// The sprite removes itself after `removeAfter`, so the caller may adjust it at once, as
// `useConsumable` does, but must not keep it.
AnimatedSprite* playOnce(const Canvas& canvas, const Glow& glow, Vec2 position) {
    AnimatedSprite* sprite = canvas.figure(glow.strip, position, glow.z, glow.scale);
    sprite->setAnchorPoint(anchorFeet);
    sprite->animate(glow.msPerTile, false);
    sprite->runAction(sequence(wait(glow.removeAfter), removeSelf()));
    return sprite;
}

ParticleSystem* addParticles(const Canvas& canvas, const std::string& file, Vec2 position, int z) {
    ParticleSystem* system = canvas.add(orBlank(canvas.util().getParticle(file)).get(), position, z);
    system->setPositionType(ParticleSystem::PositionType::Relative);
    return system;
}

void extinguish(ParticleSystem* system, float seconds) {
    stopped(system)->runAction(sequence(wait(seconds), removeSelf()));
}

}  // namespace battle

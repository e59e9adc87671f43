#pragma once

#include <string>
#include <vector>

#include "Classes/battle/Canvas.h"
#include "Classes/battle/NodePool.h"
#include "Classes/rules/Throws.h"
#include "engine/particles/ParticleSystem.h"

namespace battle {

/// The glitter that follows each kind of reward.
enum class Sparkle { Gold, Exp, Gem, Chest };

/// The particle systems and animations that a fight shows again and again, all made before it starts.
class Effects {
public:
    Effects(Canvas canvas, bool lowIntensity);

    void showSkill(bool byPlayer, rules::SkillTier tier, Vec2 position);

    /// Starts a trail, which is the caller's to move for so many seconds. Null when none of that name is free.
    engine::ParticleSystem* startTrail(const std::string& name, Vec2 position, float seconds);

    /// The spark where a weapon lands.
    void showHit(const rules::Flight& flight, Vec2 position);
    void showClash(rules::ClashOutcome outcome, Vec2 position, bool steel);

    void showBossBurst(Vec2 position) const;
    /// Lights the scenery up for a moment.
    void flash(std::uint8_t opacity) const;

    /// Has one sparkle follow each of `carriers` in turn, from `delay` on and `interval` apart.
    void sparkle(Sparkle kind, const std::vector<ExSprite*>& carriers, float delay, float interval = 0);

private:
    /// What announces one side's secret and mystery skills.
    struct SkillParticles {
        engine::ParticleSystem* ougiParticle;
        engine::ParticleSystem* higiParticle;
    };

    SkillParticles addSkillParticles() const;
    engine::ParticleSystem* addScript(const std::string& name) const;
    engine::Ref<engine::ParticleSystem> makeSparkle(const std::string& file) const;

    Canvas canvas_;
    std::string lowSuffix_;
    SkillParticles heroSkills_;
    SkillParticles monSkills_;
    NodePool<engine::ParticleSystem> effectParticles_;
    NodePool<engine::ParticleSystem> sousaiParticles_;
    NodePool<engine::ParticleSystem> sparkles_;
    NodePool<AnimatedSprite> effectSprites_;
};

/// A strip that stands on its position, plays once and is taken away.
struct Glow {
    const char* strip;
    int z;
    float scale;
    float msPerTile;
    float removeAfter;
};

AnimatedSprite* playOnce(const Canvas& canvas, const Glow& glow, Vec2 position);

/// A running system whose particles move with it.
engine::ParticleSystem* addParticles(const Canvas& canvas, const std::string& file, Vec2 position, int z);

/// Stops a system, and removes it once its particles have had `seconds` to finish.
void extinguish(engine::ParticleSystem* system, float seconds);

}  // namespace battle

#pragma once

#include <memory>
#include <vector>

#include "Classes/battle/Combatant.h"
#include "Classes/battle/Effects.h"
#include "Classes/rules/Venue.h"

namespace battle {

/// How an opponent is shown.
struct MonsterLook {
    std::string name;
    /// A frame, or a tile strip if `animated`.
    std::string picture;
    bool animated = false;
};

/// The opponent of the moment, on the left of the screen. One object serves them all in turn.
class Monster final : public Combatant {
public:
    Monster(Canvas canvas, const rules::Venue& venue, ExSprite* cliff);

    /// Takes on the next opponent at full strength. Its figure stays hidden until it slides or walks in.
    void become(std::shared_ptr<Mon> mon, const MonsterLook& look);

    Mon& mon() const { return *mon_; }
    bool isAnimated() const { return monSprite2_ != nullptr; }
    /// It neither fights nor can be drained.
    bool isTreasureBox() const;
    Vec2 home() const { return home_; }
    /// Stands further left, if need be, so that a figure of that width fits on the cliff at its right.
    void makeRoomBeside(float width);
    /// The foot of the place at its right, clear of its figure.
    Vec2 beside() const;
    Vec2 centre() const;

    Vitals vitals() const override { return {mon_->hp, mon_->nowHp, mon_->bp, mon_->nowBp}; }
    ExSprite* sprite() const override { return monSprite_; }
    void taiki() override;
    void flinch() override;

    /// Charges its weapons for so many gauge ticks.
    void charge(float ticks);
    /// Picks a ready weapon, and spends its charge and BP. Null when it does not throw now.
    const Item* drawWeapon();
    /// Makes the motion of a throw, and returns where the weapon starts.
    Vec2 windUp();

    /// Arrives on its cliff.
    void slideIn(float seconds);
    /// Walks into an arena.
    void walkIn(float seconds);
    void showAura();

    /// A beaten arena opponent reels back and, unless it is the last, walks off.
    void reel(bool leaves);
    /// Leaves a fading image of itself on the cliff.
    void dissolve(float seconds, float easeRate);
    void removeFigure();

private:
    void placeIcon(ExSprite& icon) const override;
    void approach(float fromX, float seconds);
    void nudge(float distance, float seconds);
    ExSprite* addGhost() const;
    void shakeGhost(ExSprite* ghost) const;

    const rules::Venue& venue_;
    ExSprite* cliff_;
    ExSprite* monKage_;
    std::shared_ptr<Mon> mon_;
    std::string picture_;
    ExSprite* monSprite_ = nullptr;
    /// The same figure, when it is a tile strip.
    AnimatedSprite* monSprite2_ = nullptr;
    engine::ParticleSystem* bossAura_ = nullptr;
    Vec2 home_;
    /// The charge of each weapon, 0 to 1.
    std::vector<float> monGeji_;
};

}  // namespace battle

#pragma once

#include "Classes/battle/Combatant.h"
#include "Classes/battle/Party.h"

namespace battle {

/// The player's character, on the right of the screen.
class Hero final : public Combatant {
public:
    Hero(Canvas canvas, const Party& party);

    Vitals vitals() const override { return {player_.hp, player_.nowHp, player_.bp, player_.nowBp}; }
    AnimatedSprite* sprite() const override { return playerSprite_; }
    void taiki() override;
    void flinch() override;

    ExSprite* shadow() const { return playerKage_; }
    Vec2 position() const { return playerSprite_->getPosition(); }
    float chestY() const;

    /// Makes room on the right for a buddy of that width, if the screen has too little.
    void makeRoomBeside(float width);
    void walkIn(float seconds);
    void hop();
    void stagger();
    void celebrateLevelUp();
    void lieDefeated(int z);

private:
    void placeIcon(ExSprite& icon) const override;

    Player& player_;
    AnimatedSprite* playerSprite_;
    ExSprite* playerKage_;
};

/// A fighter's shadow on the ground.
ExSprite* addShadow(const Canvas& canvas, Vec2 position);

}  // namespace battle

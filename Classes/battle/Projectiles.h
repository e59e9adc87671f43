#pragma once

#include <memory>
#include <vector>

#include "Classes/battle/Effects.h"

namespace battle {

class Hero;

/// A thrown weapon on the screen. `node` travels across; `weapon`, its child, rises and falls.
struct Projectile {
    rules::Flight flight;
    ExSprite* node = nullptr;
    ExSprite* weapon = nullptr;
    /// Whether `weapon` is a tile strip, as spells are.
    bool animated = false;
    /// False once it has landed, broken or been swept away.
    bool live = true;
    /// Points to the left per frame.
    float step = 0;
    ExSprite* gauge = nullptr;
    ExSprite* slash = nullptr;
    engine::ParticleSystem* trail = nullptr;

    Vec2 position() const { return node->getPosition() + weapon->getPosition(); }
};

/// Everything in the air between the two sides.
class Projectiles {
public:
    using List = std::vector<std::shared_ptr<Projectile>>;

    Projectiles(Canvas canvas, Effects& effects);

    std::shared_ptr<Projectile> launch(rules::Flight flight, Vec2 origin, const Hero& hero, const ExSprite& monster);

    /// Moves them across by so many sixtieths of a second.
    void move(float frames);

    /// Shows what a clash has left of a weapon: a shorter gauge, or its end.
    void wear(Projectile& shot);
    /// Ends a weapon that has hit.
    void land(Projectile& shot);
    /// Ends a weapon without any show.
    void discard(Projectile& shot);
    void discardAll();

    // They may hold shots that have ended, until the next `move`.
    const List& playerShots() const { return playerShots_; }
    const List& monShots() const { return monShots_; }

private:
    void addWeapon(Projectile& shot) const;
    void addGauge(Projectile& shot, float rise);
    void addSlash(Projectile& shot, float rise) const;
    void end(Projectile& shot, float trailSeconds, float fadeSeconds) const;

    Canvas canvas_;
    Effects& effects_;
    NodePool<ExSprite> gejiBukiSprites_;
    List playerShots_;
    List monShots_;
};

}  // namespace battle

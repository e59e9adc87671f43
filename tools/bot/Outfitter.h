#pragma once

#include "tools/bot/Gear.h"
#include "tools/bot/Navigator.h"

namespace bot {

/// Keeps the hero in the best gear that has been won or is on sale.
class Outfitter {
public:
    explicit Outfitter(Navigator& navigator) : navigator_(navigator) {}

    /// Shops in the newest town, and puts everything on. The weapons are trained to `weaponLevel`.
    void prepare(int weaponLevel);

private:
    void spendGems();
    void shopAt(Shop shop);
    void equipWeapons(int weaponLevel);
    void equipArmour();
    void chooseBuddy();

    Navigator& navigator_;
    std::size_t gemWishesMet_ = 0;
};

}  // namespace bot

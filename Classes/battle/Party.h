#pragma once

#include <memory>
#include <vector>

#include "Classes/data/Records.h"
#include "Classes/rules/Mastery.h"
#include "Classes/rules/Perks.h"

namespace battle {

/// A buddy's row, with the weapon that it throws if it is an attacker.
struct BuddyRecord {
    Item item;
    Item subItem;
    /// How much it heals, or how hard it throws.
    int power = 0;
};

/// Looks up the buddy's weapon. `fierce` is the Beastmaster's perk.
BuddyRecord armBuddy(Item item, int affection, bool fierce);

/// The records of the hero's side, loaded for one battle.
class Party {
public:
    /// Puts the equipment on the shared character record and fills its HP and BP.
    Party();

    /// The owned weapon at its present level, as it is thrown.
    std::shared_ptr<Item> getItem(const Motimono& owned) const;

    /// Adds experience. True after a level-up, which raises the stats and refills HP and BP.
    bool gainExp(int exp);
    /// Takes back all the experience of this battle.
    void forfeitExp();

    /// Leaves the shared character record as the other scenes expect it.
    void takeOffEquipment() const;

    rules::Standing mastery() const { return {chara->level, chara->exp}; }
    rules::Standing affection() const { return {otomoMotimono->level, otomoMotimono->exp}; }

    // Shared with the other scenes.
    const std::shared_ptr<Info> info;
    const std::shared_ptr<Player> player;
    const std::shared_ptr<Soubi> soubi;

    /// The stored row of the character being played.
    const std::shared_ptr<Player> chara;
    /// Its id is 0 when no buddy is equipped.
    const std::shared_ptr<Motimono> otomoMotimono;
    /// The weapons and consumables carried, in button order.
    std::vector<std::shared_ptr<Motimono>> bukiMotimonos;
    rules::Perks perks;

private:
    /// Applies the armour and accessories: their stats and their perks.
    void setPlayerStatus();
    /// Grants the characters' perks.
    void setPlayerLevel();
    /// Recomputes the stats for a new level.
    void setPlayerLevelup();
    /// Also fills HP and BP.
    void putOnEquipment();
    void loadCarriedItems();

    rules::Roster roster_;
    rules::Equipment bouguItems_;
    std::vector<std::shared_ptr<Exp>> expList_;
    /// The hero's stats without equipment.
    rules::Stats basePlayer_;
    rules::Standing standingAtStart_{info->level, info->exp};
};

}  // namespace battle

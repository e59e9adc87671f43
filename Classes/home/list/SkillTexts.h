#pragma once

#include <string>

struct Item;

/// A skill's description, or the note that says at which level it comes.
struct SkillText {
    std::string text;
    bool unlocked = false;
};

/// The skill that a weapon gains at level 5. Magic has none, and the finest weapons have a mystery skill there.
SkillText getOugiMei(const Item& item, int level);

/// The skill that a weapon or magic gains at level 9.
SkillText getHigiMei(const Item& item, int level);

#pragma once

#include <string>

struct Item;

/// A skill's description, or the note that says at which level it comes.
struct SkillText {
    std::string text;
    bool unlocked = false;
};

/// The skill that a weapon gains at level 5. Magic has none.
SkillText getOugiMei(const Item& item, int level);

/// The skill that a weapon or magic gains at level 9.
SkillText getHigiMei(const Item& item, int level);

enum class SkillSlot { First = 1, Second };

/// For the finest weapons, which have two mystery skills: the first comes at level 5, and the second at level 9.
SkillText getHigiMei(const Item& item, int level, SkillSlot slot);

#pragma once

#include <optional>
#include <string_view>

#include "Classes/data/Records.h"
#include "Classes/rules/Dice.h"

namespace rules {

struct Perks;

enum class Skill {
    None,
    DoubleThrow,
    TripleThrow,
    InterceptingBlade,
    SingleStrikeBlade,
    PoisonArrow,
    ThunderArrow,
    Barrage,
    MultiShot,
    DrainSword,
    HighDrain,
    DoubleStar,
    TripleStar,
    ChargeSpear,
    BloodySpear,
    SparkLance,
    FlareLance,
    VacuumSlash,
    DimensionSlash,
    HighSpeedThrow,
    MeteorThrow,
    StrongAttack,
    SingleStrikeDestruction,
    GravityAttack,
    SuperGravityAttack,
    ContinuousChant,
};

enum class SkillTier { Secret, Mystery };

/// Each kind of throwing weapon comes in two lines with a pair of skills each. Magic has only line A.
enum class SkillVariant { A, B };

constexpr int secretSkillLevel = 5;
constexpr int mysterySkillLevel = 9;

struct SkillInfo {
    Skill skill = Skill::None;
    ItemKind kind{};
    SkillVariant variant = SkillVariant::A;
    SkillTier tier = SkillTier::Secret;
    /// As the battle's name plate announces it.
    std::string_view name;
    /// The chance per throw before any perk, 0 to 1.
    float chance = 0;
    /// The particle system that follows the weapon; empty for none.
    std::string_view trail;
    int hits = 1;
    /// Set when the skill overrides the weapon's own trajectory.
    std::optional<Trajectory> lane;
};

const SkillInfo& skillInfo(Skill skill);

/// `Skill::None` where the kind has no such skill.
Skill skillOf(ItemKind kind, SkillVariant variant, SkillTier tier);

SkillVariant skillVariant(const Item& item);

/// The finest weapon of each kind has no secret skill, but line A's mystery skill from level 5 and B's from level 9.
bool hasTwoMysterySkills(const Item& item);

/// The factor on the skill chances of the hero's side. `forced` is the throw that has just unlocked a skill.
float heroSkillRate(ItemKind kind, const Perks& perks, bool inPinch, bool forced);
float monsterSkillRate(int bossGrade);

/// Decides which skill, if any, one throw of `item` fires.
Skill chooseSkill(const Item& item, int level, float rate, const Dice& dice);

}  // namespace rules

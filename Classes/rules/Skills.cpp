/*
 * Decides whether a throw becomes a special skill. The table holds one row per skill, found either
 * by its id or by weapon kind, variant and tier. A caller first gets a rate from the hero's perks
 * or the monster's boss grade, and `chooseSkill` multiplies the table's chance by it and draws,
 * trying the stronger tier before the weaker.
 */
#include "Classes/rules/Skills.h"

#include <algorithm>

#include "Classes/rules/Perks.h"
#include "Classes/rules/WeaponLevels.h"

namespace rules {
namespace {

using enum SkillVariant;
using enum SkillTier;

// clang-format off
constexpr SkillInfo skills[]{
    {},
    {Skill::DoubleThrow,             ItemKind::Tanken, A, Secret,  "Double-Throw",              0.2f,  "tankenA1", 2},
    {Skill::TripleThrow,             ItemKind::Tanken, A, Mystery, "Triple-Throw",              0.1f,  "tankenA2", 3},
    {Skill::InterceptingBlade,       ItemKind::Tanken, B, Secret,  "Intercepting Blade",        0.24f, "tankenB1"},
    {Skill::SingleStrikeBlade,       ItemKind::Tanken, B, Mystery, "Single-Strike Blade",       0.08f, "tankenB2"},
    {Skill::PoisonArrow,             ItemKind::Ya,     A, Secret,  "Poison Arrow",              0.2f,  "yaA1"},
    {Skill::ThunderArrow,            ItemKind::Ya,     A, Mystery, "Thunder Arrow",             0.1f,  "yaA2"},
    {Skill::Barrage,                 ItemKind::Ya,     B, Secret,  "Barrage",                   0.2f,  "yaB1", 3},
    {Skill::MultiShot,               ItemKind::Ya,     B, Mystery, "Multi Shot",                0.1f,  "yaB2", 5},
    {Skill::DrainSword,              ItemKind::Ken,    A, Secret,  "Drain Sword",               0.2f,  "kenA1"},
    {Skill::HighDrain,               ItemKind::Ken,    A, Mystery, "High Drain",                0.1f,  "kenA2"},
    {Skill::DoubleStar,              ItemKind::Ken,    B, Secret,  "Double Star",               0.2f,  "kenB1", 2,
     Trajectory::Star},
    {Skill::TripleStar,              ItemKind::Ken,    B, Mystery, "Tripl Star",                0.1f,  "kenB2", 3,
     Trajectory::Star},
    {Skill::ChargeSpear,             ItemKind::Yari,   A, Secret,  "Charge Spear",              0.2f,  "yariA1"},
    {Skill::BloodySpear,             ItemKind::Yari,   A, Mystery, "Bloody Spear",              0.1f,  "yariA2"},
    {Skill::SparkLance,              ItemKind::Yari,   B, Secret,  "Spark Lance",               0.2f,  "yariB1"},
    {Skill::FlareLance,              ItemKind::Yari,   B, Mystery, "Flare Lance",               0.1f,  "yariB2"},
    {Skill::VacuumSlash,             ItemKind::Ono,    A, Secret,  "Vacuum Slash",              0.2f,  "onoA1"},
    {Skill::DimensionSlash,          ItemKind::Ono,    A, Mystery, "Dimension Slash",           0.1f,  "onoA2"},
    {Skill::HighSpeedThrow,          ItemKind::Ono,    B, Secret,  "High-Speed Throw",          0.2f,  "onoB1", 1,
     Trajectory::Straight},
    {Skill::MeteorThrow,             ItemKind::Ono,    B, Mystery, "Meteor Throw",              0.1f,  "onoB2", 1,
     Trajectory::Meteor},
    {Skill::StrongAttack,            ItemKind::Tsuti,  A, Secret,  "Strong Attack",             0.2f,  "tsutiA1"},
    {Skill::SingleStrikeDestruction, ItemKind::Tsuti,  A, Mystery, "Single-Strike Destruction", 0.08f, "tsutiA2"},
    {Skill::GravityAttack,           ItemKind::Tsuti,  B, Secret,  "Gravity Attack",            0.2f,  "tsutiB1"},
    {Skill::SuperGravityAttack,      ItemKind::Tsuti,  B, Mystery, "Super Gravity Attack",      0.1f,  "tsutiB2"},
    {Skill::ContinuousChant,         ItemKind::Mahou,  A, Mystery, "Continuous Chant",          0.1f,  "", 2},
};
// clang-format on

constexpr int finestWeaponNum = 20;
// Replaces the chances in the table for weapons that have two mystery skills.
constexpr float finestWeaponChance = 0.12f;

// From the mystery level on, variant B gets a draw of its own and variant A is then tested with
// `firstDraw`. At rate 1 that is 12 percent for B and about 0.88 * 12 = 10.6 percent for A.
// Between the secret and mystery levels only A is possible.
Skill chooseFinestWeaponSkill(ItemKind kind, int level, float rate, float firstDraw, const Dice& dice) {
    const float chance = finestWeaponChance * rate;
    if (level >= mysterySkillLevel && dice() < chance) return skillOf(kind, B, Mystery);
    // The secret level is enough for a mystery skill here, unlike in `chooseSkill`.
    if (level >= secretSkillLevel && firstDraw < chance) return skillOf(kind, A, Mystery);
    return Skill::None;
}

}  // namespace

// The result of the search is dereferenced without a check, so every `Skill` passed in needs a row
// in the table.
const SkillInfo& skillInfo(Skill skill) {
    return *std::find_if(std::begin(skills), std::end(skills), [&](const auto& row) { return row.skill == skill; });
}

// A combination without a row gives `Skill::None`, as for the secret tier of `Mahou`, which has
// only a mystery skill.
Skill skillOf(ItemKind kind, SkillVariant variant, SkillTier tier) {
    for (const SkillInfo& row : skills) {
        if (row.kind == kind && row.variant == variant && row.tier == tier) return row.skill;
    }
    return Skill::None;
}

// Odd numbers use variant A and even ones B. `Mahou` is always A, because the table has no B row
// for it.
SkillVariant skillVariant(const Item& item) {
    return item.kind == ItemKind::Mahou || item.num % 2 == 1 ? A : B;
}

bool hasTwoMysterySkills(const Item& item) {
    return isThrowingWeapon(item.kind) && item.num == finestWeaponNum;
}

// Bonuses add up instead of multiplying: `skillPerk`, a favoured kind and `skillUpFlg` give 1.2 +
// 0.2 + 0.3 = 1.7.
float heroSkillRate(ItemKind kind, const Perks& perks, bool inPinch, bool forced) {
    float rate = perks.skillPerk ? 1.2f : 1.0f;
    if (perks.favours(kind)) rate += 0.2f;
    if (perks.mahouSkillPerk && kind == ItemKind::Mahou) rate += 0.4f;
    if (perks.skillUpFlg) rate += 0.3f;
    if (perks.pinchSkillPerk && inPinch) rate += 0.3f;
    // Lifts a chance of 0.1 to at least 1.1, above the highest draw of 0.99. A chance of 0.08
    // reaches only 0.88 and can still miss, but the secret skill tried next then hits.
    if (forced) rate += 10;
    return rate;
}

// Grades 1 to 5 give 1.2 to 1.6. Grade 0, negative grades and those beyond the table fall back to
// 1.
float monsterSkillRate(int bossGrade) {
    constexpr float rates[]{1.0f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f};
    return bossGrade > 0 && bossGrade < std::ssize(rates) ? rates[bossGrade] : rates[0];
}

Skill chooseSkill(const Item& item, int level, float rate, const Dice& dice) {
    // Drawn before any test, so one draw is used even when the weapon has no skill to offer.
    const float firstDraw = dice();
    if (hasTwoMysterySkills(item)) return chooseFinestWeaponSkill(item.kind, level, rate, firstDraw, dice);
    // The finest weapon of the remaining kinds has no skill at all, though its even number would
    // otherwise give it variant B.
    if (item.num == finestWeaponNum) return Skill::None;

    const Skill mystery = skillOf(item.kind, skillVariant(item), Mystery);
    // The level is tested first, so below the mystery level `firstDraw` goes unused and only the
    // secret skill is tried.
    if (level >= mysterySkillLevel && firstDraw < skillInfo(mystery).chance * rate) return mystery;
    const Skill secret = skillOf(item.kind, skillVariant(item), Secret);
    // A fresh draw keeps the two tiers independent. With chances of 0.1 and 0.2 at rate 1, the
    // mystery skill comes in 10 percent of throws and the secret one in 0.9 * 20 = 18 percent.
    if (secret != Skill::None && level >= secretSkillLevel && dice() < skillInfo(secret).chance * rate) return secret;
    return Skill::None;
}

}  // namespace rules

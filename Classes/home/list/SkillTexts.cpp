/*
 * Composes the skill lines for an item at a given level. The public functions pick a skill by
 * kind, variant and tier and pass it with its unlock level to skillText, which returns either the
 * full description or a note of when it unlocks. The figures come from the rules, while the
 * wording of the effects comes from the table here, so a change to a skill may need both.
 */
#include "Classes/home/list/SkillTexts.h"

#include <algorithm>
#include <cmath>

#include "Classes/common/Utility.h"
#include "Classes/rules/Skills.h"

using rules::Skill;
using rules::SkillTier;
using rules::SkillVariant;

namespace {

// The wording for one skill. An empty factor is left out of the text along with its comma.
struct Description {
    Skill skill;
    const char* factor;
    const char* effect;
};

// clang-format off
constexpr Description descriptions[]{
    {Skill::DoubleThrow,             "",                         "Throws twice in succession"},
    {Skill::TripleThrow,             "",                         "Throws three times in succession"},
    {Skill::InterceptingBlade,       "",                         "Major damage when durability drops"},
    {Skill::SingleStrikeBlade,       "Attack × 1.5",             "Defeats in one strike, except bosses"},
    {Skill::PoisonArrow,             "Attack × 1.5",             "Inflicts Poison on the enemy"},
    {Skill::ThunderArrow,            "Attack × 2",               "Inflicts Paralysis on the enemy"},
    {Skill::Barrage,                 "Attack/Durability × 0.65", "Throws 3 on random trajectories"},
    {Skill::MultiShot,               "Attack/Durability × 0.65", "Throws 5 on random trajectories"},
    {Skill::DrainSword,              "",                         "Restores HP by the damage dealt"},
    {Skill::HighDrain,               "",                         "Restores HP by twice the damage"},
    {Skill::DoubleStar,              "",                         "Throws on two trajectories"},
    {Skill::TripleStar,              "",                         "Throws on three trajectories"},
    {Skill::ChargeSpear,             "",                         "Restores BP by the damage dealt"},
    {Skill::BloodySpear,             "Attack × 1.5",             "Restores HP and BP by the damage"},
    {Skill::SparkLance,              "Attack × 2.5",             "Durability -1"},
    {Skill::FlareLance,              "Attack × 4",               "Durability -2"},
    {Skill::VacuumSlash,             "Attack × 1.5",             "Durability × 1.5"},
    {Skill::DimensionSlash,          "Attack × 2",               "Durability × 2"},
    {Skill::HighSpeedThrow,          "Attack × 1.5",             "Flies a straight trajectory"},
    {Skill::MeteorThrow,             "Attack × 3",               "Thrown up into the sky"},
    {Skill::StrongAttack,            "Attack × 2",               ""},
    {Skill::SingleStrikeDestruction, "Attack × 3",               ""},
    {Skill::GravityAttack,           "Attack × 1.5",             "Inflicts Sluggish on the enemy"},
    {Skill::SuperGravityAttack,      "Attack × 2",               "Inflicts Sluggish on the enemy"},
    {Skill::ContinuousChant,         "",                         "Chants twice in succession"},
};
// clang-format on

constexpr EnumTable<ItemKind, const char*, 7> weaponTypes{"",      "Short Sword", "Arrow", "Long Sword",
                                                          "Spear", "Ax",          "Hammer"};

// Magic has no A or B line, so the variant is named for weapons alone.
std::string typeName(const rules::SkillInfo& skill) {
    if (skill.kind == ItemKind::Mahou) return "Magic";
    return std::string(weaponTypes[skill.kind]) + (skill.variant == SkillVariant::A ? " A" : " B");
}

std::string nameOf(const rules::SkillInfo& skill) {
    // The battle's name plate spells this one its own way.
    return skill.skill == Skill::TripleStar ? "Triple Star" : std::string(skill.name);
}

std::string describe(const rules::SkillInfo& skill) {
    // The search result is dereferenced directly, so each skill that can reach this point needs a
    // row in descriptions.
    const Description& description = *std::find_if(std::begin(descriptions), std::end(descriptions),
                                                   [&](const Description& row) { return row.skill == skill.skill; });
    // The chance is a fraction, so 0.25 reads "Activation 25%". Rounding to the nearest whole
    // matters because a product a hair under a whole number would lose one if it were cut off.
    std::string text = nameOf(skill) + "\nActivation " + longToString(std::lround(skill.chance * 100)) + "%";
    if (*description.factor) text += std::string(", ") + description.factor;
    // The line break is added even when the effect is empty, as for StrongAttack, so the text has
    // three lines either way.
    return text + "\n" + description.effect;
}

// The result depends on level against unlockLevel, and reaching it exactly is enough: with an
// unlock level of 5, level 4 gives the note and level 5 the description.
SkillText skillText(Skill id, int unlockLevel, int level) {
    // An item with no skill of this tier gives empty text that counts as locked.
    if (id == Skill::None) return {};
    const rules::SkillInfo& skill = rules::skillInfo(id);
    const std::string heading = skill.tier == SkillTier::Secret ? "Secret Skill: " : "Mystery Skill: ";
    if (level >= unlockLevel) return {heading + describe(skill), true};
    // Only the text is set here, so unlocked keeps its default of false. The 21 spaces push the
    // type to the right on the second line.
    return {heading + "Unlocked at Lv" + intToString(unlockLevel) + "\n" + std::string(21, ' ') +
            "(Type: " + typeName(skill) + ")"};
}

}  // namespace

// The variant is worked out from the item itself, as in the two-argument getHigiMei; the two
// differ in tier and unlock level.
SkillText getOugiMei(const Item& item, int level) {
    const Skill skill = rules::skillOf(item.kind, rules::skillVariant(item), SkillTier::Secret);
    return skillText(skill, rules::secretSkillLevel, level);
}

SkillText getHigiMei(const Item& item, int level) {
    const Skill skill = rules::skillOf(item.kind, rules::skillVariant(item), SkillTier::Mystery);
    return skillText(skill, rules::mysterySkillLevel, level);
}

// The slot decides the variant here, A for the first and B for the second, and the item's own
// variant is not consulted. Both skills are of the mystery tier and carry that heading, although
// the first unlocks at the level used elsewhere for secret skills.
SkillText getHigiMei(const Item& item, int level, SkillSlot slot) {
    const bool first = slot == SkillSlot::First;
    const Skill skill = rules::skillOf(item.kind, first ? SkillVariant::A : SkillVariant::B, SkillTier::Mystery);
    return skillText(skill, first ? rules::secretSkillLevel : rules::mysterySkillLevel, level);
}

#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

/// The number that stands for `value` in the save and in node tags.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

/// An array indexed by an enumeration.
template <class Enum, class Value, std::size_t count>
struct EnumTable {
    std::array<Value, count> values;

    constexpr const Value& operator[](Enum key) const { return values.at(static_cast<std::size_t>(key)); }
};

// The value sets of the save's columns. The numbers are stored, so they never change.

enum class ItemKind {
    Tanken = 1,  ///< knife
    Ya,          ///< arrow
    Ken,         ///< sword
    Yari,        ///< spear
    Ono,         ///< axe
    Tsuti,       ///< hammer
    Mahou,       ///< magic
    Item,        ///< consumable
    Karada,      ///< body armour
    Akuse,       ///< accessory
    Enemy,       ///< a weapon that only monsters throw
    Otomo,       ///< buddy
};

/// A weapon's element. From `Poison` on, a hit can inflict the status condition of the same name.
enum class Zokusei { Normal = 1, Magic = 2, Poison = 11, Paralysis, SkillSeal, Sluggish };

enum class Trajectory { Straight = 1, Arc, HighArc, Meteor, Star };

enum class OtomoAction { HealHp = 1, HealBp, Attack };

enum class StatIndex { Hp = 1, Bp, Tikara, Shubi, Hayasa, Un };

enum class StageRank { Rank1 = 1, Rank2, Rank3, Rank4 };

/// Where an item stands in the catalogue.
enum class GetState { Unlisted = -1, NotGot, Got };

enum class EventState {
    NewGame = -1,  ///< only event 1, until the first battle starts
    NotReached,
    Pending,  ///< the home scene plays it next
    Seen,
};

enum class HelpState { NotShown, Shown };

enum class ShareState { NotRewarded = 0, Rewarded = 2 };

enum class OnOff { Off, On };

/// The `Mon::num` of the bonus boxes.
enum class SpecialMonNum { XpBox = 91, GoldBox, GemBox, TreasureBox = 99 };

enum class CharacterId {
    Lord = 1,
    Maiden,
    Swordsman,
    Hunter,
    Mercenary,
    Summoner,
    Beastmaster,
    Emperor,
    Maid,
    Witch,
    Chloe
};

/// The arenas (Togijo) and the two story battles against the witch (Majo). They take the place of a stage number.
enum class TogijoMode { Togijo = 1, Togijo2, Majo1, Majo2, Togijo3 };

/// The lord's own town, the Empire's and Heaven's. Each has its shops and its arena.
enum class Town { Town1, Town2, Town3 };

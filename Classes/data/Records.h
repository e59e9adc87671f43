#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/common/Enums.h"

// One record for each table of the save, with the fields in column order. A new record is all zeros, and so is the
// one that a lookup returns when no row matches.

/// Progress, settings and story flags.
struct Info {
    std::int64_t gold = 0;
    int juel = 0;  ///< gems
    int juelGet = 0;
    int stage = 0;  ///< the furthest stage unlocked
    int level = 0;
    int exp = 0;          ///< gathered since the last level-up
    int playerCount = 0;  ///< characters unlocked; never written back
    CharacterId playerId{};
    CharacterId playerId2{};  ///< shown on the character page; never written back
    int bukiSu = 0;           ///< usable weapon slots
    int bouguSu = 0;          ///< usable armour slots
    int kodoP = 0;            ///< stamina
    int kodoPMax = 0;         ///< the stamina maximum before level and bonuses
    std::string timestamp;    ///< time of the last stamina step
    std::string loginTimestamp;
    int togijoClearSu = 0;      ///< best result in the first arena
    int togijoClearSu2 = 0;     ///< best result in the second arena
    int lastTogijoClearSu = 0;  ///< opponents beaten in the arena battle just ended; not saved
    ShareState twitterFlg{};
    ShareState lineFlg{};
    int usagiFlg = 0;
    OnOff musicFlg{};
    OnOff soundFlg{};
    int musicVol = 0;  ///< 0 to 10
    int soundVol = 0;  ///< 0 to 10
    OnOff lowFlg{};    ///< reduced effects in battle
    HelpState help1Flg{};
    HelpState help2Flg{};
    HelpState help3Flg{};
    HelpState help4Flg{};
    HelpState help5Flg{};
    HelpState help6Flg{};
    HelpState help7Flg{};
    HelpState help8Flg{};
    HelpState help9Flg{};
    int help10Flg = 0;  ///< not a help page: the best result in the third arena
    int help11Flg = 0;  ///< not a help page: 1 while a request for a store review is due
    HelpState help12Flg{};
    HelpState help13Flg{};
    HelpState help14Flg{};
    HelpState help15Flg{};
    EventState event1Flg{};
    EventState event2Flg{};
    EventState event3Flg{};
    EventState event4Flg{};
    EventState event5Flg{};
    EventState event6Flg{};
    EventState event7Flg{};
    EventState event8Flg{};
    EventState event9Flg{};
    EventState event10Flg{};
    EventState event11Flg{};
    EventState event12Flg{};
    EventState event13Flg{};
    EventState event14Flg{};
    EventState event15Flg{};

    /// The flag of story event 1 to 15.
    EventState& eventFlg(int number);
    EventState eventFlg(int number) const;

    bool operator==(const Info&) const = default;
};

/// Gems waiting to be credited.
struct Juel {
    int juelGet = 0;
};

/// A playable character. As stored, the six stats are growth ratings, from which the scenes derive the real ones.
struct Player {
    CharacterId id{};
    std::string name;
    int hp = 0;
    int nowHp = 0;  ///< in battle; not saved
    int bp = 0;
    float nowBp = 0;  ///< in battle; not saved
    int tikara = 0;   ///< power
    int shubi = 0;    ///< defence
    int hayasa = 0;   ///< speed
    int un = 0;       ///< luck
    int level = 0;    ///< mastery, 1 to 5
    int exp = 0;      ///< mastery points
    std::string lv1;  ///< describes the perk of mastery 1
    StatIndex lv2{};  ///< the rating that mastery 2 raises
    std::string lv3;  ///< describes the perk of mastery 3
    StatIndex lv4{};  ///< the rating that mastery 4 raises
};

/// The experience that it takes to reach `level` from the one below.
struct Exp {
    int level = 0;
    int exp = 0;
};

/// Anything that can be owned, thrown, worn or bought.
struct Item {
    int id = 0;
    int no = 0;  ///< catalogue number
    GetState getFlg{};
    int miseFlg = 0;  ///< 1 if shops may offer it; for a buddy, 1 until it has been won
    int stage = 0;    ///< the stage from which it is offered
    int gold = 0;
    int juel = 0;  ///< price in gems; 0 for what gold buys
    ItemKind kind{};
    int num = 0;  ///< number within the kind
    std::string name;
    std::string info;
    int pattern = 0;    ///< see `trajectory` and `otomoAction`
    int kougeki = 0;    ///< attack power, or the size of the item's effect
    int taikyu = 0;     ///< durability; a buddy's weapon id; a special armour's bonus in percent
    int nowTaikyu = 0;  ///< of a copy in flight; not saved
    int bp = 0;         ///< cost of a throw; for magic, in percent of the thrower's maximum
    int gejiSpeed = 0;  ///< how fast the charge gauge fills
    int speed = 0;      ///< of flight
    Zokusei zokusei{};
    int interceptFlg = 0;  ///< 1 on a copy thrown with "Intercepting Blade"; not saved

    Trajectory trajectory() const { return static_cast<Trajectory>(pattern); }
    OtomoAction otomoAction() const { return static_cast<OtomoAction>(pattern); }
};

/// One owned copy of an item.
struct Motimono {
    int id = 0;
    int itemId = 0;
    int level = 0;                   ///< a weapon's level, a consumable's count, a buddy's bond
    int exp = 0;                     ///< uses or bond points toward the next level
    std::shared_ptr<Item> item;      ///< in battle, `baseItem` with the level applied; not saved
    std::shared_ptr<Item> baseItem;  ///< in battle, the item as stored; not saved
};

/// What is equipped: a `Motimono::id` for each slot, or 0.
struct Soubi {
    static constexpr int slotCount = 5;

    int buki1MotimonoId = 0;
    int buki2MotimonoId = 0;
    int buki3MotimonoId = 0;
    int buki4MotimonoId = 0;
    int buki5MotimonoId = 0;
    int bougu1MotimonoId = 0;
    int bougu2MotimonoId = 0;
    int bougu3MotimonoId = 0;
    int bougu4MotimonoId = 0;
    int bougu5MotimonoId = 0;
    int otomoMotimonoId = 0;

    /// A weapon slot, counted from 0.
    int& buki(int index);
    int buki(int index) const;

    /// An armour slot, counted from 0.
    int& bougu(int index);
    int bougu(int index) const;

    /// Whether this owned item fills a weapon or armour slot.
    bool isWorn(int motimonoId) const;
};

/// A foe. As stored, the stats are base values, which the battle raises by the enemy level.
struct Mon {
    int stage = 0;  ///< a stage number or a `TogijoMode`
    int num = 0;    ///< place within the stage, or a `SpecialMonNum`
    int boss = 0;   ///< grade 1 to 5; 0 for an ordinary foe
    std::string name;
    int hp = 0;
    int nowHp = 0;  ///< in battle; not saved
    int bp = 0;
    float nowBp = 0;  ///< in battle; not saved
    int tikara = 0;
    int shubi = 0;
    int hayasa = 0;
    int un = 0;
    int exp = 0;
    int gold = 0;
    int itemId = 0;       ///< first possible drop
    int itemEncount = 0;  ///< its weight
    int itemId2 = 0;
    int itemEncount2 = 0;
    int buki1ItemId = 0;
    int buki2ItemId = 0;
    int buki3ItemId = 0;
    int buki4ItemId = 0;
    int buki5ItemId = 0;
    std::vector<std::shared_ptr<Item>> bukiItems;  ///< filled by the battle; not saved

    /// The five weapon ids; 0 stands for none.
    std::array<int, 5> bukiItemIds() const { return {buki1ItemId, buki2ItemId, buki3ItemId, buki4ItemId, buki5ItemId}; }
};

/// One stage at one rank.
struct Stage {
    int id = 0;
    int stage = 0;  ///< 10 x area + position, or an arena's `TogijoMode`
    StageRank rank{};
    int level = 0;  ///< of its foes
    int kyori = 0;  ///< encounters up to the boss
    int kodoP = 0;  ///< stamina cost
    int clearFlg = 0;
};

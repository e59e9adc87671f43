/*
 * Collects the hero's passive bonuses into one `Perks` from worn items, characters and the buddy.
 * Two tables map item numbers and character ids to members of `Perks` through member pointers, so
 * a new bonus of these kinds is mostly a new row. Accessories add to what is already there, while
 * the character and buddy steps assign their flags outright.
 */
#include "Classes/rules/Perks.h"

#include "Classes/rules/Arithmetic.h"

namespace rules {
namespace {

/// The accessories numbered `first` to `last` set `flag` and add their strength to `rate`; either may be null.
struct AccessoryPerk {
    int first;
    int last;
    bool Perks::*flag;
    float Perks::*rate = nullptr;
};

// Numbers may appear in several rows: 55 sets four guards and 83 both drains. Rows with a null
// flag, such as 29 to 31, work through their rate alone.
constexpr AccessoryPerk accessoryPerks[]{
    {25, 25, &Perks::poisonGuardFlg},
    {26, 26, &Perks::paralysisGuardFlg},
    {27, 27, &Perks::skillSealGuardFlg},
    {28, 28, &Perks::sluggishGuardFlg},
    {29, 31, nullptr, &Perks::bpCostCut},
    {32, 34, &Perks::hpDrainFlg, &Perks::hpDrainRate},
    {35, 37, &Perks::bpDrainFlg, &Perks::bpDrainRate},
    {46, 47, &Perks::hpKaihukuFlg, &Perks::hpKaihukuRate},
    {48, 49, &Perks::bpKaihukuFlg, &Perks::bpKaihukuRate},
    {50, 50, &Perks::juelUpFlg},
    {51, 51, &Perks::goldUpFlg},
    {53, 53, &Perks::expUpFlg},
    {54, 54, &Perks::jukurenUpFlg},
    {55, 55, &Perks::poisonGuardFlg},
    {55, 55, &Perks::paralysisGuardFlg},
    {55, 55, &Perks::skillSealGuardFlg},
    {55, 55, &Perks::sluggishGuardFlg},
    {56, 56, &Perks::otomoUpFlg},
    {57, 57, &Perks::expOnlyFlg},
    {58, 58, &Perks::goldOnlyFlg},
    {59, 59, &Perks::rareTakaraFlg},
    {60, 60, &Perks::powerDoubleFlg},
    {61, 61, &Perks::skillUpFlg},
    {62, 62, &Perks::mahouGuardFlg},
    {65, 65, &Perks::damageCutFlg, &Perks::damageCutRate},
    {73, 73, &Perks::damageCutFlg, &Perks::damageCutRate},
    {74, 74, nullptr, &Perks::bpCostCut},
    {75, 75, &Perks::mahouDoubleFlg},
    {76, 77, nullptr, &Perks::gejiSpeedUp},
    {81, 81, &Perks::jotaiAttackFlg},
    {82, 82, &Perks::mahouKeepFlg},
    {83, 83, &Perks::hpDrainFlg, &Perks::hpDrainRate},
    {83, 83, &Perks::bpDrainFlg, &Perks::bpDrainRate},
};

struct CharacterPerks {
    CharacterId id;
    bool Perks::*first;
    bool Perks::*second;
};

// Each perk belongs to one character only. `addCharacterPerks` assigns the second perk instead of
// merging it, so if two characters shared one, the later could switch off what the earlier had
// granted.
constexpr CharacterPerks characterPerks[]{
    {CharacterId::Lord, &Perks::goldPerk, &Perks::skillPerk},
    {CharacterId::Maiden, &Perks::expPerk, &Perks::survivePerk},
    {CharacterId::Swordsman, &Perks::kenPerk, &Perks::bpRecoverPerk},
    {CharacterId::Hunter, &Perks::yaPerk, &Perks::pinchBpPerk},
    {CharacterId::Mercenary, &Perks::yariPerk, &Perks::hpRecoverPerk},
    {CharacterId::Summoner, &Perks::mahouPerk, &Perks::mahouGuardPerk},
    {CharacterId::Beastmaster, &Perks::onoPerk, &Perks::otomoPerk},
    {CharacterId::Emperor, &Perks::tsutiPerk, &Perks::pinchSkillPerk},
    {CharacterId::Maid, &Perks::tankenPerk, &Perks::rareTakaraPerk},
    {CharacterId::Witch, &Perks::juelPerk, &Perks::mahouSkillPerk},
    {CharacterId::Chloe, &Perks::takaraPerk, &Perks::gejiPerk},
};

constexpr int magicRobeNum = 12;
constexpr int treasureBuddyNum = 22;
constexpr int goldBuddyNum = 23;
constexpr int secondPerkLevel = 3;

void addAccessoryPerks(Perks& perks, const Item& accessory) {
    for (const AccessoryPerk& row : accessoryPerks) {
        // Skips the row but keeps searching, because one accessory can match more than one row.
        if (accessory.num < row.first || accessory.num > row.last) continue;
        if (row.flag) perks.*row.flag = true;
        // The item's `kougeki` serves as the strength in percent. Two accessories of 5 and 10 on
        // the same rate give 15.
        if (row.rate) perks.*row.rate += real(accessory.kougeki);
    }
}

}  // namespace

// Kinds that no character specialises in give false.
bool Perks::favours(ItemKind kind) const {
    switch (kind) {
        case ItemKind::Tanken: return tankenPerk;
        case ItemKind::Ya: return yaPerk;
        case ItemKind::Ken: return kenPerk;
        case ItemKind::Yari: return yariPerk;
        case ItemKind::Ono: return onoPerk;
        case ItemKind::Tsuti: return tsutiPerk;
        case ItemKind::Mahou: return mahouPerk;
        default: return false;
    }
}

void addEquipmentPerks(Perks& perks, const Equipment& worn) {
    for (const auto& item : worn) {
        // Anything that isn't body armour is matched by number alone, so a weapon in `worn` would
        // be taken for the accessory with the same number.
        if (item->kind != ItemKind::Karada) {
            addAccessoryPerks(perks, *item);
        } else if (item->num == magicRobeNum) {
            perks.mahouUpFlg = true;
        }
    }
}

// Levels are read from the roster and not from `chara`, which only supplies the id. A played
// character who is absent from the roster therefore grants nothing.
void addCharacterPerks(Perks& perks, const Player& chara, const Roster& roster) {
    for (const auto& row : roster) {
        // Others count only once mastered; the played character passes at any level.
        if (row->id != chara.id && row->level < masteredLevel) continue;
        for (const CharacterPerks& granted : characterPerks) {
            if (granted.id != row->id) continue;
            perks.*granted.first = true;
            perks.*granted.second = row->level >= secondPerkLevel;
        }
    }
}

// Both flags are overwritten, so a later call with another buddy replaces the earlier bonus.
void addBuddyPerks(Perks& perks, const Item& buddy) {
    perks.otomoTakaraFlg = buddy.num == treasureBuddyNum;
    perks.otomoGoldFlg = buddy.num == goldBuddyNum;
}

// The bound is inclusive: 30 of 100 HP is a pinch, 31 is not. `hp` must be above zero for the
// ratio to mean anything.
bool inPinch(int nowHp, int hp) {
    return real(nowHp) / real(hp) <= 0.3f;
}

}  // namespace rules

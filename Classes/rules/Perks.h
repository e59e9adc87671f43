#pragma once

#include "Classes/rules/Stats.h"

namespace rules {

/// The hero's passive bonuses for one battle.
struct Perks {
    // From armour and accessories. Rates are percentages and add up over the items worn.
    float gejiSpeedUp = 0;
    float hpKaihukuRate = 0;
    float bpKaihukuRate = 0;
    float hpDrainRate = 0;
    float bpDrainRate = 0;
    float bpCostCut = 0;
    float damageCutRate = 0;
    bool hpDrainFlg = false;
    bool bpDrainFlg = false;
    bool hpKaihukuFlg = false;
    bool bpKaihukuFlg = false;
    bool damageCutFlg = false;
    bool juelUpFlg = false;
    bool goldUpFlg = false;
    bool expUpFlg = false;
    bool jukurenUpFlg = false;
    bool mahouUpFlg = false;
    bool mahouDoubleFlg = false;
    bool jotaiAttackFlg = false;
    bool mahouKeepFlg = false;
    bool expOnlyFlg = false;
    bool goldOnlyFlg = false;
    bool rareTakaraFlg = false;
    bool powerDoubleFlg = false;
    bool skillUpFlg = false;
    bool poisonGuardFlg = false;
    bool paralysisGuardFlg = false;
    bool skillSealGuardFlg = false;
    bool sluggishGuardFlg = false;
    bool otomoUpFlg = false;
    bool mahouGuardFlg = false;

    // From the buddy.
    bool otomoTakaraFlg = false;
    bool otomoGoldFlg = false;

    // From the characters.
    bool expPerk = false;
    bool goldPerk = false;
    bool tankenPerk = false;
    bool kenPerk = false;
    bool onoPerk = false;
    bool yaPerk = false;
    bool yariPerk = false;
    bool tsutiPerk = false;
    bool mahouPerk = false;
    bool juelPerk = false;
    bool takaraPerk = false;
    bool otomoPerk = false;
    bool bpRecoverPerk = false;
    bool hpRecoverPerk = false;
    bool skillPerk = false;
    bool mahouSkillPerk = false;
    bool mahouGuardPerk = false;
    bool rareTakaraPerk = false;
    bool pinchBpPerk = false;
    bool pinchSkillPerk = false;
    /// Spent by the first lethal hit.
    bool survivePerk = false;
    bool gejiPerk = false;

    /// Whether a character's perk favours weapons of this kind.
    bool favours(ItemKind kind) const;
};

void addEquipmentPerks(Perks& perks, const Equipment& worn);

/// The played character gives its first perk, and from mastery 3 its second; a mastered one gives both to everybody.
void addCharacterPerks(Perks& perks, const Player& chara, const Roster& roster);

void addBuddyPerks(Perks& perks, const Item& buddy);

/// At most three tenths of the HP are left: the weak pose shows and the pinch perks work.
bool inPinch(int nowHp, int hp);

}  // namespace rules

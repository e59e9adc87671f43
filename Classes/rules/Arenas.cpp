/*
 * Keeps the prize list of each town's arena and works out what a winning streak earns. A caller
 * gets the arena and the record for a town, asks newPrizes for the stretch between the old record
 * and the new streak, and passes each of those prizes to applyPrize. The record has to be raised
 * after newPrizes is asked, or the stretch would be empty.
 */
#include "Classes/rules/Arenas.h"

#include <algorithm>

#include "Classes/data/Records.h"
#include "Classes/rules/Unlocks.h"

namespace rules {
namespace {

using Kind = ItemKind;

constexpr ArenaPrize weaponFrame{Kind::Akuse, 63, PrizeEffect::WeaponSlot};
constexpr ArenaPrize armourFrame{Kind::Akuse, 64, PrizeEffect::ArmourSlot};
constexpr ArenaPrize portal{Kind::Akuse, 80, PrizeEffect::Portal};

// The position is the number of wins in a row less one, so the weapon slot here comes with the
// sixth win. Reordering the entries changes what a saved record counts as already earned.
constexpr ArenaPrize town1Prizes[] = {
    {Kind::Ya, 16},    {Kind::Yari, 16},  {Kind::Tsuti, 16}, {Kind::Akuse, 30}, {Kind::Akuse, 65}, weaponFrame,
    {Kind::Akuse, 31}, {Kind::Akuse, 33}, {Kind::Akuse, 36}, armourFrame,       {Kind::Akuse, 39}, {Kind::Akuse, 41},
};
constexpr ArenaPrize town2Prizes[] = {
    {Kind::Akuse, 12}, {Kind::Akuse, 16}, {Kind::Akuse, 20}, weaponFrame,       {Kind::Tanken, 17}, {Kind::Ken, 17},
    {Kind::Ono, 17},   {Kind::Mahou, 4},  {Kind::Ono, 18},   {Kind::Akuse, 61}, {Kind::Akuse, 60},  {Kind::Akuse, 41},
};
constexpr ArenaPrize town3Prizes[] = {
    {Kind::Ya, 19},    {Kind::Yari, 19},  {Kind::Tsuti, 19}, portal,
    {Kind::Akuse, 81}, {Kind::Akuse, 73}, {Kind::Akuse, 74}, {Kind::Akuse, 75},
    {Kind::Akuse, 82}, {Kind::Akuse, 77}, {Kind::Akuse, 79},
};

constexpr EnumTable<Town, Arena, 3> arenas{{{
    {TogijoMode::Togijo, 11, town1Prizes},
    {TogijoMode::Togijo2, 10, town2Prizes},
    {TogijoMode::Togijo3, 10, town3Prizes},
}}};

// Points at the field of Info that holds each town's record. The third town's record lives in
// help10Flg, despite that name.
constexpr EnumTable<Town, int Info::*, 3> records{&Info::togijoClearSu, &Info::togijoClearSu2, &Info::help10Flg};

}  // namespace

const Arena& arenaOf(Town town) {
    return arenas[town];
}

// Returns a reference into `info`, so assigning to the result changes the record itself.
int& arenaRecord(Info& info, Town town) {
    return info.*records[town];
}

// With a record of 3 and 5 wins this gives the entries at 3 and 4, the fourth and fifth prizes. A
// streak no longer than the record gives an empty span, and wins beyond the end of the list add
// nothing.
std::span<const ArenaPrize> newPrizes(const Arena& arena, int record, int wins) {
    const int count = static_cast<int>(arena.prizes.size());
    // Clamped first because the next line uses it as a lower bound, which must not exceed `count`.
    const int first = std::clamp(record, 0, count);
    return arena.prizes.subspan(first, std::clamp(wins, first, count) - first);
}

// The slot prizes return false, so the caller must not hand out their item as well. The portal
// changes the progress and still falls through to true.
bool applyPrize(Info& info, const ArenaPrize& prize) {
    switch (prize.effect) {
        case PrizeEffect::WeaponSlot: ++info.bukiSu; return false;
        case PrizeEffect::ArmourSlot: ++info.bouguSu; return false;
        case PrizeEffect::Portal:
            info.event12Flg = EventState::Pending;
            openStage(info, otherWorldStage);
            break;
        case PrizeEffect::None: break;
    }
    return true;
}

}  // namespace rules

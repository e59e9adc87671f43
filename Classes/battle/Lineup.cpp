#include "Classes/battle/Lineup.h"

#include "Classes/common/Random.h"
#include "Classes/data/BaseData.h"
#include "Classes/data/Daos.h"
#include "Classes/rules/Opponents.h"
#include "Classes/rules/WeaponLevels.h"

namespace battle {
namespace {

constexpr int specialMonBukiId = 137;
/// The share of the final area's battles that its roaming boss stays out of.
constexpr float roamingBossAbsence = 0.66f;

std::string monCondition(const rules::Venue& venue, const Info& info) {
    const std::string listed = "STAGE = " + std::to_string(venue.number()) + " AND NUM < 90";
    if (venue.isFinalArea() && randomHundredths() < roamingBossAbsence) return listed + " AND BOSS != 1";
    // The last champion appears only once the whole final area is cleared.
    if (venue.mode == TogijoMode::Togijo3 && info.event15Flg != EventState::Seen) return listed + " AND NUM <= 10";
    return listed;
}

std::shared_ptr<Item> drawItem(const std::string& condition) {
    const auto items = ItemDao().findByWhere(condition);
    return items.empty() ? nullptr : items[rules::pick(randomHundredths, items.size())];
}

}  // namespace

rules::Venue loadVenue() {
    const BaseData& baseData = *BaseData::shared();
    rules::Venue venue{*StageDao().findByWhereUnique("STAGE = " + std::to_string(baseData.selectedStage) +
                                                     " AND RANK = " + std::to_string(toInt(baseData.selectedRank)))};
    if (baseData.togijoBattle) venue.mode = static_cast<TogijoMode>(baseData.selectedStage);
    return venue;
}

rules::Journey::MonList loadMonList(const rules::Venue& venue, const Info& info) {
    auto monList = MonDao().findByWhere(monCondition(venue, info));
    for (const auto& mon : monList) {
        rules::setMonStatus(*mon, rules::opponentLevel(venue, *mon, info.level));
        for (const int id : mon->bukiItemIds()) {
            if (id == 0) continue;
            const Item weapon = rules::getMonItem(*ItemDao().findById(id), venue.stage.rank, mon->bp);
            mon->bukiItems.push_back(std::make_shared<Item>(weapon));
        }
    }
    return monList;
}

std::shared_ptr<Mon> loadBox(SpecialMonNum box) {
    auto mon = MonDao().findByWhereUnique("NUM = " + std::to_string(toInt(box)));
    if (box != SpecialMonNum::TreasureBox) mon->bukiItems = {ItemDao().findById(specialMonBukiId)};
    return mon;
}

std::optional<BuddyRecord> loadEnemyBuddy(const rules::Venue& venue) {
    const auto item =
        venue.isWitchStage()
            ? ItemDao().findByWhereUnique("KIND = 12 AND NUM = 99")
            : drawItem("STAGE <=" + std::to_string(venue.number()) + " AND KIND = 12 AND JUEL = 0 AND MISE_FLG = 1");
    if (!item) return std::nullopt;
    if (venue.number() == rules::secondWitchStage) item->kougeki *= 2;
    // It has no bond with anyone; its row's GOLD takes the place of the affection level.
    return armBuddy(*item, item->gold, false);
}

std::shared_ptr<Item> drawTreasure(const Stage& stage) {
    // What is filed under the last stage is too fine to come out of a box.
    const int lastStage = stage.stage == finalStage ? 90 : stage.stage;
    return drawItem("STAGE <=" + std::to_string(lastStage) +
                    " AND KIND <= 10 AND JUEL = 0 AND KIND != 7 AND GET_FLG >= 0");
}

}  // namespace battle

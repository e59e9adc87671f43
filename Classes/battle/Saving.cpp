/*
 * Writes a battle's outcome to the records inside saveWhole, so that the steps succeed or fail
 * together. saveResult books the takings in ordinary venues; then, in any venue, it stores what
 * the party carries and checks whether the final area is complete. saveCarriedItems does the
 * middle part alone.
 */
#include "Classes/battle/Saving.h"

#include "Classes/data/BaseData.h"
#include "Classes/data/Daos.h"
#include "Classes/data/Transaction.h"
#include "Classes/rules/Progress.h"

namespace battle {
namespace {

void saveFirstClear(Info& info, Stage& stage) {
    // recordFirstClear may move `info.stage` on, and the selection follows just when it did.
    // `info` itself is written later, by saveResult.
    const int furthest = info.stage;
    rules::recordFirstClear(info, stage);
    if (info.stage != furthest) BaseData::shared()->selectedStage = info.stage;
    StageDao().update(stage);
}

void grant(const Motimono& won) {
    const auto item = ItemDao().findById(won.itemId);
    if (item->getFlg == GetState::NotGot) item->getFlg = GetState::Got;
    // A buddy that has been won no longer sides with monsters.
    if (item->kind == ItemKind::Otomo) item->miseFlg = 0;
    ItemDao().update(*item);
    MotimonoDao().insert(won);
}

template <class Record>
const Record& withStanding(Record& record, rules::Standing standing) {
    // The party's own record is changed, and the same record is returned for the DAO to write.
    record.level = standing.level;
    record.exp = standing.points;
    return record;
}

void saveBonds(Party& party, const Stage& stage, int defeats) {
    if (party.otomoMotimono->id != 0) {
        const auto affection = rules::affectionAfter(party.affection(), defeats, party.perks);
        MotimonoDao().update(withStanding(*party.otomoMotimono, affection));
    }
    if (rules::earnsMastery(stage, party.info->level)) {
        PlayerDao().update(withStanding(*party.chara, rules::masteryAfter(party.mastery(), defeats, party.perks)));
    }
}

void saveClear(Party& party, rules::Venue& venue, const Takings& takings) {
    if (!venue.isCleared()) saveFirstClear(*party.info, venue.stage);
    for (const Motimono& won : takings.wonMotimonos) grant(won);
    saveBonds(party, venue.stage, takings.winCount);
}

void checkFinalArea(Info& info) {
    // A stage cleared in this battle has been written by now, so the query sees its new state.
    if (info.stage != finalStage || !StageDao().findByWhere("STAGE >= 91 AND CLEAR_FLG == 0").empty()) return;
    info.event15Flg = EventState::Seen;
    InfoDao().update(info);
}

void discard(Soubi& soubi, int motimonoId) {
    MotimonoDao().delete2(motimonoId);
    // A slot that kept the deleted id would refer to a record that is gone, so it is reset to 0.
    for (int slot = 0; slot < Soubi::slotCount; ++slot) {
        if (soubi.buki(slot) == motimonoId) soubi.buki(slot) = 0;
    }
    SoubiDao().update(soubi);
}

void storeCarriedItems(Party& party) {
    for (const auto& owned : party.bukiMotimonos) {
        // For a stack of consumables `level` is the count, so 0 means that it is used up.
        if (owned->level > 0) {
            MotimonoDao().update(*owned);
        } else {
            discard(*party.soubi, owned->id);
        }
    }
}

}  // namespace

bool saveResult(Party& party, rules::Venue venue, const Takings& takings, bool cleared) {
    const bool saved = saveWhole([&] {
        if (venue.isOrdinary()) {
            party.info->gold += takings.gold;
            party.info->juel += takings.juel;
            if (cleared) saveClear(party, venue, takings);
            // Written after saveClear, which may have changed `info` as well.
            InfoDao().update(*party.info);
        }
        storeCarriedItems(party);
        checkFinalArea(*party.info);
    });
    if (!saved) party.forfeitExp();
    return saved;
}

void saveCarriedItems(Party& party) {
    // The caller gets no result to check, so the fault is kept in the shared data.
    if (!saveWhole([&] { storeCarriedItems(party); })) BaseData::shared()->untoldSaveFault = lastSaveFault();
}

}  // namespace battle

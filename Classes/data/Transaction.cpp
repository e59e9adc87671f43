/*
 * Ties a database transaction to a scope: the constructor enters it, and commit or else the
 * destructor leaves it, saying whether the writes are to be kept.
 */
#include "Classes/data/Transaction.h"

#include <exception>
#include <utility>

#include "Classes/data/BaseData.h"
#include "Classes/data/Database.h"

Transaction::Transaction() : db_(BaseData::shared()->dbHandle), exceptionsAtStart_(std::uncaught_exceptions()) {
    db_->enterTransaction();
}

Transaction::~Transaction() {
    // A higher count than at the start means that an exception is ending this scope.
    if (db_) db_->leaveTransaction(std::uncaught_exceptions() == exceptionsAtStart_);
}

bool Transaction::commit() {
    // Emptying db_ keeps the destructor from leaving again, so commit may be called only once.
    return std::exchange(db_, nullptr)->leaveTransaction(true);
}

bool saveWhole(const std::function<void()>& change) {
    BaseData& state = *BaseData::shared();
    const Info info = *state.currentInfo;
    const Soubi soubi = *state.currentSoubi;
    const int selectedStage = state.selectedStage;

    Transaction transaction;
    change();
    if (transaction.commit()) return true;

    *state.currentInfo = info;
    *state.currentSoubi = soubi;
    state.selectedStage = selectedStage;
    return false;
}

SaveFault lastSaveFault() {
    return BaseData::shared()->dbHandle->lastFault();
}

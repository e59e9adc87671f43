#include "Classes/data/Transaction.h"

#include <exception>
#include <utility>

#include "Classes/data/BaseData.h"
#include "Classes/data/Database.h"

Transaction::Transaction() : db_(BaseData::shared()->dbHandle), exceptionsAtStart_(std::uncaught_exceptions()) {
    db_->enterTransaction();
}

Transaction::~Transaction() {
    if (db_) db_->leaveTransaction(std::uncaught_exceptions() == exceptionsAtStart_);
}

bool Transaction::commit() {
    return std::exchange(db_, nullptr)->leaveTransaction(true);
}

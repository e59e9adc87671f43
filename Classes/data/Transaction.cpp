#include "Classes/data/Transaction.h"

#include <exception>

#include "Classes/data/BaseData.h"
#include "Classes/data/Database.h"

Transaction::Transaction() : db_(BaseData::shared()->dbHandle), exceptionsAtStart_(std::uncaught_exceptions()) {
    db_->enterTransaction();
}

Transaction::~Transaction() {
    db_->leaveTransaction(std::uncaught_exceptions() == exceptionsAtStart_);
}

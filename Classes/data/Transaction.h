#pragma once

#include <functional>
#include <memory>

#include "Classes/data/Database.h"

/// Saves all the writes made during its life, or none of them:
///
///     const Transaction transaction;
///     infoDao.update(*info);
///     motimonoDao.insert(bought);
///
/// It commits when it goes out of scope, unless a write failed or an exception is on its way out. One made inside
/// another joins the outer one. It does not roll back records in memory: `saveWhole` does.
class Transaction {
public:
    Transaction();
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Ends the transaction now, for a caller that has to know whether its writes were saved.
    [[nodiscard]] bool commit();

private:
    std::shared_ptr<Database> db_;
    int exceptionsAtStart_;
};

/// Runs `change` as one transaction. If that is not saved, it puts the shared progress and equipment records and the
/// selected stage back as they were, lest a later save store half of the change, and returns false.
bool saveWhole(const std::function<void()>& change);

/// Why the last save that failed did so.
SaveFault lastSaveFault();

#include "tools/bot/Training.h"

#include <algorithm>

#include "Classes/data/Database.h"
#include "tools/bot/Navigator.h"

namespace bot::training {
namespace {

void update(const std::string& change) {
    BaseData::shared()->dbHandle->query("UPDATE " + change);
}

}  // namespace

// The running game holds a copy of the progress record, which has to change with the save.

void setLevel(int level) {
    update("INFO SET LEVEL = " + std::to_string(level));
    home().info->level = level;
    home().setStatus(true);
}

void raiseGoldTo(std::int64_t gold) {
    home().info->gold = std::max(info().gold, gold);
    update("INFO SET GOLD = " + std::to_string(info().gold));
}

void raiseWeaponTo(int motimonoId, int level) {
    update("MOTIMONO SET LEVEL = max(LEVEL, " + std::to_string(level) + ") WHERE ID = " + std::to_string(motimonoId));
}

}  // namespace bot::training

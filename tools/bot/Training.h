#pragma once

#include <cstdint>

/// What takes the place of grinding. These are the bot's only writes to the save, and none is progress in the story.
namespace bot::training {

void setLevel(int level);
void raiseGoldTo(std::int64_t gold);
void raiseWeaponTo(int motimonoId, int level);

}  // namespace bot::training

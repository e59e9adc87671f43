#pragma once

#include <memory>
#include <vector>

#include "Classes/data/Records.h"

namespace rules {

constexpr int maxHeroLevel = 999;

/// Adds experience and takes every level that it pays for from the ascending `expList`. True after a level-up.
bool gainExp(Info& info, int exp, const std::vector<std::shared_ptr<Exp>>& expList);

/// The stage that a first clear of `stage` opens. The story, not a clear, leads on from areas 7 and 8.
int nextStage(int stage);

/// Marks `stage` cleared, opens its successor and queues the story event that follows it.
void recordFirstClear(Info& info, Stage& stage);

}  // namespace rules

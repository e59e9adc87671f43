#pragma once

#include <string>
#include <vector>

#include "tools/bot/Navigator.h"

namespace bot {

/// What keeps a run from being whole: anything that the save or the navigator has no record of, and any asset that
/// the game asked for in vain.
std::vector<std::string> shortfalls(const Navigator& navigator);

}  // namespace bot

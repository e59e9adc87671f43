#pragma once

#include <optional>

#include "Classes/battle/Party.h"
#include "Classes/rules/Journey.h"

// Reads from the save where the battle is fought and against whom.
namespace battle {

/// The stage or mode that the previous scene selected.
rules::Venue loadVenue();

/// The opponents in row order, scaled and armed.
rules::Journey::MonList loadMonList(const rules::Venue& venue, const Info& info);

/// A bonus box fights with its stored stats.
std::shared_ptr<Mon> loadBox(SpecialMonNum box);

/// The buddy that may turn up beside a monster, if any is still to be won.
std::optional<BuddyRecord> loadEnemyBuddy(const rules::Venue& venue);

/// One of the ordinary wares found up to this stage; null when there is none.
std::shared_ptr<Item> drawTreasure(const Stage& stage);

}  // namespace battle

#pragma once

#include <vector>

#include "Classes/battle/Party.h"
#include "Classes/rules/Venue.h"

namespace battle {

/// What a battle has brought in so far.
struct Takings {
    int gold = 0;
    int juel = 0;
    int winCount = 0;
    /// Chests, box items and a buddy that changed sides, in the order found.
    std::vector<int> wonItemIds;
    /// What they became on the result panel.
    std::vector<Motimono> wonMotimonos;
};

// Each of these is saved whole, or else leaves no trace in the shared records.

/// Stores what a retreat or a cleared stage leaves the player with. If that fails, the experience gained is lost too,
/// and false is returned.
[[nodiscard]] bool saveResult(Party& party, rules::Venue venue, const Takings& takings, bool cleared);

/// Stores weapon levels and consumable counts, and drops the stacks that are used up.
void saveCarriedItems(Party& party);

}  // namespace battle

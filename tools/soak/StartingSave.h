#pragma once

#include "tools/drive/Driver.h"
#include "tools/soak/Chance.h"

namespace soak {

enum class Era { Early, Middle, Late };

/// Makes a new save into one that a player could have in that era, with any gear and settings. Half of them have a
/// story event due.
void inventSave(Driver& game, Era era, Chance& chance);

void markHelpAsSeen(Driver& game);

}  // namespace soak

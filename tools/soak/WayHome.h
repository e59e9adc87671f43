#pragma once

#include "tools/drive/Driver.h"

namespace soak {

/// Leaves whatever is going on for the stage map, by touch, as a player would who wants out. Throws if it can't.
void goHome(Driver& game);

}  // namespace soak

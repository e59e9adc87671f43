#pragma once

#include <string>

#include "tools/drive/Driver.h"

namespace soak {

/// Something that a player does, and that the save has to hold whole or not at all.
struct Change {
    const char* name;
    /// Plays from an empty directory to the moment before the change.
    void (*approach)(Driver&);
    void (*make)(Driver&);
};

/// Throws if there is none of that name.
const Change& changeNamed(const std::string& name);

}  // namespace soak

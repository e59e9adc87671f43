#pragma once

#include <string>

#include "tools/soak/Chance.h"

namespace soak {

/// Mangles a few places: bytes, stretches, or numbers that are written out.
std::string damaged(std::string bytes, Chance& chance);

/// Puts right the checksums of a PNG file's chunks, so that a reader looks at the damage itself.
void resealPng(std::string& bytes);

}  // namespace soak

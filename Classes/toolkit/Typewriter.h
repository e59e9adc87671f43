#pragma once

#include <functional>

#include "Classes/toolkit/Text.h"

inline constexpr float secondsPerLetter = 0.02f;

/// Reveals what `text` holds letter by letter, in black. `onTyped` follows 0.1 s after the time that the line takes at
/// the usual pace, even when `pace` is quicker. Typing the text again, or removing it, calls all this off.
void typewrite(Text& text, std::function<void()> onTyped, float pace = secondsPerLetter);

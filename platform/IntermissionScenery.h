#pragma once

#include "engine/scene/Node.h"

namespace platform {

/// An evening sky that fills `size`, in which an airship takes `seconds` to sail from one side to the other.
/// It is drawn from loose images of its own, under `intermission/`, since the platform knows nothing of the game's
/// sheets.
engine::Ref<engine::Node> makeIntermissionScenery(engine::Size size, float seconds);

}  // namespace platform

#pragma once

#include "engine/scene/Scene.h"

// Scenes that load the engine alone, with pictures of their own making.
namespace bench {

inline constexpr engine::Size screen{1136, 640};

/// Three full-screen layers, five clouds, 150 spinning sprites, 500 sparks and twelve changing labels.
engine::Ref<engine::Scene> makeBattleScene();

/// TWEEN_COUNT sprites (10,000 unless set), each moving and turning under an action.
engine::Ref<engine::Scene> makeTweenScene();

}  // namespace bench

#pragma once

#include "engine/scene/Scene.h"

// How a scene asks for the next one without including it. Each scene defines its own.

engine::Ref<engine::Scene> createBattleScene();
engine::Ref<engine::Scene> createHomeScene();

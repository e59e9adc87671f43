/*
 * Runs a director on an offscreen renderer with one empty scene, to which a test adds nodes before
 * it plays time in steps of a sixtieth of a second.
 */
#pragma once

#include <cmath>

#include "engine/Director.h"
#include "engine/sdl/Desktop.h"

/// An engine with an empty scene running, for tests of single nodes.
struct EngineStage {
    explicit EngineStage(engine::Size size = {1136, 640}) {
        director.view().designSize = size;
        director.replaceScene(scene);
        director.step(0);
    }

    template <class Kind = engine::Node, class... Arguments>
    Kind* add(Arguments&&... arguments) {
        const auto node = engine::make<Kind>(std::forward<Arguments>(arguments)...);
        scene->addChild(node);
        return node;
    }

    void play(float seconds) {
        // Rounds to whole frames, so 0.1 seconds are 6 steps and 0 seconds are none.
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) director.step(1.f / 60);
    }

    engine::Director director{engine::makeOffscreenRenderer};
    engine::Ref<engine::Scene> scene = engine::make<engine::Scene>();
};

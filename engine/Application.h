#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// The one object of a game that the engine knows.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    /// Sets up the director's view and gives it the first scene.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
};

}  // namespace engine

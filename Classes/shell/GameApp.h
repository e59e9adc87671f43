#pragma once

#include "Classes/toolkit/ResourceUtil.h"
#include "engine/Application.h"

/// Opens the save and fills the game state from it. Throws std::runtime_error, worded for the player, when it can't.
void initGameData();

/// The game as the engine knows it. When it goes, so does all the game's process-wide state, so it must outlive the
/// director that launched it.
class GameApp : public engine::Application {
public:
    ~GameApp() override;

    engine::SurfaceAttributes surfaceAttributes() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    ResourceUtil resourceUtil;
};

#pragma once

#include <memory>
#include <string>

#include "Classes/data/Daos.h"
#include "Classes/toolkit/ResourceUtil.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

/// The title: a short intro, and then one tap anywhere leads into a new game's first battle or to the home scene.
class InitialScene : public engine::Scene {
public:
    static engine::Ref<InitialScene> create() { return build<InitialScene>(); }
    static engine::Ref<engine::Scene> createScene() { return holding(create()); }
    /// Null unless the title is alive.
    static InitialScene* sharedScene() { return shared_; }

    InitialScene();
    ~InitialScene() override;

    bool init() override;

private:
    void prepareSoundAndMusic();
    ExSprite* addScenery(const std::string& name, int zOrder);
    void addLogo();
    void addParty(engine::Node& ground);
    void addCover();
    void addPrompt();

    void onSceneTouchEvent(const engine::Touch& touch);
    void leaveForNewGame();
    void enterFirstBattle();
    void leaveForHome();
    /// Makes the current character's figures those of the player's level.
    void setStatus();
    /// Puts the saved progress back if what is in memory has been changed behind the game's back.
    void checkForTampering();

    static inline InitialScene* shared_ = nullptr;

    engine::TouchListener touchListener_;
    ResourceUtil resourceUtil_;
    InfoDao infoDao_;
    std::shared_ptr<Info> info_;
    std::string musicPath_;
    std::string soundPath_;
    bool tapLock_ = true;
};

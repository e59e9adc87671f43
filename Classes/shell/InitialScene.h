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
    /// Loads the character in play, or else the one on the character page, with the figures of the player's level.
    void setStatus(bool current);
    /// Puts the saved progress back if what is in memory has been changed behind the game's back.
    void checkForTampering();

    static inline InitialScene* shared_ = nullptr;

    engine::TouchListener touchListener;
    ResourceUtil resourceUtil;
    InfoDao infoDao;
    std::shared_ptr<Info> info;
    std::string musicPath;
    std::string soundPath;
    ExSprite* startButton = nullptr;  ///< only a prompt: the whole screen takes the tap
    bool tapLock = true;
};

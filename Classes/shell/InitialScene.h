#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/data/Daos.h"
#include "Classes/toolkit/ButtonRouter.h"
#include "Classes/toolkit/KeyTaps.h"
#include "Classes/toolkit/ResourceUtil.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

/// The title: a short intro, and then one tap anywhere leads into a new game's first battle or to the home scene.
class InitialScene : public engine::Scene, public ButtonRouter {
public:
    static engine::Ref<InitialScene> create() { return build<InitialScene>(); }
    static engine::Ref<engine::Scene> createScene() { return holding(create()); }
    /// Null unless the title is alive.
    static InitialScene* sharedScene() { return shared_; }
    /// The button that closes the notice of a file set aside.
    static constexpr int noticeCloseTag = 1;

    InitialScene();
    ~InitialScene() override;

    bool init() override;
    std::vector<ButtonSprite*> touchableButtons() const override;

private:
    void prepareSoundAndMusic();
    ExSprite* addScenery(const std::string& name, int zOrder);
    void addLogo();
    void addParty(engine::Node& ground);
    void addCover();
    void addPrompt();
    /// Says that a file of the save was set aside, and under which name, until the player closes it.
    void addSetAsideNotice(const std::string& newName);
    void closeSetAsideNotice();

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
    /// Escape and Enter close the notice, its one button.
    KeyTaps keyTaps{[this](engine::Key key) {
        const bool closes = key == engine::Key::Escape || key == engine::Key::Enter;
        return closes ? pointOn([](const ButtonSprite&) { return true; }) : std::nullopt;
    }};
    ResourceUtil resourceUtil;
    InfoDao infoDao;
    std::shared_ptr<Info> info;
    std::string musicPath;
    std::string soundPath;
    ExSprite* startButton = nullptr;  ///< only a prompt: the whole screen takes the tap
    std::vector<std::string> untold;  ///< the new names of the files set aside, the one shown first
    Rectangle* notice = nullptr;
    ButtonSprite* noticeClose = nullptr;
    bool tapLock = true;
};

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Classes/data/BaseData.h"
#include "Classes/data/Daos.h"
#include "Classes/home/HomeAudio.h"
#include "Classes/home/HomeTag.h"
#include "Classes/rules/Stats.h"
#include "Classes/rules/Unlocks.h"
#include "Classes/toolkit/ButtonRouter.h"
#include "Classes/toolkit/KeyTaps.h"
#include "Classes/toolkit/ResourceUtil.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

class ArenaPage;
class CharacterPage;
class EquipmentPage;
class HelpOverlay;
class ListPanel;
class ModalBoxes;
class NetworkClock;
class OptionsPage;
class Page;
class RewardedVideo;
class StagePage;
class Story;
class TabBar;
class TownPage;

/// The home scene, where the player spends the time between battles. It owns the pages and panels, holds what they
/// share, and routes touches to them.
class MenuScene : public engine::Scene, public ButtonRouter {
public:
    static engine::Ref<MenuScene> create();
    static engine::Ref<engine::Scene> createScene();
    /// The live home scene; null while there is none.
    static MenuScene* sharedScene();

    MenuScene();
    ~MenuScene() override;
    bool init() override;
    void menuCloseCallback();

    // Touches.

    /// A button takes a tap while it is registered, on screen and not shut out by `holdTouches`.
    std::vector<ButtonSprite*> touchableButtons() const override;
    /// Whenever `layer` is on screen, only the buttons inside it answer. Hiding or removing it gives the others back.
    /// Of several such layers the one named last wins.
    void holdTouches(engine::Node& layer);
    /// Whether a box, a dialog or an overlay is in front of the page.
    bool isCovered() const;

    void onClick(ButtonSprite& button);
    /// Acts as if a button with this tag had been tapped.
    void onClick(HomeTag tag);

    // The clock and what it drives.

    /// Sets the shared clock from the device's.
    void getNtp();
    /// Regenerates stamina, while the stage page is there to show it.
    void jotaiUpdate();
    /// Queues gems for the next credit.
    void juelSet(int gems);

    // The current character.

    /// Loads the character being played, or else the second one, and derives its stats into `player`.
    void setStatus(bool played);
    /// Sums what the armour slots add to `player` into `plusStatus`.
    void setPlusStatus();

    // For the pages and the story.

    /// Saves what `change` writes together with the progress record, or neither, as `saveWhole` does. If that
    /// fails, the player is told.
    [[nodiscard]] bool transact(const std::function<void()>& change);
    /// `transact` without a word to the player.
    [[nodiscard]] bool saveWithInfo(const std::function<void()>& change);
    /// Tells the player that a save failed: at once, or when the event or the prizes now being staged are over. What
    /// the scene has no time left to tell waits for the next one.
    void tellNotSaved(SaveFault reason);
    /// What `tellNotSaved` has held back, if anything, now that the staging is over.
    void tellUntoldFault();
    /// Stores a new owned copy of `item`, and enters the item in the catalogue.
    void giveItem(Item& item, int level = 1);
    /// Leaves at once for an arena or a story battle.
    void startSpecialBattle(TogijoMode mode);
    /// Shows or hides the town page with its bottom bar, whose place the castle takes during an event.
    void setTownVisible(bool visible);

    ResourceUtil resourceUtil;
    HomeAudio audio;

    BaseData* const baseData = BaseData::shared();
    const std::shared_ptr<Info> info = baseData->currentInfo;
    const std::shared_ptr<Soubi> soubi = baseData->currentSoubi;
    std::shared_ptr<Player> player = baseData->currentPlayer;
    rules::Stats plusStatus;

    const ExpDao expDao{};
    const MotimonoDao motimonoDao{};
    const ItemDao itemDao{};
    const PlayerDao playerDao{};
    const SoubiDao soubiDao{};
    const InfoDao infoDao{};
    const StageDao stageDao{};
    const JuelDao juelDao{};

    Tab currentTab = Tab::Stage;
    EventId pendingEventId = EventId::None;  ///< the story event that is about to start, or is running
    bool inputBusy = false;                  ///< no button answers, for the length of an animation or an event
    bool sceneTouchOnly = false;             ///< every tap turns a help page
    bool eventStaged = false;                ///< holds gem credits back from a staging until the next tab press

    /// The plain backdrop of the pages without scenery, and of a shop's inside.
    ExSprite* backSprite = nullptr;

    std::unique_ptr<TabBar> tabBar;
    std::unique_ptr<ModalBoxes> boxes;
    std::unique_ptr<ListPanel> listPanel;
    std::unique_ptr<StagePage> stagePage;
    std::unique_ptr<CharacterPage> characterPage;
    std::unique_ptr<EquipmentPage> equipmentPage;
    std::unique_ptr<TownPage> townPage;
    std::unique_ptr<ArenaPage> arenaPage;
    std::unique_ptr<OptionsPage> optionsPage;
    std::unique_ptr<HelpOverlay> help;
    std::unique_ptr<Story> story;
    std::unique_ptr<RewardedVideo> video;
    std::unique_ptr<NetworkClock> networkClock;

private:
    void loadSheets();
    void chooseTown();
    void findStartUpEvent();
    const std::string& startUpMusic() const;
    void buildBackdrops();
    void buildPages();
    void showStartTab();
    void startUpdates();

    void listenForTouches();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    const engine::Node* touchHolder() const;
    /// Where a tap does what the key stands for now: see `KeyTaps`.
    std::optional<engine::Vec2> keyPoint(engine::Key key) const;

    bool handleDialogClick(HomeTag tag);
    void handlePageClick(ButtonSprite& button);
    /// Takes the next story event off the progress record with its reward, and saves them if anything changed. An
    /// event that cannot be saved stays due, and the player is told.
    EventId takeDueEvent(bool atStartUp);
    bool startDueEvent();
    void startEvent(EventId event);

    Page& pageOf(Tab tab) const;
    void switchTab(Tab tab);
    void showPage(Tab tab);

    void mainUpdate();
    void timeUpdate();
    void juelUpdate();
    /// `settle` marks the gems as paid out, wherever they came from.
    void creditGems(int gems, const std::function<void()>& settle);

    ExSprite* backUnder = nullptr;
    engine::TouchListener touchListener;
    KeyTaps keyTaps{[this](engine::Key key) { return keyPoint(key); }};
    std::optional<HomeTag> touchBeganTag;
    bool creditFaultTold_ = false;
    std::vector<engine::Ref<engine::Node>> touchHolders_;
};

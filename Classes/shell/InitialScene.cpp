/*
 * Runs the title from its intro to the scene change that a tap asks for. The constructor loads
 * sheets and music and hooks up touches; init then builds the picture in layers and, if files were
 * set aside, lays a notice over it. tapLock holds taps back until the prompt appears, and again
 * once one has been taken, while an open notice gets taps first. The progress is shared with
 * BaseData, so whatever is written through info reaches the rest of the game. On the way to a
 * first battle it is compared with the save twice, with the wipe in between.
 */
#include "Classes/shell/InitialScene.h"

#include <algorithm>
#include <array>

#include "Classes/common/Animations.h"
#include "Classes/common/Constants.h"
#include "Classes/common/Screen.h"
#include "Classes/common/SetAside.h"
#include "Classes/data/BaseData.h"
#include "Classes/rules/Stats.h"
#include "Classes/rules/Unlocks.h"
#include "Classes/toolkit/Celebration.h"
#include "Classes/toolkit/Transitions.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace engine::act;
using engine::Vec2;

namespace {

constexpr int promptTag = 19;
// On a strip of fewer than 20 tiles, stopAnimation finds no such tile and leaves the picture as it
// is.
constexpr int restingTile = 19;
constexpr float slideSeconds = 3;
// Scenery and shadows share this global order, so a shadow lies under the whole party although it
// is its figure's child.
constexpr float behindTheParty = -1;
constexpr std::uint8_t noticeVeilOpacity = 153;
// Above the cover at 10, so a notice can be read and closed while the intro is still fading in.
constexpr int noticeDepth = 20;
constexpr float noticeTextWidth = 470;

struct SetAsideNotice {
    const char* title;
    const char* opening;
    const char* closing;
};

/// Told apart by the names that start-up gives them.
const SetAsideNotice& noticeOf(const std::string& newName) {
    // Static, because the function hands out a reference that must outlive the call.
    static constexpr SetAsideNotice save{"Your saved game could not be read", "It is kept as it was, ",
                                         "\nA new game begins."};
    static constexpr SetAsideNotice damagedKey{"A key to your save was set aside",
                                               "It could not be read.\nIt is kept as it was, ", ""};
    static constexpr SetAsideNotice otherKey{"A key to your save was set aside",
                                             "It differed from its other copy.\nIt is kept ", ""};
    // The prefix is tested first, so a save's new name gets the save's words even if it contains
    // the second mark too. For example, "key.unreadable-1" fails the first test and gives
    // damagedKey, while "key.old-1" gives otherKey.
    if (newName.starts_with("vandrel2.db.")) return save;
    return newName.find(".unreadable-") != std::string::npos ? damagedKey : otherKey;
}

/// Where each character stands on the foreground: the first six along the back of the meadow, the next four in front,
/// low enough that no head hides a face behind it, and the last one floating above the others.
constexpr std::array<Vec2, characterCount> places{{{14, 200},
                                                   {86, 200},
                                                   {158, 200},
                                                   {230, 200},
                                                   {302, 200},
                                                   {374, 200},
                                                   {80, 120},
                                                   {160, 120},
                                                   {240, 120},
                                                   {320, 120},
                                                   {250, 305}}};

// Eases out, so the picture starts fast and settles gently. On a screen 640 wide, a backdrop of
// 1000 goes from x = -360 to 0, while ground of the same width goes from 100 to -360: the two
// layers drift in opposite directions.
void slide(ExSprite& scenery, float fromX, float toX) {
    scenery.setX(fromX);
    scenery.runAction(eased(ease::quadraticOut(), moveTo(slideSeconds, {toX, 0})));
}

void addShadow(ResourceUtil& util, AnimatedSprite& figure) {
    ExSprite* shadow = util.getSprite("kage");
    shadow->setOpacity(150);
    shadow->setAnchorPoint({-0.22f, 0.15f});
    shadow->setGlobalZOrder(behindTheParty);
    // Cancels the scale inherited from the figure: a parent at 3 gives 1/3, so the shadow appears
    // at its own size. The figure's scale must therefore be set before this is called.
    shadow->setScale(1 / figure.getScale());
    figure.addChild(shadow, 3);
}

/// The later a character joined, the further back it starts and the longer it walks.
void walkIn(ResourceUtil& util, AnimatedSprite& figure, int index) {
    // Index 0 arrives at once, index 5 after 1.5 s.
    const float seconds = 0.3f * static_cast<float>(index);
    figure.setScale(3);
    // Whoever stands lower on the screen is nearer.
    figure.setLocalZOrder(-static_cast<int>(places[index].y));
    figure.animate(animTitleTaiki);
    figure.runAction(moveTo(seconds, places[index]));
    figure.after(seconds, [&figure] { figure.stopAnimation(restingTile); });
    addShadow(util, figure);
}

void hover(AnimatedSprite& figure) {
    figure.setScale(2.9f);
    figure.animate(animTitleJump);
    // A jump by no distance lands where it began, so endless repeats don't shift the figure.
    figure.after(0.5f, [&figure] { figure.runAction(repeatForever(eased(ease::inOut(2), jumpBy(2.2f, {}, 15)))); });
}

}  // namespace

// info is the same object that BaseData holds, not a copy. The paths are set before playMusic
// needs musicPath, and the input lock, which lives on in BaseData between scenes, is opened here.
InitialScene::InitialScene() : info(BaseData::shared()->currentInfo) {
    prepareSoundAndMusic();
    resourceUtil.loadSheets("sheets/top.plist");
    resourceUtil.loadSheets("sheets/share.plist");
    resourceUtil.playMusic(musicPath);
    BaseData::shared()->inputLock = false;
    BaseData::shared()->sceneId = SceneId::Title;

    touchListener.began = [](const engine::Touch&) { return true; };
    touchListener.ended = [this](const engine::Touch& touch) { onSceneTouchEvent(touch); };
}

InitialScene::~InitialScene() {
    // A newer title may have registered itself before this one goes, and its pointer must survive.
    if (shared_ == this) shared_ = nullptr;
}

void InitialScene::prepareSoundAndMusic() {
    soundPath = resourceUtil.getSound("btnEvent.mp3");
    musicPath = resourceUtil.getMusic("top.mp3");
}

bool InitialScene::init() {
    shared_ = this;
    ExSprite* backdrop = addScenery("top", 1);
    slide(*backdrop, screenWidth - backdrop->getWidth(), 0);
    ExSprite* ground = addScenery("top2", 2);
    slide(*ground, screenWidth - ground->getWidth() / 2 - 40, screenWidth - ground->getWidth());
    addLogo();
    // The party hangs on the ground, so its places are relative to the ground and it slides along.
    addParty(*ground);
    addCover();
    addPrompt();
    untold = untoldSetAside();
    if (!untold.empty()) addSetAsideNotice(untold.front());
    return true;
}

ExSprite* InitialScene::addScenery(const std::string& name, int zOrder) {
    ExSprite* scenery = resourceUtil.getSprite(name);
    scenery->setGlobalZOrder(behindTheParty);
    addChild(scenery, zOrder);
    return scenery;
}

void InitialScene::addLogo() {
    ExSprite* logo = resourceUtil.getSprite("title");
    logo->setPosition(20, screenHeight - logo->getHeight() - 10);
    logo->setOpacity(0);
    addChild(logo, 2);
    logo->runAction(sequence(wait(1.8f), eased(ease::quadraticOut(), fadeIn(2))));
}

// Recounts the unlocked characters from the progress, and caps the loop because places has just
// characterCount entries. Picture names count from 1, so index 0 shows "p1".
void InitialScene::addParty(engine::Node& ground) {
    info->playerCount = rules::unlockedCharacterCount(*info);
    for (int i = 0; i < std::min(info->playerCount, characterCount); ++i) {
        AnimatedSprite* figure = resourceUtil.getFigure("p" + std::to_string(i + 1));
        figure->stopAnimation(restingTile);
        // Index 5 starts 15 to the right of its place and 10 below it, at (389, 190). walkIn
        // closes that gap; a hovering figure keeps it.
        figure->setPosition(places[i] + Vec2{3, -2} * static_cast<float>(i));
        ground.addChild(figure);
        if (i + 1 == toInt(CharacterId::Chloe)) {
            hover(*figure);
        } else {
            walkIn(resourceUtil, *figure, i);
        }
    }
}

void InitialScene::addCover() {
    Rectangle* cover = resourceUtil.getScreenCover();
    addChild(cover, 10);
    cover->runAction(sequence(eased(ease::quadraticOut(), fadeOut(2)), removeSelf()));
}

void InitialScene::addPrompt() {
    startButton = resourceUtil.getSprite("btnStart");
    startButton->setPosition(screenCentre + Vec2{-startButton->getWidth() / 2, -startButton->getHeight() / 2 + 20});
    startButton->setTag(promptTag);
    startButton->setVisible(false);
    addChild(startButton, 3);
    // tapLock is true from the start, so until this fires a tap can't leave the title. The prompt
    // then pulses between full opacity and 51 of 255, a fifth.
    after(2.5f, [this] {
        startButton->setVisible(true);
        startButton->setOpacity(0);
        startButton->runAction(repeatForever(sequence(fadeIn(1.5f), fadeTo(1.5f, 51))));
        tapLock = false;
    });
}

// Hangs the box, the figure and the button on one veil, so that hiding the veil hides them
// together. An earlier notice must be closed first, because notice and noticeClose are
// overwritten.
void InitialScene::addSetAsideNotice(const std::string& newName) {
    resourceUtil.loadSheets("sheets/menu.plist");
    notice = resourceUtil.getScreenCover();
    notice->setOpacity(noticeVeilOpacity);
    addChild(notice, noticeDepth);

    ExSprite* box = resourceUtil.getSprite("msgBoxDai");
    box->setPosition(screenCentre - Vec2{box->getWidth(), box->getHeight()} * 0.5f);
    notice->addChild(box);
    const SetAsideNotice& words = noticeOf(newName);
    Text* title = resourceUtil.getText(112, 346, 26, words.title, false, FontType::RobotoSlab);
    box->addChild(title);
    Text* text = resourceUtil.getText(112, 265, 28, "", false, FontType::RobotoCondensed);
    // For otherKey this reads "It differed from its other copy. It is kept under the name", then
    // the name on a line of its own, then "in the same folder."
    text->setListText(
        std::string(words.opening) + "under the name\n" + newName + "\nin the same folder." + words.closing, 36,
        noticeTextWidth);
    box->addChild(text);

    AnimatedSprite* maiden = resourceUtil.getFigure("p" + std::to_string(toInt(CharacterId::Maiden)));
    maiden->setScale(2.5f);
    maiden->setFlippedX(true);
    maiden->animate(animHomeTaiki);
    maiden->setPosition(box->getPosition() + Vec2{14, 303});
    notice->addChild(maiden);

    noticeClose = resourceUtil.getButtonSprite("btnClose");
    noticeClose->setPosition(screenCentre.x - noticeClose->getWidth() / 2, 130);
    noticeClose->setTag(noticeCloseTag);
    noticeClose->registerTouchArea();
    notice->addChild(noticeClose);
}

// notice is the flag to test: closing leaves noticeClose pointing at the old button.
std::vector<ButtonSprite*> InitialScene::touchableButtons() const {
    if (!notice) return {};
    return {noticeClose};
}

// With two names, the first close drops the first and shows the second; the second close empties
// the list and calls toldSetAside. If the game ends in between, that call is not made.
void InitialScene::closeSetAsideNotice() {
    resourceUtil.playSound(soundPath);
    notice->setVisible(false);
    noticeClose->unregisterTouchArea();
    notice = nullptr;
    untold.erase(untold.begin());
    if (untold.empty()) {
        toldSetAside();
    } else {
        addSetAsideNotice(untold.front());
    }
}

void InitialScene::onSceneTouchEvent(const engine::Touch& touch) {
    // An open notice swallows taps beside its button too, and leaves tapLock alone.
    if (notice) {
        if (buttonAt(touch.location)) closeSetAsideNotice();
        return;
    }
    // Tests and takes the lock in one step. The first tap after the prompt finds it open and goes
    // on; neither way out opens it again, so a second tap can't start a second scene change.
    if (std::exchange(tapLock, true)) return;
    showBurst(*this, touch.location);
    resourceUtil.playSound(soundPath);
    showWipe(resourceUtil, *this);
    if (info->event1Flg == EventState::NewGame) {
        leaveForNewGame();
    } else {
        leaveForHome();
    }
}

void InitialScene::leaveForNewGame() {
    BaseData::shared()->selectedRank = StageRank::Rank1;
    // Comes before setStatus, which reads the character's id and level from info.
    checkForTampering();
    setStatus(true);
    showLoading(resourceUtil, *this, randomClerk(info->stage));
    fadeMusicOutOverWipe(*this);
    after(wipeSeconds, [this] { enterFirstBattle(); });
}

void InitialScene::enterFirstBattle() {
    // Progress may have changed during the wipe, so it is compared again. This must precede
    // raising the flag: the new value is not in the save yet, and would be taken for a difference
    // and undone.
    checkForTampering();
    // Raises the flag, but keeps a value that is already further on.
    info->event1Flg = std::max(info->event1Flg, EventState::NotReached);
    infoDao.update(*info);
    BaseData::shared()->selectedStage = firstStage;
    switchToBattle(resourceUtil);
}

void InitialScene::leaveForHome() {
    showLoading(resourceUtil, *this, randomClerk());
    after(wipeSeconds, [this] { switchToHome(resourceUtil); });
}

// Works out the stats for info's level and puts them on the loaded object, without writing them
// back here. If no character is found, currentPlayer stays as it was.
void InitialScene::setStatus(bool current) {
    const std::shared_ptr<Player> player = PlayerDao().findById(current ? info->playerId : info->playerId2);
    if (!player) return;
    rules::setStats(*player, rules::statsAtLevel(*player, info->level));
    BaseData::shared()->currentPlayer = player;
}

// Progress changed on purpose must be saved before this runs, or it is undone.
void InitialScene::checkForTampering() {
    const std::shared_ptr<Info> stored = infoDao.findAll();
    // A row that can't be read just now comes as zeros, and proves nothing.
    if (!stored || *stored == Info{}) return;
    // Recomputed on every start, and never saved.
    stored->playerCount = info->playerCount;
    // The count was just copied across, so 0 in the save against 7 in memory is no difference.
    if (*stored == *info) return;
    engine::log("-----the progress in memory differs from the save: going on with the save");
    *info = *stored;
}

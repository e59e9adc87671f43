// The buttons, and what a tap does.

#include "Classes/battle/MainScene.h"
#include "Classes/common/Animations.h"
#include "Classes/data/BaseData.h"
#include "Classes/rules/Arithmetic.h"
#include "Classes/rules/WeaponLevels.h"

using namespace battle;

/// Of two buttons that overlap, the one made first takes the tap.
void MainScene::initButton() {
    // The tag is all that a tap hands on to onClick, so it decides what the button does.
    const auto makeButton = [this](const char* frame, BattleTag tag) {
        ButtonSprite* button = util.getButtonSprite(frame);
        button->setTag(toInt(tag));
        return button;
    };
    btnStop = makeButton("btnStop", BattleTag::BtnStop);
    // The stop button goes on screen at once; the resume, retreat and return buttons are merely
    // made here, and are placed when their menu or panel opens.
    canvas.add(btnStop, {screenWidth - btnStop->getWidth() - 13, 545}, hudLayer)->registerTouchArea();
    bukiButtons = makeWeaponButtons(canvas, party.bukiMotimonos);
    btnResume = makeButton("btnResume", BattleTag::BtnResume);
    btnTettai = makeButton("btnTettai", BattleTag::BtnTettai);
    // Sharing the retreat button's tag sends this one to startExit as well, and lets it through
    // once the battle is decided.
    btnKikan = makeButton("btnKikan", BattleTag::BtnTettai);
}

std::vector<ButtonSprite*> MainScene::touchableButtons() const {
    std::vector<ButtonSprite*> buttons = util.getButtonList();
    // Erasing keeps the remaining buttons in their order, on which the choice between overlapping
    // ones depends.
    std::erase_if(buttons, [this](const ButtonSprite* button) { return !takesTap(*button); });
    return buttons;
}

bool MainScene::takesTap(const ButtonSprite& button) const {
    if (BaseData::shared()->inputLock || !button.getTouch() || !button.isVisible() || !button.getEnabled())
        return false;
    const auto tag = static_cast<BattleTag>(button.getTag());
    // These two belong to the pause menu and the result, so they must pass before the next test,
    // which turns the other buttons away in just those situations.
    if (tag == BattleTag::BtnResume || tag == BattleTag::BtnTettai) return true;
    if (pauseMenu.isOpen() || isDecided()) return false;
    return tag == BattleTag::BtnStop || tutorial.allows(tag);
}

void MainScene::onTouchEnded(Vec2 location) {
    if (const ButtonSprite* button = buttonAt(location)) {
        onClick(static_cast<BattleTag>(button->getTag()));
    } else {
        // A tap beside the buttons is what moves a lesson on; keyPoint aims for this branch with
        // pointOffButtons.
        tutorial.onSceneTouchEvent();
    }
}

// Gives a place to tap instead of acting, so that keys pass the same checks as fingers. No point
// means that the key does nothing now.
std::optional<Vec2> MainScene::keyPoint(engine::Key key) const {
    using engine::Key;
    // Compares addresses, because the return and retreat buttons have the same tag.
    const auto is = [](const ButtonSprite* wanted) {
        return [wanted](const ButtonSprite& button) { return &button == wanted; };
    };
    if (key == Key::Escape) return pointOn(is(pauseMenu.isOpen() ? btnResume : btnStop));
    // Tested ahead of the return button, so a waiting lesson gets Enter first.
    if ((key == Key::Enter || key == Key::Space) && tutorial.awaitsTap()) return pointOffButtons();
    // The way home from the result is the one button then.
    if (key == Key::Enter) return pointOn(is(btnKikan));
    return std::nullopt;
}

void MainScene::onClick(BattleTag tag) {
    switch (tag) {
        case BattleTag::BtnStop: return showMenu();
        case BattleTag::BtnResume: return resumeGame();
        case BattleTag::BtnTettai: return startExit();
        default: break;
    }
    // A weapon button's tag is its index in the list. Any other new tag needs a case above, or it
    // would be used as an index here.
    WeaponButton& button = bukiButtons[toInt(tag)];
    button.isConsumable() ? useConsumable(button) : playerAttack(button);
}

void MainScene::showMenu() {
    // Repeats part of takesTap, since this method is public and can be called without a tap.
    if (isDecided() || tutorial.kaiwaOpen() || pauseMenu.isOpen()) return;
    pauseMenu.pauseGame(btnResume, btnTettai);
    // The name plates are paused apart from the menu's own pausing; resumeGame has to undo both.
    for (NamePlates* plates : {&pNameBacks, &eNameBacks}) plates->setPaused(true);
}

void MainScene::resumeGame() {
    pauseMenu.resumeGame();
    for (NamePlates* plates : {&pNameBacks, &eNameBacks}) plates->setPaused(false);
}

void MainScene::playerAttack(WeaponButton& button) {
    // Must come first: it may raise the level and swap the item, and the throw below is to use the
    // new ones.
    const bool levelledUp = countUse(button);
    const int level = button.owned().level;
    const Item& weapon = button.item();
    button.discharge();
    hero.changeBp(-rules::real(weapon.bp));
    hero.sprite()->animate(weapon.kind == ItemKind::Mahou ? animThrowMahou : animThrow);
    returnToIdleAfterThrow(hero);

    // The throw that unlocks a skill shows it off.
    const bool forced = levelledUp && (level == rules::secretSkillLevel || level == rules::mysterySkillLevel);
    attack({.item = weapon, .skill = heroSkill(weapon, level, forced), .byPlayer = true});
    tutorial.showKaiwa(Lesson::FirstThrow);
}

/// True when this use has raised the weapon's level.
bool MainScene::countUse(WeaponButton& button) {
    // The use is counted inside the second test, even when it does not suffice. If 10 uses are
    // needed, the one that takes exp from 9 to 10 raises the level and sets exp back to 0.
    Motimono& owned = button.owned();
    if (!venue.isOrdinary() || owned.level >= rules::maxWeaponLevel) return false;
    if (++owned.exp < rules::usesToNextLevel(button.item().kind, owned.level)) return false;
    ++owned.level;
    owned.exp = 0;
    // The item is fetched for the raised level, so this follows the increment and precedes the new
    // labels.
    owned.item = party.getItem(owned);
    button.refreshLabels();
    celebrateWeaponLevel(button);
    tutorial.showKaiwa(Lesson::WeaponLevel);
    return true;
}

void MainScene::celebrateWeaponLevel(const WeaponButton& button) {
    audio.play(Sound::Levelup);
    // The button's height serves as a y from the screen's bottom: 110 high puts the caption at
    // 119.
    ExSprite* caption = canvas.sprite("levelup", {button.centreX(), button.button()->getHeight() + 9}, 10);
    caption->setAnchorPoint(anchorCentre);
    riseAndFade(caption, 20, 0.8f, 0.4f);

    const Vec2 foot{button.centreX() - 3, 0};
    addParticles(canvas, "up2.plist", foot, 1);
    playOnce(canvas, {"effect25", 1, 2.3f, 40, 1}, foot);
}

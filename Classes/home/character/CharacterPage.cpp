/*
 * Shows the current character with its stats or mastery beside its buddy, and lets the player
 * change either. `showMenu2` builds the fixed parts once, and the `show` methods refill them from
 * the scene's `player`, `info` and `soubi`. Changes go through `transact`, and the character or
 * buddy is redrawn only once it has been saved. While the buddy list is open, the page's own
 * buttons are out of action until `closeBuddyList` brings them back.
 */
#include "Classes/home/character/CharacterPage.h"

#include <utility>

#include "Classes/common/Constants.h"
#include "Classes/common/Screen.h"
#include "Classes/common/Utility.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/home/list/BondHearts.h"
#include "Classes/home/list/ListPanel.h"
#include "Classes/rules/Mastery.h"

namespace {

enum Layer { shadowLayer = 1, portraitLayer, badgeLayer, arrowLayer = 11, listHelpLayer = 100 };

// The total in the list's heading, as in "You got   3 / 26".
constexpr int buddyCount = 26;
constexpr float badgeScale = 0.8f;
constexpr float chloeShift = 17;

// The texts around the portrait end where the list panel begins.
constexpr float expWidth = 252;
constexpr float nameWidth = 226;
constexpr TextStyle nameStyle{
    .size = 32, .font = FontType::RobotoMedium, .shadow = true, .anchor = anchor::bottomCentre, .z = portraitLayer};

}  // namespace

void CharacterPage::showMenu2() {
    // The build steps come first, because the show steps write to the texts, stars and buttons
    // created there.
    buildCharacter();
    buildBuddy();
    buildButtons();
    showCharacter({125, 454});
    showBuddy();
    showView(View::Status);
}

void CharacterPage::buildCharacter() {
    ExSprite* shadow = addSprite(page_, "kage2", {}, shadowLayer);
    shadow->setPosition(100, screenHeight - shadow->getHeight() - 150);

    // Experience is shown against the next level's requirement: at level 4 the row for level 5 is
    // read.
    const int expNeeded = scene_.expDao.findByWhereUnique("LEVEL = " + intToString(info.level + 1))->exp;
    addText(page_, {25, 576}, captionStyle(43), "Lv " + intToString(info.level));
    addText(page_, {25, 548}, captionStyle(32), "EX " + intToString(info.exp) + " / " + intToString(expNeeded))
        ->fitWidth(expWidth);
    charaNameText = addText(page_, {165, 405}, nameStyle);
    star2 = addSprite(page_, "hosi", {203, 513}, badgeLayer);
    star2->setScale(badgeScale);
}

void CharacterPage::buildBuddy() {
    star3 = addSprite(page_, "hosi", {212, 284}, badgeLayer);
    star3->setScale(badgeScale);
    otomoNameText = addText(page_, {165, 195}, nameStyle);
    // Holds the hearts apart from the buddy's figure, which is removed and rebuilt at each change.
    charaAnchor3 = addGroup(page_, portraitLayer);
    charaAnchor3->setPosition(123, 235);
}

void CharacterPage::buildButtons() {
    arrows = {addButton(page_, "btnLeft2", HomeTag::BtnLeft, {16, 450}, arrowLayer),
              addButton(page_, "btnRight2", HomeTag::BtnRight, {232, 450}, arrowLayer)};
    addButton(page_, "btnName", HomeTag::BtnName, {77, 322});
    addButton(page_, "btnOtomo", HomeTag::BtnOtomo, {77, 100});
    btnStatus = addButton(page_, "btnStatus", HomeTag::BtnStatus, {549, 543}, 0, "btnStatus2");
    btnJukuren = addButton(page_, "btnJukuren", HomeTag::BtnJukuren, {784, 543}, 0, "btnJukuren2");
    addButton(page_, "btnInfo", HomeTag::BtnInfo, {1034, 560});

    // Hangs on the list panel rather than the page, so the panel must exist before this page is
    // built. It stays hidden until the buddy list opens.
    btnInfo2 = addButton(scene_.listPanel->node(), "btnInfo", HomeTag::BtnInfo2, {755, 460}, listHelpLayer);
    btnInfo2->setVisible(false);
}

void CharacterPage::onClickMenu2(ButtonSprite& button) {
    switch (tagOf(button)) {
        case HomeTag::BtnStatus: showView(View::Status); break;
        case HomeTag::BtnJukuren: showView(View::Mastery); break;
        case HomeTag::BtnLeft: changeCharacter(-1); break;
        case HomeTag::BtnRight: changeCharacter(1); break;
        case HomeTag::BtnName: scene_.boxes->inputDialogName(); break;
        case HomeTag::BtnOtomo: openBuddyList(); break;
        // The second tag carries the id of the chosen item. The fall through then closes the list,
        // whether or not the change could be saved.
        case HomeTag::BtnOk: changeBuddy(button.getTag2()); [[fallthrough]];
        case HomeTag::BtnCancel: closeBuddyList(); break;
        default: break;
    }
}

void CharacterPage::showView(View view) {
    // The disabled face marks the view that is on screen.
    btnStatus->setEnabled(view != View::Status);
    btnJukuren->setEnabled(view != View::Mastery);
    statusView_.setVisible(view == View::Status);
    masteryView_.setVisible(view == View::Mastery);
}

void CharacterPage::changeCharacter(int step) {
    const int next = toInt(info.playerId) + step;
    const bool saved = scene_.transact([&] {
        // Ids run from 1 to `playerCount` and wrap at both ends: with 4 characters, a step on from
        // 4 gives 5 and so 1, and a step back from 1 gives 0 and so 4.
        info.playerId = static_cast<CharacterId>(next < 1 ? info.playerCount : next > info.playerCount ? 1 : next);
    });
    if (saved) showCharacter({127, 453});
}

void CharacterPage::showCharacter(engine::Vec2 portraitPlace) {
    if (charaPlayer) charaPlayer->removeFromParent();
    // Chloe's figure stands further left than the others: a place of 127 becomes 110.
    if (info.playerId == CharacterId::Chloe) portraitPlace.x -= chloeShift;
    charaPlayer = addFigure(page_, characterStrip(info.playerId), portraitPlace, figureScale, portraitLayer);
    charaPlayer->setFlippedX(true);
    charaPlayer->animate(animWalk);

    // Loads the character into `scene_.player`, which the name, stats, mastery and star below all
    // read. Any of them placed earlier would show the former character.
    scene_.setStatus(true);
    showName();
    showStats();
    masteryView_.show(*scene_.player);
    star2->setVisible(scene_.player->level >= rules::masteredLevel);
}

void CharacterPage::showName() {
    charaNameText->setText(scene_.player->name);
    // Fitted after each change of text, since the width to fit is that of the new name.
    charaNameText->fitWidth(nameWidth);
}

void CharacterPage::showStats() {
    // Summed anew before each showing, so that armour changed on another page counts when
    // `onEnter` comes here.
    scene_.setPlusStatus();
    statusView_.show(rules::statsOf(*scene_.player), scene_.plusStatus);
}

void CharacterPage::rename(const std::string& name) {
    Player& player = *scene_.player;
    // The record needs the new name before it can be saved, so the former one is kept and put back
    // if the save fails. `showName` then shows whichever name holds.
    const std::string formerName = std::exchange(player.name, name);
    if (!scene_.transact([&] { scene_.playerDao.updateName(player); })) player.name = formerName;
    showName();
}

void CharacterPage::openBuddyList() {
    std::vector<ListViewItem> rows = ownedRows(scene_);
    // Owned items of other kinds are dropped first, so that the choices and the count concern
    // buddies alone.
    std::erase_if(rows, [](const ListViewItem& row) { return row.item->kind != ItemKind::Otomo; });
    keepChoices(rows, scene_, scene_.soubi->otomoMotimonoId);
    // Counted before the rows are moved into the panel, which leaves the vector without dependable
    // contents.
    const std::string count = "You got   " + std::to_string(rows.size()) + " / " + intToString(buddyCount);

    scene_.listPanel->showChoices(ListMode::OtomoList, std::move(rows));
    scene_.listPanel->details().setHeading(count);
    btnInfo2->setVisible(true);
    setButtonsTouchable(page_, false);
    // They would change the character behind the list, and the panel covers half of one.
    for (ButtonSprite* arrow : arrows) arrow->setVisible(false);
}

// Also called by `onLeave` when no list may be open, so each step sets a fixed state instead of
// toggling one.
void CharacterPage::closeBuddyList() {
    scene_.listPanel->close();
    btnInfo2->setVisible(false);
    for (ButtonSprite* arrow : arrows) arrow->setVisible(true);
    setButtonsTouchable(page_, true);
}

void CharacterPage::changeBuddy(int motimonoId) {
    const bool saved = scene_.transact([&] {
        scene_.soubi->otomoMotimonoId = motimonoId;
        scene_.soubiDao.update(*scene_.soubi);
    });
    if (saved) showBuddy();
}

void CharacterPage::showBuddy() {
    const ListViewItem buddy = ownedRow(scene_, scene_.soubi->otomoMotimonoId);
    // The check for an owned record comes first, as without one there is no level to read and the
    // star stays hidden.
    star3->setVisible(buddy.owned && buddy.owned->level == rules::maxAffectionLevel);
    if (!buddy.owned) return;

    if (charaOtomo) charaOtomo->removeFromParent();
    charaOtomo = addFigure(page_, itemFrameName(buddy.item->kind, buddy.item->num), {167, 260});
    // Anchored at the feet, so that buddies of different heights stand on the same spot.
    charaOtomo->setAnchorPoint(anchor::bottomCentre);
    charaOtomo->animate(animWalkDownRight);
    otomoNameText->setText(buddy.name);
    otomoNameText->fitWidth(nameWidth);
    showBondHearts(*charaAnchor3, buddy.owned->level);
}

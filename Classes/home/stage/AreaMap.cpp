/*
 * Builds the nodes of the map once and then dresses the same nodes anew for each stage. `show`
 * sets everything: picture, tint, name, icons, badge and arrows. `pick` changes the picture and
 * the tint and hides the name, and leaves icons and badge as the last `show` set them. How far the
 * player has come is read from `info.stage`, and the clears from the stage table.
 */
#include "Classes/home/stage/AreaMap.h"

#include "Classes/common/Screen.h"
#include "Classes/home/MenuScene.h"
#include "engine/actions/Actions.h"

using namespace engine::act;
using engine::Vec2;

namespace {

// The arrows at 11 lie above the rank panel at 2 and the status bar at 3, which are added to the
// same page.
enum Layer { mapLayer, iconLayer, labelLayer, arrowLayer = 11 };

constexpr Vec2 badgeOffset{56, 104};
// Both the height of the jump and the extra height tested in `giveWayTo`, so the two agree.
constexpr float badgeHop = 10;

}  // namespace

AreaMap::AreaMap(MenuScene& scene, engine::Node& page)
    : HomePart(scene),
      map_(addSprite(page, "stage1", {0, 67}, mapLayer)),
      stageNameBack(addSprite(page, "stageNameBack", {}, labelLayer)) {
    map_->setGlobalZOrder(sceneryDepth);
    const float plateMiddle = stageNameBack->getWidth() / 2;
    stageNameBack->setPosition(screenCentre.x - plateMiddle, 505);
    stageNameText = addText(*stageNameBack, {plateMiddle, 7},
                            {.size = 32, .font = FontType::RobotoMedium, .anchor = anchor::bottomCentre});
    buildIcons(page);
    newBadge = addSprite(page, "new", {}, labelLayer);
    btnLeft = addButton(page, "btnLeft", HomeTag::BtnLeft, {13, 267}, arrowLayer);
    btnRight = addButton(page, "btnRight", HomeTag::BtnRight, {1005, 267}, arrowLayer);
}

void AreaMap::buildIcons(engine::Node& page) {
    int place = 0;
    // Bound by reference, so the assignments fill `stageIcons` itself. All nine are built whatever
    // the area, and each keeps its place from 1 to 9 in its second tag, where `show` and the
    // page's click handler read it.
    for (auto& [button, star] : stageIcons) {
        button = addButton(page, "stageIcon" + std::to_string(++place), HomeTag::StageIcon, {}, iconLayer);
        button->setTag2(place);
        star = addSprite(*button, "hosi");
        star->setPosition((button->getWidth() - star->getWidth()) / 2 + 5, button->getHeight() + 7);
    }
}

void AreaMap::show(int stage) {
    const int area = areaOf(stage);
    showPicture(stage);
    // Comes after `showPicture`, which stops a tint still running from `pick`; that tint would go
    // on to overwrite this colour.
    map_->setColor(mapTint(stage));
    stageNameText->setText(areaInfo(area).name);
    stageNameBack->setVisible(true);
    for (const StageIcon& icon : stageIcons) setStageIcon(icon, stageNumber(area, icon.button->getTag2()));
    showNewBadge(area);
    // The hidden arrows keep the page within the areas reached: with `info.stage` at 34, the right
    // arrow shows in areas 1 and 2 but not in 3.
    btnLeft->setVisible(area > 1);
    btnRight->setVisible(area < areaOf(info.stage));
}

void AreaMap::pick(int stage) {
    showPicture(stage);
    // The last stage swaps the picture, so its tint is set at once instead of fading over from
    // that of the picture before.
    if (stage == lastStage) map_->setColor(mapTint(stage));
    map_->runAction(tintTo(0.4f, mapTint(stage)));
    stageNameBack->setVisible(false);
}

void AreaMap::showPicture(int stage) {
    map_->stopAllActions();
    // Stage 34 gives "stage3.png" and stage 98 "stage9.png", but stage 99 gives "stage99.png".
    map_->showFrame("stage" + std::to_string(stage == lastStage ? stage : areaOf(stage)) + ".png");
}

void AreaMap::setStageIcon(const StageIcon& icon, int stage) {
    const Area& area = areaInfo(areaOf(stage));
    // Both tests are needed: with `info.stage` at 23, number 16 is below it, yet area 1 has five
    // stages. Leaving early also keeps the index below within `area.icons`.
    const bool reached = placeOf(stage) <= std::ssize(area.icons) && stage <= info.stage;
    icon.button->setVisible(reached);
    if (!reached) return;
    icon.button->setPosition(area.icons[placeOf(stage) - 1]);
    icon.button->setColor(area.iconTint);
    icon.star->setVisible(isCleared(stage, StageRank::Rank4));
}

void AreaMap::showNewBadge(int area) {
    // The order of the tests matters: a place of 0 ends them before the query, and it would give
    // the index -1 further down.
    const bool hasNewStage =
        area == areaOf(info.stage) && placeOf(info.stage) > 0 && !isCleared(info.stage, StageRank::Rank1);
    // Without this, each `show` would add another endless jump to those already running.
    newBadge->stopAllActions();
    newBadge->setVisible(hasNewStage);
    if (!hasNewStage) return;
    newBadge->setPosition(stageIcons[placeOf(info.stage) - 1].button->getPosition() + badgeOffset);
    newBadge->runAction(repeatForever(sequence(wait(1.2f), jumpBy(0.7f, {}, badgeHop))));
}

void AreaMap::giveWayTo(const engine::Rect& cover) {
    // Taller than the badge by its jump, so a cover that meets it just at the top of the jump
    // hides it too.
    const engine::Rect reach{newBadge->getX(), newBadge->getY(), newBadge->getWidth(),
                             newBadge->getHeight() + badgeHop};
    if (!cover.intersection(reach).empty()) newBadge->setVisible(false);
}

bool AreaMap::isCleared(int stage, StageRank rank) const {
    const std::string condition = "RANK = " + std::to_string(toInt(rank)) + " AND STAGE = " + std::to_string(stage);
    return scene_.stageDao.findByWhereUnique(condition)->clearFlg == 1;
}

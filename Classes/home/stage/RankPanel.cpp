/*
 * Keeps one panel and refills it for each stage opened. `open` reads the stage's rows, which set
 * the stars, the buttons and the row that `cost` answers from, and then writes the number and the
 * cost and starts the slide. The rows must come before the cost, or the text would show that of
 * the stage opened before.
 */
#include "Classes/home/stage/RankPanel.h"

#include "Classes/home/MenuScene.h"
#include "Classes/home/stage/Areas.h"
#include "engine/actions/Actions.h"

namespace {

constexpr engine::Vec2 restingPlace{143, 420};

std::string stageLabel(int stage) {
    // Stage 34 reads "3 - 4", and stage 93 reads "EX - 3".
    const std::string area = areaOf(stage) == lastArea ? "EX" : std::to_string(areaOf(stage));
    return area + " - " + std::to_string(placeOf(stage));
}

}  // namespace

RankPanel::RankPanel(MenuScene& scene, engine::Node& page)
    : HomePart(scene), levelBack(addSprite(page, "levelBack", {}, 2)) {
    // Must come before `buildButtons`: it assigns `contents_` as a whole, while the buttons are
    // appended to it.
    buildTexts();
    buildButtons();
    close();
}

void RankPanel::buildTexts() {
    stageNumberText = addText(*levelBack, {63, 53}, {.size = 30});
    costValueText = addText(*levelBack, {152, 22}, {.size = 28, .anchor = anchor::bottomCentre});
    // Each node listed here is faded in one by one in `slideIn`, so a text left out would be there
    // at full strength from the start.
    contents_ = {
        stageNumberText,
        costValueText,
        addText(*levelBack, {35, 93}, {.size = 28}, "Stage"),
        addText(*levelBack, {20, 24}, {.size = 24}, "Stamina"),
        addText(*levelBack, {113, 24}, {.size = 24}, ":"),
    };
}

void RankPanel::buildButtons() {
    int index = 0;
    for (auto& [button, star] : ranks_) {
        const auto tag = static_cast<HomeTag>(toInt(HomeTag::BtnLevel1) + index);
        const engine::Vec2 position{180 + 140 * static_cast<float>(index), 17};
        // The index grows here, after tag and position have used it from 0: the second button has
        // the tag after `BtnLevel1`, x 320 and the name "btnLevel2". The four tags must follow one
        // another, since the page works the rank out from the distance.
        button = addButton(*levelBack, "btnLevel" + std::to_string(++index), tag, position, 0, "btnLevel");
        star = addSprite(*button, "hosi", {16, 61});
        contents_.insert(contents_.end(), {button, star});
    }
}

void RankPanel::open(int stage) {
    // The rows may come in any order, as each touches its own star and the next rank's button.
    for (const auto& row : scene_.stageDao.findByWhere("STAGE = " + std::to_string(stage))) showRank(*row);
    stageNumberText->setText(stageLabel(stage));
    costValueText->setText(std::to_string(cost()));
    slideIn();
}

void RankPanel::showRank(const Stage& row) {
    const bool cleared = row.clearFlg == 1;
    const int index = toInt(row.rank) - 1;
    ranks_.at(index).star->setVisible(cleared);
    if (row.rank == StageRank::Rank1) selectedStageRow = row;
    // There is no fifth button to open; `index + 1` would be past the end.
    if (row.rank == StageRank::Rank4) return;

    ButtonSprite* next = ranks_[index + 1].button;
    // A clear at one rank opens the next. Nothing here switches the first rank's button.
    next->setEnabled(cleared);
    cleared ? next->registerTouchArea() : next->unregisterTouchArea();
}

engine::Rect RankPanel::area() const {
    // Built from the resting place, because just after `open` the panel itself is still on its way
    // down from 620.
    return {restingPlace.x, restingPlace.y, levelBack->getWidth(), levelBack->getHeight()};
}

void RankPanel::slideIn() {
    using namespace engine::act;
    levelBack->stopAllActions();
    levelBack->setVisible(true);
    levelBack->setPosition(restingPlace.x, 620);
    levelBack->runAction(eased(ease::out(2), moveTo(0.4f, restingPlace)));
    for (engine::Node* node : contents_) {
        // Stopped first, so that a fade from an earlier opening does not work against the new one.
        // Wait and fade make 0.4 seconds, the length of the slide.
        node->stopAllActions();
        node->setOpacity(0);
        node->runAction(sequence(wait(0.1f), fadeIn(0.3f)));
    }
}

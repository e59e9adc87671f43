#include "Classes/battle/Captions.h"

#include <algorithm>

#include "Classes/rules/Arithmetic.h"
#include "Classes/toolkit/BalloonPlacement.h"
#include "Classes/toolkit/Typewriter.h"
#include "engine/text/Label.h"

namespace battle {
namespace {

using namespace engine::act;

struct PopupStyle {
    const char* font;
    int stock;
    int z;
};

constexpr EnumTable<Popup, PopupStyle, 4> popupStyles{
    {{{kaihukuFont, 3, 25}, {bpFont, 2, 25}, {numberFont, 6, 25}, {bpDamageFont, 2, 20}}}};

/// How high a number hops over the place where it rests.
constexpr float popupHop = 30;

constexpr float plateMargin = 25;

ExSprite* makePlate(const Canvas& canvas, const char* frame, int z) {
    ExSprite* plate = canvas.sprite(frame, {}, z);
    canvas.inside(plate).text("", {plateMargin, 1}, 0, fontSizeStatus, FontType::RoundedMplus);
    return plate;
}

Text* textOf(const ExSprite& plate) {
    return static_cast<Text*>(plate.getChildren().front().get());
}

constexpr float balloonScale = 1.2f;
/// The tail is part of the balloon's picture: it leaves the body low on the left and ends at its lower left corner.
constexpr float tailRoom = 36;
constexpr float tailWidth = 48;
/// The words sit a little right of the middle of the body.
constexpr Vec2 wordsFromCorner{28, 119};

/// The panels round the edge of the screen that a balloon leaves in view.
constexpr std::string_view panelFrames[] = {"pWaku.png", "load.png", "btn1.png", "btn2.png", "btnStop.png"};

/// The fighters and their buddies, and the panels round the edge, below `node`.
void collectObstacles(const engine::Node& node, std::vector<Obstacle>& found) {
    for (const engine::Ref<engine::Node>& child : node.getChildren()) {
        if (!child->isVisible() || child->getOpacity() == 0) continue;
        if (dynamic_cast<const AnimatedSprite*>(child.get())) {
            found.push_back(obstacleOf(*child));
            continue;
        }
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        if (sprite && std::ranges::find(panelFrames, sprite->getSpriteFrame().name) != std::end(panelFrames)) {
            found.push_back(obstacleOf(child->worldBounds()));
            continue;
        }
        collectObstacles(*child, found);
    }
}

/// Where the balloon's lower left corner goes: beside the top of the speaker's face, clear of every figure and panel.
Vec2 balloonCorner(const Canvas& canvas, const ExSprite& speaker, engine::Size size) {
    const Obstacle self = obstacleOf(speaker);
    std::vector<Obstacle> obstacles{self};
    collectObstacles(canvas.parent(), obstacles);
    const BalloonShape shape{.size = size,
                             .tailRoom = tailRoom * balloonScale,
                             .tailWidth = tailWidth * balloonScale,
                             .tailHeight = tailRoom * balloonScale,
                             .tipInset = 0,
                             .lean = size.width / 2,
                             .fixedTailX = 0};
    const engine::Rect screen{0, 0, screenWidth, screenHeight};
    const BalloonPlace place = placeBalloon(shape, {self.face.maxX(), self.body.maxY()}, obstacles, screen);
    return place.foot - Vec2{size.width / 2, 0};
}

void say(Text* text, std::string_view line) {
    constexpr float pace = 0.013f;
    text->setText(std::string(line));
    typewrite(
        *text, [] {}, pace);
}

}  // namespace

NumberPopups::NumberPopups(Canvas canvas)
    : canvas_(canvas), labels_([canvas](const std::string& font) {
          BitmapText* label = canvas.number("", font.c_str(), {}, 0);
          label->setAnchorPoint(anchorFeet);
          return label;
      }) {
    for (const PopupStyle& style : popupStyles.values) labels_.prepare(style.stock, style.font);
}

void NumberPopups::show(Popup popup, int amount, const engine::Rect& figure) {
    BitmapText* label = labels_.take(popupStyles[popup].font);
    label->setLocalZOrder(popupStyles[popup].z);
    label->setText(std::to_string(amount));
    const engine::Size size = label->getLabel()->getContentSize();
    const Vec2 foot = placeOver(figure, size);
    label->setPosition(foot);
    shown_.push_back({label, {foot.x - size.width / 2, foot.y, size.width, size.height + popupHop}});
    label->getLabel()->setOpacity(255);
    label->getLabel()->runAction(
        sequence(jumpBy(0.5f, {}, popupHop), jumpBy(0.3f, {}, 10), wait(0.18f), fadeOut(0.06f)));
    canvas_.after(1.1f, [this, label] {
        NodePool<BitmapText>::giveBack(label);
        std::erase_if(shown_, [label](const Shown& shown) { return shown.label == label; });
    });
}

/// Straight over the head if there is room there, else a row higher, or a little towards the middle of the screen.
Vec2 NumberPopups::placeOver(const engine::Rect& figure, engine::Size size) const {
    constexpr float gap = 4;
    constexpr float stepAcross = 24;
    constexpr int rows = 6;
    constexpr int steps = 14;
    const float inwards = figure.centre().x < screenCentre.x ? 1.0f : -1.0f;
    const Vec2 overHead{figure.centre().x, figure.maxY() + gap};
    for (int row = 0; row < rows; ++row) {
        for (int step = 0; step < steps; ++step) {
            const Vec2 foot = overHead + Vec2{inwards * stepAcross * rules::real(step), size.height * rules::real(row)};
            if (isClear({foot.x - size.width / 2, foot.y, size.width, size.height})) return foot;
        }
    }
    return overHead;
}

bool NumberPopups::isClear(const engine::Rect& rest) const {
    const engine::Rect room{rest.x, rest.y, rest.width, rest.height + popupHop};
    const engine::Rect screen{0, 0, screenWidth, screenHeight};
    if (screen.intersection(room) != room) return false;
    const auto meets = [&room](const Shown& shown) { return !shown.room.intersection(room).empty(); };
    if (std::ranges::any_of(shown_, meets)) return false;
    // The panels take up the screen's edges; what passes under them for a moment is no matter.
    for (const engine::Ref<engine::Node>& node : canvas_.parent().getChildren()) {
        if (node->getLocalZOrder() < hudLayer || node->getLocalZOrder() >= coverLayer) continue;
        if (!node->isVisible() || node->getOpacity() == 0) continue;
        if (!node->worldBounds().intersection(rest).empty()) return false;
    }
    return true;
}

NamePlates::NamePlates(Canvas canvas, bool playerSide)
    : canvas_(canvas), playerSide_(playerSide), plates_([this](const std::string&) {
          return made_.emplace_back(makePlate(canvas_, playerSide_ ? "pNameBack" : "eNameBack", hudLayer));
      }) {
    plates_.prepare(5);
}

void NamePlates::setPaused(bool paused) {
    if (!paused) {
        for (ExSprite* plate : std::exchange(putAway_, {})) plate->setVisible(true);
        return;
    }
    for (ExSprite* plate : made_) {
        if (plate->isVisible()) putAway_.push_back(plate);
        plate->setVisible(false);
    }
}

void NamePlates::show(const std::string& words, PlateRow row) {
    ExSprite* plate = plates_.tryTake();
    if (!plate) return;
    // A longer name would stick out from under the new plate.
    clearRow(row, 0.15f, 0);
    rows_[row] = plate;

    Text* text = textOf(*plate);
    text->setText(words);
    text->setOpacity(255);
    plate->setOpacity(255);

    // The monster's plate comes in only as far as its text needs, and the hero's further for a long name.
    const float width = plate->getWidth();
    const float needed = text->getWidth() + 35;
    const float restX = playerSide_ ? std::min(871.0f, screenWidth - needed) : needed - width;
    const auto y = static_cast<float>(row);
    if (!playerSide_) text->setX(width - text->getWidth() - plateMargin);
    // Adding it again puts it over the plates that are already out.
    canvas_.add(plate, {playerSide_ ? screenWidth : -width, y}, plate->getLocalZOrder());
    plate->runAction(sequence(moveTo(0.3f, {restX, y}), wait(1), call([this, row] { clearRow(row, 0.3f, 50); })));
}

void NamePlates::clearRow(PlateRow row, float seconds, float rise) {
    ExSprite* plate = std::exchange(rows_[row], nullptr);
    if (!plate) return;
    plate->cleanup();
    textOf(*plate)->runAction(fadeOut(seconds));
    plate->runAction(sequence(spawn(fadeOut(seconds), moveBy(seconds, {0, rise})),
                              call([plate] { NodePool<ExSprite>::giveBack(plate); })));
}

void showSpeech(const Canvas& canvas, const ExSprite& speaker, const Speech& speech, float seconds) {
    ExSprite* balloon = canvas.sprite("hukidashi", {}, 20, balloonScale);
    const Vec2 corner =
        balloonCorner(canvas, speaker, {balloon->getWidth() * balloonScale, balloon->getHeight() * balloonScale});
    balloon->setPosition(corner);
    Text* text =
        canvas.text("", corner + Vec2{balloon->getWidth() / 2, 0} + wordsFromCorner, 21, 25, FontType::RobotoSlab);
    text->setAnchorPoint(anchorCentre);
    text->setColor(engine::black);
    say(text, speech.line1);
    if (!speech.line2.empty()) canvas.after(2.1f, [text, speech] { say(text, speech.line2); });
    canvas.after(seconds, [balloon, text] {
        balloon->removeFromParent();
        text->removeFromParent();
    });
}

}  // namespace battle

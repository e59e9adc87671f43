#include "Classes/battle/Captions.h"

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

constexpr float plateMargin = 25;

ExSprite* makePlate(const Canvas& canvas, const char* frame, int z) {
    ExSprite* plate = canvas.sprite(frame, {}, z);
    canvas.inside(plate).text("", {plateMargin, 1}, 0, fontSizeStatus, FontType::RoundedMplus);
    return plate;
}

Text* textOf(const ExSprite& plate) {
    return static_cast<Text*>(plate.getChildren().front().get());
}

/// The balloon rises for a champion, and steps aside from the face of a great boss.
Vec2 balloonCorner(float speakerHeight) {
    constexpr float tallestPerson = 48;
    constexpr float tallestChampion = 64;
    if (speakerHeight > tallestChampion) return {235, 225};
    return speakerHeight > tallestPerson ? Vec2{150, 225} : Vec2{125, 200};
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

void NumberPopups::show(Popup popup, int amount, Vec2 position) {
    BitmapText* label = labels_.take(popupStyles[popup].font);
    label->setLocalZOrder(popupStyles[popup].z);
    label->setPosition(position);
    label->setText(std::to_string(amount));
    label->getLabel()->setOpacity(255);
    label->getLabel()->runAction(sequence(jumpBy(0.5f, {}, 30), jumpBy(0.3f, {}, 10), wait(0.18f), fadeOut(0.06f)));
    canvas_.after(1.1f, [label] { NodePool<BitmapText>::giveBack(label); });
}

NamePlates::NamePlates(Canvas canvas, bool playerSide)
    : canvas_(canvas), playerSide_(playerSide), plates_([canvas, playerSide](const std::string&) {
          return playerSide ? makePlate(canvas, "pNameBack", 5) : makePlate(canvas, "eNameBack", 7);
      }) {
    plates_.prepare(5);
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
    const Vec2 corner = balloonCorner(speaker.getHeight());
    ExSprite* balloon = canvas.sprite("hukidashi", corner, 20, 1.2f);
    Text* text = canvas.text("", corner + Vec2{balloon->getWidth() / 2 + 28, 119}, 21, 25, FontType::RobotoSlab);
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

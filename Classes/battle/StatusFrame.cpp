/*
 * Shows a combatant's figures in a frame whose texts and bars are children of `waku_`, so hiding
 * that one sprite hides them too. The texts start empty and the bars full until the owner calls
 * the setters. A Meter cuts its bar anew on each show but rewrites its text just when a whole
 * number changes.
 */
#include "Classes/battle/StatusFrame.h"

#include <algorithm>

namespace battle {
namespace {

Text* addCaption(const Canvas& frame, Vec2 position, FontType font = FontType::RoundedMplus) {
    return frame.text("", position, 20, fontSizeStatus, font, true);
}

/// Text that would be wider than `widest` is shrunk to it.
void setFitted(Text& text, const std::string& words, float widest) {
    text.setText(words);
    // For a limit of 242, a text 484 wide gets 0.5; a narrower or empty one gets 1.
    text.setScale(widest / std::max(text.getWidth(), widest));
}

}  // namespace

// `geji_` must stay declared before `fullBar_`, which is read from it during initialisation.
StatusFrame::Meter::Meter(const Canvas& frame, const char* caption, const char* image, Vec2 barPosition)
    : caption_(caption),
      geji_(frame.add(frame.util().getSprite(image, fromFile), barPosition, 0)),
      fullBar_(geji_->getTextureRect()),
      text_(addCaption(frame, barPosition + Vec2{11, 14})) {
    text_->setAnchorPoint(anchorLeft);
}

void StatusFrame::Meter::show(float now, int maximum) {
    // Starting from the full picture keeps the cuts from adding up; 30 of 120 leaves a quarter.
    engine::Rect bar = fullBar_;
    if (maximum > 0) bar.width *= now / static_cast<float>(maximum);
    geji_->setTextureRect(bar);

    // BP creeps up thirty times a second, but the figures change far less often.
    const std::pair figures{static_cast<int>(now), maximum};
    if (std::exchange(shown_, figures) == figures) return;
    setFitted(*text_, caption_ + std::to_string(figures.first) + " / " + std::to_string(maximum), 222);
}

StatusFrame::StatusFrame(Canvas canvas, Vec2 position)
    : canvas_(canvas),
      waku_(canvas.sprite("pWaku", position, hudLayer)),
      lvText_(addCaption(canvas.inside(waku_), {15, 135.5f})),
      nameText_(addCaption(canvas.inside(waku_), {15, 121.5f}, FontType::RobotoMedium)),
      hp_(canvas.inside(waku_), "HP ", "hpGeji", {17, 65}),
      bp_(canvas.inside(waku_), "BP ", "bpGeji", {17, 20}) {
    nameText_->setAnchorPoint(anchorLeft);
}

void StatusFrame::setLevel(int level, const std::string& caption) {
    lvText_->setText(caption + std::to_string(level));
}

void StatusFrame::setName(const std::string& name) {
    setFitted(*nameText_, name, 242);
}

void StatusFrame::fadeAway() {
    using namespace engine::act;
    setVisible(false);
    // Added to the canvas and not to `waku_`, where it would be hidden too.
    canvas_.sprite("pWaku2", waku_->getPosition(), hudLayer)->runAction(sequence(fadeOut(1.5f), removeSelf()));
}

}  // namespace battle

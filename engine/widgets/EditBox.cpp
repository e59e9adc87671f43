/*
 * Runs a text field of a single line. The characters and the caret index are the master copy:
 * `insert` and `erase` change them, `showText` passes them to the label, and `moveCaret` slides
 * the label and places the caret. All boxes share `focused_`, so at most one has the focus, and
 * keys and typed text are ignored by the others. The delegate hears of edits made by the user, but
 * not of `setText`.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float padding = 6;
constexpr float caretWidth = 2;
constexpr float blinkPeriod = 1;

// Line feeds and tabs are dropped with the other controls, which keeps the text on one line.
// Dropping the replacement character discards malformed input, since that is what `decodeUtf8`
// makes of it.
bool isPrintable(char32_t code) {
    const bool control = code < U' ' || (code >= 0x7F && code < 0xA0);
    return !control && code != replacementCharacter;
}

}  // namespace

EditBox::EditBox(Size size, NineSlice* background, const std::string& fontFile, float fontSize)
    : field_(make<Node>()),
      label_(make<Label>("", fontFile, fontSize)),
      caret_(make<ColorLayer>(white, 255, Size{caretWidth, fontSize})) {
    Node::setContentSize(size);
    if (background) {
        background->setAnchorPoint({0, 0});
        background->setContentSize(size);
        Node::addChild(background);
    }
    field_->setPosition(padding, 0);
    field_->setContentSize({size.width - 2 * padding, size.height});
    field_->setClipsChildren(true);
    Node::addChild(field_);
    for (Node* part : std::initializer_list<Node*>{label_, caret_}) {
        // Anchored at the left edge and half height, so that `moveCaret` can set plain left edges
        // as x positions.
        part->setAnchorPoint({0, 0.5f});
        part->setPosition(0, size.height / 2);
        field_->addChild(part);
    }
    caret_->setVisible(false);

    touchListener_.began = [this](const Touch& touch) { return touchBegan(touch); };
    keyboardListener_.pressed = [this](Key key) { keyPressed(key); };
    keyboardListener_.typed = [this](std::string_view utf8) { typed(utf8); };
}

EditBox::~EditBox() {
    // Otherwise the next box to take the focus would call `unfocus` on a destroyed one.
    if (hasFocus()) focused_ = nullptr;
}

void EditBox::setText(std::string_view text) {
    codes_.clear();
    // Must be reset before `insert`, which writes at the caret. The text passes the same filter
    // and length limit as typing, and the caret ends up behind it.
    caretIndex_ = 0;
    insert(text);
    showText();
}

void EditBox::setFontColor(Color color) {
    for (Node* part : field_->getChildren()) part->setColor(color);
}

void EditBox::focus() {
    if (hasFocus()) return;
    // The other box finishes first, so its delegate hears the end before this one hears the
    // beginning. `focused_` must be set before `moveCaret`, which shows the caret only in the box
    // with the focus.
    if (focused_) focused_->unfocus();
    focused_ = this;
    moveCaret(codes_.size());
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::unfocus() {
    if (!hasFocus()) return;
    // Cleared before the delegate is told, so that a call to `unfocus` from there does nothing.
    focused_ = nullptr;
    caret_->setVisible(false);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::onExit() {
    // The delegate isn't told: it may be the scene that is going.
    if (hasFocus()) focused_ = nullptr;
    caret_->setVisible(false);
}

void EditBox::update(float seconds) {
    // A box that is hidden during editing gives up the focus, and its delegate is told.
    if (!isShown()) unfocus();
    if (!hasFocus()) return;
    blinkTime_ = std::fmod(blinkTime_ + seconds, blinkPeriod);
    caret_->setVisible(blinkTime_ < blinkPeriod / 2);
}

bool EditBox::touchBegan(const Touch& touch) {
    if (!isShown() || !worldBounds().contains(touch.location)) {
        unfocus();
        return false;
    }
    // Taken in the label's own space, which allows for how far the text has slid, and before
    // `focus`, which may slide it again.
    const float x = label_->worldTransform().inverse().apply(touch.location).x;
    int nearest = 0;
    // The caret goes to the nearer side of the touched character. With characters 10 wide, a touch
    // at 16 passes the middles at 5 and 15 but not 25, giving index 2.
    const auto middleOf = [this](int i) { return (label_->getCharacterX(i) + label_->getCharacterX(i + 1)) / 2; };
    while (nearest < label_->getStringLength() && middleOf(nearest) < x) ++nearest;
    focus();
    moveCaret(static_cast<std::size_t>(nearest));
    return true;
}

void EditBox::keyPressed(Key key) {
    if (!hasFocus() || !isShown()) return;
    switch (key) {
        // The index is unsigned, so going below 0 would wrap round to a huge number. Going past
        // the end needs no test, as `moveCaret` limits it.
        case Key::Left: return moveCaret(caretIndex_ > 0 ? caretIndex_ - 1 : 0);
        case Key::Right: return moveCaret(caretIndex_ + 1);
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(codes_.size());
        case Key::Delete: return erase(caretIndex_);
        case Key::Backspace:
            if (caretIndex_ > 0) erase(caretIndex_ - 1);
            return;
        case Key::Escape: return unfocus();
        case Key::Enter:
            // The delegate therefore gets the end of editing before the return.
            unfocus();
            if (delegate_) delegate_->editBoxReturn(this);
            return;
        default: return;
    }
}

void EditBox::typed(std::string_view utf8) {
    // `insert` stands last because it changes the text. Input that adds nothing, such as when the
    // box is full, isn't reported.
    if (hasFocus() && isShown() && insert(utf8)) textEdited();
}

bool EditBox::insert(std::string_view utf8) {
    const std::size_t before = codes_.size();
    for (const char32_t code : decodeUtf8(utf8)) {
        // The limit counts characters, not bytes, and cuts off the excess: with a limit of 5 and 3
        // present, "abcd" adds "ab".
        if (isPrintable(code) && codes_.size() < maxLength_) codes_.insert(caretIndex_++, 1, code);
    }
    return codes_.size() > before;
}

void EditBox::erase(std::size_t index) {
    if (index >= codes_.size()) return;
    codes_.erase(index, 1);
    // Steps the caret back for Backspace and leaves it in place for Delete.
    caretIndex_ = index;
    textEdited();
}

void EditBox::textEdited() {
    showText();
    if (delegate_) delegate_->editBoxTextChanged(this, getText());
}

void EditBox::showText() {
    label_->setString(encodeUtf8(codes_));
    // Has to follow `setString`, as it reads the label's new measures.
    moveCaret(caretIndex_);
}

void EditBox::moveCaret(std::size_t index) {
    caretIndex_ = std::min(index, codes_.size());
    // A text that is too long slides just as far as keeps the caret in view and the field full.
    const float room = std::max(field_->getContentSize().width - caretWidth, 0.f);
    const float caretX = label_->getCharacterX(static_cast<int>(caretIndex_));
    const float leftmost = std::min(room - label_->getContentSize().width, 0.f);
    // In a room of 98, a text 150 wide with the caret at its end sits at -52, which puts the caret
    // at 98. Moving the caret back to 30 slides the text to -30, and the caret to 0. `room` is
    // kept from going negative so that the lower bound never exceeds the upper, which `std::clamp`
    // requires.
    const float shift = std::clamp(std::max(label_->getPositionX(), leftmost), -caretX, room - caretX);
    label_->setPositionX(shift);
    caret_->setPositionX(shift + caretX);
    caret_->setVisible(hasFocus());
    // Restarts the blink, so the caret stays visible while the user types or moves it.
    blinkTime_ = 0;
}

}  // namespace engine

#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace engine {

class EditBox;

/// Hears what the player does in a box; `setText` is not reported.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// The Enter key, which also ends the editing.
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

/// One line of text that the keyboard edits, anchored at its lower left.
class EditBox : public Node {
public:
    /// The background, which may be null, is stretched to `size`.
    EditBox(Size size, NineSlice* background, const std::string& fontFile, float fontSize);
    ~EditBox() override;

    /// Not owned; may be null.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    /// Always valid UTF-8 without control characters.
    const std::string& getText() const { return label_->getString(); }
    void setText(std::string_view text);
    void setFontColor(Color color);
    /// In characters. It limits what is entered from now on.
    void setMaxLength(std::size_t length) { maxLength_ = length; }

    /// Takes the keyboard, as a tap on the box does. Enter, Escape, a tap elsewhere or being hidden gives it up.
    void focus();
    void unfocus();
    bool hasFocus() const { return focused_ == this; }
    /// The box that has the keyboard, or null.
    static EditBox* focused() { return focused_; }

    void update(float seconds) override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void onExit() override;

private:
    bool touchBegan(const Touch& touch);
    void keyPressed(Key key);
    void typed(std::string_view utf8);
    /// Returns whether any of the text was taken.
    bool insert(std::string_view utf8);
    void erase(std::size_t index);
    void textEdited();
    void showText();
    void moveCaret(std::size_t index);

    static inline EditBox* focused_ = nullptr;

    Ref<Node> field_;
    Ref<Label> label_;
    Ref<ColorLayer> caret_;
    EditBoxDelegate* delegate_ = nullptr;
    TouchListener touchListener_{widgetTouchPriority};
    KeyboardListener keyboardListener_;

    std::u32string codes_;
    std::size_t caretIndex_ = 0;
    std::size_t maxLength_ = std::u32string::npos;
    float blinkTime_ = 0;
};

}  // namespace engine

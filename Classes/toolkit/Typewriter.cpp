/*
 * Hides the letters and times their return on the label itself, so that stopping its actions calls
 * off what is left of an earlier typing, `onTyped` included.
 */
#include "Classes/toolkit/Typewriter.h"

#include "engine/text/Label.h"

void typewrite(Text& text, std::function<void()> onTyped, float pace) {
    // Setting the text anew makes fresh letters, and a label if there was none.
    text.setText(text.getText());
    engine::Label& label = *text.getLabel();
    label.stopAllActions();

    const int length = label.getStringLength();
    for (int i = 0; i < length; ++i) {
        const engine::Ref<engine::Node> letter = label.getLetter(i);
        if (!letter) continue;
        letter->setVisible(false);
        label.after(static_cast<float>(i) * pace, [letter] {
            letter->setColor(engine::black);
            letter->setVisible(true);
        });
    }
    // Ten letters give 10 * 0.02 + 0.1 = 0.3 s, whatever the pace.
    label.after(static_cast<float>(length) * secondsPerLetter + 0.1f, std::move(onTyped));
}

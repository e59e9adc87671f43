/*
 * Holds an input box with an OK and a cancel button on a sprite that the caller's node owns.
 * Opening shows the sprite, empties the box and gives it the focus, and closing reverses the focus
 * and visibility.
 */
#include "Classes/home/dialogs/NameDialog.h"

#include "Classes/common/Screen.h"
#include "engine/widgets/EditBox.h"

namespace {

constexpr std::size_t maxNameLength = 14;

}  // namespace

NameDialog::NameDialog(MenuScene& scene, engine::Node& parent)
    : HomePart(scene), nameDialog(addSprite(parent, "inputDialog")) {
    nameDialog->setPosition(screenCentre.x - nameDialog->getWidth() / 2, 173);

    const auto box = engine::make<engine::EditBox>(engine::Size{450, 55}, resourceUtil.getScaleSprite("kijun"),
                                                   "fonts/rounded-mplus-1p-medium.ttf", 40.f);
    box->setPosition(20, 125);
    box->setFontColor(engine::black);
    box->setMaxLength(maxNameLength);
    nameDialog->addChild(box);
    nameEditBox = box;

    addButton(*nameDialog, "btnOk", HomeTag::BtnOk, {63, 12});
    // Cancel shares its tag with the close button of the message boxes, so one handler can serve
    // both.
    addButton(*nameDialog, "btnCancel", HomeTag::BtnClose, {259, 12});
}

void NameDialog::open() {
    nameDialog->setVisible(true);
    // The text is emptied on opening, not on closing, so typedName can still be read after close.
    nameEditBox->setText("");
    nameEditBox->focus();
}

void NameDialog::close() {
    nameEditBox->unfocus();
    nameDialog->setVisible(false);
}

const std::string& NameDialog::typedName() const {
    return nameEditBox->getText();
}

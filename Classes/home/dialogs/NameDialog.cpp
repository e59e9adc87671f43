#include "Classes/home/dialogs/NameDialog.h"

#include "Classes/common/Screen.h"
#include "engine/widgets/EditBox.h"

namespace {

constexpr std::size_t maxNameLength = 14;

}  // namespace

NameDialog::NameDialog(MenuScene& scene, engine::Node& parent)
    : HomePart(scene), panel_(addSprite(parent, "inputDialog")) {
    panel_->setPosition(screenCentre.x - panel_->getWidth() / 2, 173);

    const auto box = engine::make<engine::EditBox>(engine::Size{450, 55}, resourceUtil.getScaleSprite("kijun"),
                                                   "fonts/rounded-mplus-1p-medium.ttf", 40.f);
    box->setPosition(20, 125);
    box->setFontColor(engine::black);
    box->setMaxLength(maxNameLength);
    panel_->addChild(box);
    nameEditBox = box;

    addButton(*panel_, "btnOk", HomeTag::BtnOk, {63, 12});
    addButton(*panel_, "btnCancel", HomeTag::BtnClose, {259, 12});
}

void NameDialog::open() {
    panel_->setVisible(true);
    nameEditBox->setText("");
    nameEditBox->focus();
}

void NameDialog::close() {
    nameEditBox->unfocus();
    panel_->setVisible(false);
}

const std::string& NameDialog::typedName() const {
    return nameEditBox->getText();
}

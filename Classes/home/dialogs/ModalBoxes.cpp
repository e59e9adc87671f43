/*
 * Builds the veil with its boxes, close button, figure and name dialog once, and afterwards only
 * shows, hides and moves them. The message methods set their text and go through openBox, while
 * the name dialog opens by itself; both paths start with showVeil, which first closes whatever was
 * open. That reset is what keeps two boxes from showing at once. Since everything hangs on the
 * veil, hiding it hides the rest.
 */
#include "Classes/home/dialogs/ModalBoxes.h"

#include <utility>

#include "Classes/common/Screen.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/dialogs/NameDialog.h"
#include "Classes/toolkit/Frost.h"

using engine::Vec2;

namespace {

constexpr std::uint8_t veilOpacity = 153;
constexpr int overBox = 10;
constexpr int behindVeil = -1;

const char* notSavedReason(SaveFault reason) {
    switch (reason) {
        case SaveFault::DiskFull: return "the disk is full.";
        case SaveFault::ReadOnly: return "the save folder is read-only.";
        case SaveFault::Moved: return "the save file was moved or deleted.";
        default: return "the save file could not be written.";
    }
}

}  // namespace

// The base class is given the scene first, and the veil joins it before any box is added, so that
// all later nodes have their parent.
ModalBoxes::ModalBoxes(MenuScene& scene) : HomePart(scene), veil(resourceUtil.getScreenCover()) {
    veil->setOpacity(veilOpacity);
    scene.addChild(veil, home_layer::veil);
    buildBoxes();
    btnClose = addButton(*veil, "btnClose", HomeTag::BtnClose, {}, overBox);
    gemMenuMaiden = addFigure(*veil, characterStrip(CharacterId::Maiden), {}, 2.5f, overBox);
    gemMenuMaiden->setFlippedX(true);
    gemMenuMaiden->animate(animHomeTaiki);
    nameDialog = std::make_unique<NameDialog>(scene, *veil);
    // Everything starts hidden. This has to come last, because close reaches into every box and
    // into nameDialog.
    close();
}

// Defined here because the header only declares NameDialog, and unique_ptr needs the complete type
// to delete it.
ModalBoxes::~ModalBoxes() = default;

void ModalBoxes::buildBoxes() {
    msgBox = addBox("msgBox");
    msgBoxText = addText(*msgBox, {112, 190}, {.size = 28, .font = FontType::RobotoSlab, .anchor = anchor::middleLeft});

    msgBox2 = addBox("msgBoxDai");
    msgBox2Title = addText(*msgBox2, {112, 346}, {.size = 26, .font = FontType::RobotoSlab});
    msgBox2Text = addText(*msgBox2, {112, 225}, {.size = 28, .font = FontType::RobotoCondensed});

    gemMenu = addBox("msgBoxDai");
    gemMenuText = addText(*gemMenu, {106, 260}, {.size = 28, .font = FontType::RobotoSlab});
    addButton(*gemMenu, "btnUse", HomeTag::BtnUse, {73, 127});
    addButton(*gemMenu, "btnPlay", HomeTag::BtnPlay, {73, 15});
}

ExSprite* ModalBoxes::addBox(const std::string& frame) {
    ExSprite* box = addSprite(*veil, frame);
    // The position is the box's lower left corner, so half its size is taken off the centre.
    box->setPosition(screenCentre - Vec2{box->getWidth(), box->getHeight()} * 0.5f);
    return box;
}

void ModalBoxes::showMessage(const std::string& text) {
    msgBoxText->setText(text);
    openBox(*msgBox, {14, 150}, {screenCentre.x, 201});
}

void ModalBoxes::showNotSaved(SaveFault reason) {
    showMessage(std::string("Your progress could not be saved:\n") + notSavedReason(reason));
}

void ModalBoxes::showMessage2(const std::string& title, const std::string& text) {
    msgBox2Title->setListText(title, 33);
    msgBox2Text->setListText(text, 36);
    openBox(*msgBox2, {14, 303}, {screenCentre.x, 130});
}

void ModalBoxes::showMessageDai(const std::string& text) {
    gemMenuText->setText(text);
    openBox(*gemMenu, {14, 303}, {screenCentre.x + 50, 133});
}

// The figure is placed relative to the box, but the close button in the veil's own coordinates.
// showVeil must run first, since it hides everything that is made visible here.
void ModalBoxes::openBox(ExSprite& box, Vec2 maidenOffset, Vec2 closeCentre) {
    showVeil();
    box.setVisible(true);
    gemMenuMaiden->setPosition(box.getPosition() + maidenOffset);
    gemMenuMaiden->setVisible(true);
    // closeCentre.x is the middle of the button: a button 100 wide starts 50 to the left of it.
    btnClose->setPosition(closeCentre.x - btnClose->getWidth() / 2, closeCentre.y);
    btnClose->setVisible(true);
}

void ModalBoxes::inputDialogName() {
    showVeil();
    nameDialog->open();
}

void ModalBoxes::showVeil() {
    // Also drops the previous blurred picture, so reopening over an open box takes a new one
    // instead of stacking them.
    close();
    // Behind the veil the page is blurred, so that none of its words reads beside the box. It is the page as the
    // frame that first shows the veil leaves it, without the veil.
    frost = frostedPicture([this](engine::DrawList& picture) {
        veil->setVisible(false);
        picture.addTree(scene_, screenHeight);
        veil->setVisible(true);
    });
    veil->addChild(frost, behindVeil);
    veil->setVisible(true);
    scene_.holdTouches(*veil);
}

void ModalBoxes::close() {
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{veil, msgBox, msgBox2, gemMenu, btnClose, gemMenuMaiden}) {
        node->setVisible(false);
    }
    nameDialog->close();
    // The member is emptied as the picture is removed, so a second close finds nothing left to
    // remove.
    if (frost) std::exchange(frost, nullptr)->removeFromParent();
}

bool ModalBoxes::isAskingName() const {
    return nameDialog->isOpen();
}

std::string ModalBoxes::typedName() const {
    return nameDialog->typedName();
}

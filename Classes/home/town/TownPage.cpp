/*
 * Runs the town tab as a switch between two states, the street and an open shop, with shop_
 * telling which one holds. A tap on a door goes through enterShop and, after the walk,
 * startTrading; leaving goes through leaveShop and, after another walk, returnToStreet. The same
 * door buttons serve all towns and are only moved, shown or hidden by placeTownButtons. Delayed
 * steps are paired with an input hold at least as long as the delay.
 */
#include "Classes/home/town/TownPage.h"

#include "Classes/common/Screen.h"
#include "Classes/common/Utility.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/TabBar.h"
#include "Classes/home/arena/ArenaPage.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "Classes/toolkit/Transitions.h"
#include "engine/actions/Actions.h"

namespace {

// The first stage at which the magic shop's door appears.
constexpr int magicShopStage = 41;
constexpr int empireStage = 61;

/// Where the door of the open shop hangs as its sign.
constexpr engine::Vec2 signPosition{5, 530};

bool isHeavenOpen(const Info& info) {
    return info.event11Flg == EventState::Seen;
}

}  // namespace

std::string backdropFrame(Town town) {
    return "shoten" + intToString(toInt(town) + 1);
}

// Creates the buttons once; later changes of town reuse them. The shop doors must be added first
// and in table order, because placeTownButtons finds the door of shops[index] at
// townButtons[index].
void TownPage::showMenu4() {
    for (const ShopInfo& shop : shops) addTownButton(shop.doorFrame, static_cast<HomeTag>(shop.shop));
    // The first two travel buttons can share a position because one shows only in the second town
    // and the other only outside it.
    btnIdo1 = addTownButton("btnIdo1", HomeTag::BtnIdo1, {70, 500});
    btnIdo2 = addTownButton("btnIdo2", HomeTag::BtnIdo2, {70, 500});
    btnIdo3 = addTownButton("btnIdo3", HomeTag::BtnIdo3, {70, 410});
    btnInfoShop = addButton(page_, "btnInfo", HomeTag::BtnInfoShop, {185, 305}, cloudLayer);
    btnInfoShop->setVisible(false);
    // This has to run before the third travel button is set below, since placeTownButtons hides
    // that button in the first town.
    showTown();

    // The way to Heaven leads through the Empire, but a player who has just come home may go there directly.
    if (baseData.town() == Town::Town1) btnIdo3->setVisible(isHeavenOpen(info));
}

ButtonSprite* TownPage::addTownButton(const std::string& frame, HomeTag tag, engine::Vec2 position) {
    ButtonSprite* button = addButton(page_, frame, tag, position, doorLayer);
    button->setGlobalZOrder(sceneryDepth);
    townButtons.push_back(button);
    return button;
}

void TownPage::onClickMenu4(ButtonSprite& button) {
    const HomeTag tag = tagOf(button);
    // Relies on the seven door tags being consecutive. Their numbers are also the Shop values,
    // which is why enterShop can cast the tag directly.
    if (tag >= HomeTag::BtnShoten1 && tag <= HomeTag::BtnShoten7) return enterShop(button);
    switch (tag) {
        case HomeTag::BtnIdo1: travelTo(Town::Town2); break;
        case HomeTag::BtnIdo2: travelTo(Town::Town1); break;
        case HomeTag::BtnIdo3: travelTo(Town::Town3); break;
        case HomeTag::BtnOk: trade(); break;
        case HomeTag::BtnCancel: leaveShop(); break;
        case HomeTag::BtnInfoShop:
            if (shop_ == Shop::Blacksmith) showBlacksmithHelp();
            break;
        default: break;
    }
}

void TownPage::onLeave() {
    // Switching tabs with a shop open closes it at once, without the farewell or the walk.
    if (shop_) returnToStreet();
}

std::optional<HomeTag> TownPage::shopMode() const {
    if (!shop_) return std::nullopt;
    return static_cast<HomeTag>(*shop_);
}

void TownPage::showTown() {
    // The pointer is null on the first call. Later calls remove the old backdrop before adding the
    // new town's.
    if (shoten) shoten->removeFromParent();
    shoten = addSprite(page_, backdropFrame(baseData.town()), {}, backdropLayer);
    shoten->setY(screenHeight - shoten->getHeight());
    shoten->setGlobalZOrder(sceneryDepth);
    clouds_.setVisible(baseData.town() != Town::Town2);
    placeTownButtons();
}

void TownPage::placeTownButtons() {
    const Town town = baseData.town();
    for (std::size_t index = 0; index < shopCount; ++index) {
        const std::optional<engine::Vec2>& place = shops[index].doors[town];
        const bool isOpen = shops[index].shop != Shop::Magic || info.stage >= magicShopStage;
        // Entering a shop starts a move of its door to the sign position. Were that still running,
        // it would drag the door away from the place set below.
        townButtons[index]->stopAllActions();
        // A shop without a position for this town has no door here, so its button is hidden and
        // keeps its old position.
        townButtons[index]->setVisible(place && isOpen);
        if (place) townButtons[index]->setPosition(*place);
    }
    btnIdo1->setVisible(town != Town::Town2 && info.stage >= empireStage);
    btnIdo2->setVisible(town == Town::Town2 && info.stage >= empireStage);
    btnIdo3->setVisible(town == Town::Town2 && isHeavenOpen(info));
    // Registers the buttons again after they have been moved, which also brings back the door that
    // enterShop unregistered.
    for (ButtonSprite* button : townButtons) button->registerTouchArea();
}

// The town is swapped one second into the wipe, and input stays held for two, so no tap can land
// on a door during the change. setTown must come before showTown, which reads the current town
// from baseData.
void TownPage::travelTo(Town town) {
    scene_.arenaPage->greet();
    showPassingWipe(resourceUtil, scene_);
    after(1, [this, town] {
        baseData.setTown(town);
        showTown();
        scene_.tabBar->showTown();
        resourceUtil.playMusic(scene_.audio.townMusic(town));
    });
    holdInputFor(2);
}

void TownPage::enterShop(ButtonSprite& door) {
    const auto shop = static_cast<Shop>(door.getTag());
    shop_ = shop;
    // The tapped door stays visible as the sign of the shop; the other doors and the travel
    // buttons disappear.
    for (ButtonSprite* button : townButtons) button->setVisible(button == &door);
    // As a sign the door must not react to taps, which would enter the shop a second time.
    door.unregisterTouchArea();
    door.runAction(engine::act::moveTo(ShopInterior::walkSeconds, signPosition));

    shoten->setVisible(false);
    clouds_.setVisible(false);
    scene_.backSprite->setVisible(true);
    interior_.walkIn(clerkStrip(shop, baseData.town()));
    holdInputFor(ShopInterior::walkSeconds);
    after(ShopInterior::walkSeconds, [this] { startTrading(); });
}

// Runs when the walk to the desk is over and dereferences shop_, which must still be set by then.
void TownPage::startTrading() {
    interior_.standAtDesk();
    interior_.say(shopInfo(*shop_).greeting);
    counter_.open(*shop_);
    btnInfoShop->setVisible(shop_ == Shop::Blacksmith || shop_ == Shop::Magic);
}

// Passes the outcome on to the clerk. With TradeResult::NotSaved the clerk keeps the previous text
// and picture.
void TownPage::trade() {
    const TradeResult result = counter_.trade();
    if (result == TradeResult::Done) {
        interior_.say(shopInfo(*shop_).thanks);
        interior_.showPleasedClerk();
    } else if (result == TradeResult::CannotPay) {
        interior_.say(shop_ == Shop::GemExchange ? "You don't have\nenough Gems." : "You don't have\nenough Gold.");
    }
}

void TownPage::showBlacksmithHelp() {
    scene_.boxes->showMessage2("Weapons level up as you throw them.\nThe blacksmith can level them up too.",
                               "Lv2, Lv6: Durability +1\n"
                               "Lv3, Lv7: Consumed BP down\n"
                               "Lv4, Lv8: Attack up\n"
                               "Lv5: Secret Skill, Lv9: Mystery Skill");
}

// shop_ stays set during the walk out, because the farewell is looked up through it;
// returnToStreet clears it afterwards.
void TownPage::leaveShop() {
    interior_.walkOut();
    interior_.say(shopInfo(*shop_).farewell);
    holdInputFor(ShopInterior::walkSeconds);
    after(ShopInterior::walkSeconds, [this] { returnToStreet(); });
}

// Serves both the normal way out and a change of tab, so it undoes everything that enterShop and
// startTrading changed. placeTownButtons puts the door that served as a sign back in its place.
void TownPage::returnToStreet() {
    shop_.reset();
    counter_.close();
    interior_.hide();
    btnInfoShop->setVisible(false);
    scene_.backSprite->setVisible(false);
    shoten->setVisible(true);
    clouds_.setVisible(baseData.town() == Town::Town1);
    placeTownButtons();
}

#pragma once

#include <optional>

#include "Classes/home/Page.h"
#include "Classes/home/town/Clouds.h"
#include "Classes/home/town/ShopCounter.h"
#include "Classes/home/town/ShopInterior.h"

/// The picture of a town's streets, without the signs of its shops.
std::string backdropFrame(Town town);

/// The fourth tab: the current town with its shops, and the ways to the other towns.
class TownPage : public Page {
public:
    using Page::Page;

    void showMenu4();
    void onClickMenu4(ButtonSprite& button);
    void onLeave() override;

    /// Moves the clouds on by one frame.
    void driftClouds() { clouds_.drift(); }
    /// Brings the open shop's gold or gem line up to date, if there is one.
    void showBalance() { counter_.showBalance(); }
    /// The door of the shop that is open.
    std::optional<HomeTag> shopMode() const;

private:
    enum Layer { backdropLayer = 1, cloudLayer, doorLayer };

    ButtonSprite* addTownButton(const std::string& frame, HomeTag tag, engine::Vec2 position = {});
    void showTown();
    void placeTownButtons();
    void travelTo(Town town);

    void enterShop(ButtonSprite& door);
    void startTrading();
    void trade();
    void showBlacksmithHelp();
    void leaveShop();
    void returnToStreet();

    Clouds clouds_{scene_, page_, cloudLayer};
    ShopInterior interior_{scene_, page_};
    ShopCounter counter_{scene_};
    ExSprite* shoten = nullptr;
    std::vector<ButtonSprite*> townButtons;  ///< the doors in the order of `shops`, and then the three below
    ButtonSprite* btnIdo1 = nullptr;
    ButtonSprite* btnIdo2 = nullptr;
    ButtonSprite* btnIdo3 = nullptr;
    ButtonSprite* btnInfoShop = nullptr;
    std::optional<Shop> shop_;
};

#pragma once

#include <optional>

#include "Classes/home/Page.h"

/// The fourth tab: the current town with its shops, and the ways to the other towns.
class TownPage : public Page {
public:
    using Page::Page;

    void showMenu4();
    void onClickMenu4(ButtonSprite& button);

    /// Moves the clouds on by one frame.
    void driftClouds();
    /// Brings the open shop's gold or gem line up to date, if there is one.
    void showBalance();
    /// The door of the shop that is open.
    std::optional<HomeTag> shopMode() const;
};

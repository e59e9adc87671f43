#pragma once

#include <array>

#include "Classes/home/HomePart.h"

/// The six tab buttons along the bottom edge, and the highlight behind the current one.
class TabBar : public HomePart {
public:
    explicit TabBar(MenuScene& scene);

    void setVisible(bool visible) { bar_.setVisible(visible); }
    /// Gives the town and arena tabs the faces of the current town.
    void showTown();

    void placeSelector(Tab tab);
    void slideSelector(Tab tab);

private:
    void initButton();
    ButtonSprite& buttonOf(Tab tab) const { return *tabButtons[toInt(tab) - 1]; }
    std::string frameOf(Tab tab) const;

    engine::Node& bar_;
    std::array<ButtonSprite*, tabCount> tabButtons{};
    ExSprite* tabSelector = nullptr;
};

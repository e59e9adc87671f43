#pragma once

#include <array>

#include "Classes/home/HomePart.h"
#include "Classes/rules/Stats.h"

/// The character page's table of the six stats, each with what the armour slots add to it.
class StatusView : public HomePart {
public:
    StatusView(MenuScene& scene, engine::Node& page);

    void setVisible(bool visible) { statusPanel->setVisible(visible); }
    void show(const rules::Stats& stats, const rules::Stats& bonuses);

private:
    static constexpr std::size_t statCount = toInt(StatIndex::Un);

    ExSprite* statusPanel;
    std::array<Text*, statCount> statTexts_{};
    std::array<Text*, statCount> plusTexts_{};
};

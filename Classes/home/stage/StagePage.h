#pragma once

#include <optional>

#include "Classes/home/Page.h"
#include "Classes/home/stage/AreaMap.h"
#include "Classes/home/stage/RankPanel.h"
#include "Classes/home/stage/StatusBar.h"

/// The first tab, where the player picks a stage and a rank and spends stamina on a battle.
class StagePage : public Page {
public:
    using Page::Page;

    void showMenu1();
    void onClickMenu1(ButtonSprite& button);
    void onEnter() override;

    void updateStamina();
    void showPurse() { statusBar_->showPurse(); }
    /// Leaves for the selected stage and rank, whatever stamina there is.
    void startBattle();

private:
    void showArea(int stage);
    void turnArea(int step);
    void pickStage(int place);
    void pickRank(StageRank rank);
    void refillStamina();
    int staminaMax() const;

    std::optional<StatusBar> statusBar_;
    std::optional<AreaMap> map_;
    std::optional<RankPanel> rankPanel_;
    int shownStage_ = 0;
    int staminaBonus = 0;
};

#pragma once

#include "Classes/battle/BattleAudio.h"
#include "Classes/battle/Effects.h"
#include "Classes/battle/Party.h"
#include "Classes/battle/Saving.h"
#include "Classes/battle/TopBar.h"

namespace battle {

/// Turns the items found into owned ones, each at the level that it comes with, and the gems of a first clear into
/// gems won.
void settleSpoils(Takings& takings, const rules::Venue& venue);

/// Shows what a cleared stage has brought. It stores nothing: leaving the battle does.
class ResultPanel {
public:
    ResultPanel(Canvas canvas, const BattleAudio& audio, Effects& effects, RewardCounter& gems)
        : canvas_(canvas), audio_(audio), effects_(effects), gems_(gems) {}

    /// Lists the items won, then any new buddy and the gems of a first clear. Returns the seconds that this takes.
    float showSpoils(const Takings& takings, const rules::Venue& venue) const;
    /// Says that nothing of the stage could be stored, in place of the spoils. Returns the seconds that this takes.
    float showUnsaved() const;

    void affectionResult(const Party& party, int defeats, const ExSprite& buddy) const;
    void masteryResult(const Party& party, const Stage& stage, int defeats, const ExSprite& hero) const;

private:
    ExSprite* unfoldPanel(const char* frame, float y, float seconds) const;
    void newBuddyPanel(const Item& buddy) const;
    void firstClearGems(float y) const;
    void announceLevelUp(const char* frame, const ExSprite& figure, Vec2 margin, float rise) const;

    Canvas canvas_;
    const BattleAudio& audio_;
    Effects& effects_;
    RewardCounter& gems_;
};

}  // namespace battle

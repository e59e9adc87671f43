#pragma once

#include <string_view>

#include "Classes/battle/Combatant.h"
#include "Classes/battle/NodePool.h"

// The words and numbers that come and go during a fight.
namespace battle {

/// The amounts that hop over a combatant who gains or loses HP or BP.
class NumberPopups {
public:
    explicit NumberPopups(Canvas canvas);

    void show(Popup popup, int amount, Vec2 position);

private:
    Canvas canvas_;
    /// Named by their font.
    NodePool<BitmapText> labels_;
};

/// The plates that slide in from one side's edge with the name of a skill or weapon.
class NamePlates {
public:
    NamePlates(Canvas canvas, bool playerSide);

    /// Shows nothing while all plates are in use.
    void show(const std::string& words, float y);

private:
    Canvas canvas_;
    bool playerSide_;
    NodePool<ExSprite> plates_;
};

/// What a monster says before it fights.
struct Speech {
    std::string_view line1;
    std::string_view line2;
};

/// Types the lines into a balloon over the monster, and takes it away after `seconds`.
void showSpeech(const Canvas& canvas, const Speech& speech, float seconds);

}  // namespace battle

#pragma once

#include <map>
#include <string_view>

#include "Classes/battle/Combatant.h"
#include "Classes/battle/NodePool.h"

// The words and numbers that come and go during a fight.
namespace battle {

/// The amounts that hop over the head of a combatant who gains or loses HP or BP. Each finds a place of its own, clear
/// of the others on show and of the panels round the screen.
class NumberPopups {
public:
    explicit NumberPopups(Canvas canvas);

    void show(Popup popup, int amount, const engine::Rect& figure);

private:
    struct Shown {
        BitmapText* label;
        /// Where it rests, and up to the height that its hops reach.
        engine::Rect room;
    };

    Vec2 placeOver(const engine::Rect& figure, engine::Size size) const;
    /// Whether a number resting there would be clear of the panels, and its hops of the other numbers.
    bool isClear(const engine::Rect& rest) const;

    Canvas canvas_;
    /// Named by their font.
    NodePool<BitmapText> labels_;
    std::vector<Shown> shown_;
};

/// The heights at which name plates slide in.
enum class PlateRow { Hero = 240, Monster = 300, AboveSkill = 351 };

/// The plates that slide in from one side's edge with the name of a skill or weapon.
class NamePlates {
public:
    NamePlates(Canvas canvas, bool playerSide);

    /// Takes the place of the plate that is in that row. Shows nothing while all plates are in use.
    void show(const std::string& words, PlateRow row);
    /// Puts the plates that are out away while the pause menu is open, which would cover them by half, and back.
    void setPaused(bool paused);

private:
    /// Fades the row's plate away, if it has one.
    void clearRow(PlateRow row, float seconds, float rise);

    Canvas canvas_;
    bool playerSide_;
    std::vector<ExSprite*> made_;
    std::vector<ExSprite*> putAway_;
    NodePool<ExSprite> plates_;
    std::map<PlateRow, ExSprite*> rows_;
};

/// What a monster says before it fights.
struct Speech {
    std::string_view line1;
    std::string_view line2;
};

/// Types the lines into a balloon by the speaker, and takes it away after `seconds`.
void showSpeech(const Canvas& canvas, const ExSprite& speaker, const Speech& speech, float seconds);

}  // namespace battle

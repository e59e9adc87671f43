#pragma once

#include "Classes/battle/Canvas.h"
#include "Classes/battle/StatusFrame.h"
#include "Classes/rules/Conditions.h"

namespace battle {

/// The four kinds of number that pop up over a combatant.
enum class Popup { HpGain, BpGain, HpLoss, BpLoss };

/// How long the reaction to a hit lasts.
constexpr float flinchSeconds = 0.54f;

/// What the hero and the monster have in common: a figure, a status frame, HP, BP and a status condition.
class Combatant {
public:
    /// A view of the combatant's record.
    struct Vitals {
        int hp;
        int& nowHp;
        int bp;
        float& nowBp;
    };

    virtual ~Combatant() = default;

    virtual Vitals vitals() const = 0;
    virtual ExSprite* sprite() const = 0;
    /// Takes the idle pose that fits its health.
    virtual void taiki() = 0;
    /// Reacts to a hit.
    virtual void flinch() = 0;

    /// Both stay between 0 and the maximum.
    void changeHp(int amount);
    void changeBp(float amount);
    void refreshFrame();
    bool inPinch() const;

    /// Makes any earlier throw's return to the idle pose void; returns this throw's number.
    int countThrow() { return ++throwSerial_; }
    bool isLatestThrow(int serial) const { return serial == throwSerial_; }

    Jotai jotai() const { return condition.jotai(); }
    void inflict(Jotai jotai);
    /// Takes the condition and its icon away, when it wears off.
    void cure();
    /// Takes them away by a remedy, which leaves the condition's count running.
    void remedy();

    rules::Condition condition;
    StatusFrame frame;

protected:
    Combatant(Canvas canvas, Vec2 framePosition, rules::Sufferer sufferer)
        : condition(sufferer), frame(canvas, framePosition), canvas_(canvas) {}

    /// Sets a status icon in its place over the figure.
    virtual void placeIcon(ExSprite& icon) const = 0;

    Canvas canvas_;

private:
    int throwSerial_ = 0;
};

}  // namespace battle

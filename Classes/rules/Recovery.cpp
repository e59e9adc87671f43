/*
 * Computes how fast weapon gauges and BP refill per tick and how much HP or BP accessories and
 * perks give back.
 */
#include "Classes/rules/Recovery.h"

#include "Classes/rules/Arithmetic.h"

namespace rules {

float heroChargePerTick(const Item& weapon, const Player& player, const Perks& perks) {
    const float speed = real(weapon.gejiSpeed) + perks.gejiSpeedUp + (perks.gejiPerk ? 5.0f : 0.0f);
    // With `hayasa` 11 the bracket equals the speed: speed 60 gives 0.01, a full gauge after 100
    // ticks.
    return (speed / 2 + speed / 22 * real(player.hayasa)) / 100 / 60;
}

float chargeFactor(Jotai jotai) {
    return jotai == Jotai::Sluggish ? 0.5f : 1.0f;
}

// An empty bar takes 400 ticks to fill, or about 267 with the pinch perk at work.
float bpPerTick(int maxBp) {
    return real(maxBp) / 400;
}

float heroBpPerTick(const Player& player, const Perks& perks) {
    return bpPerTick(player.bp) * (perks.pinchBpPerk && inPinch(player.nowHp, player.hp) ? 1.5f : 1.0f);
}

int regeneratedAmount(int maximum, float rate) {
    return scaled(maximum, rate * 0.01f);
}

int recoveredAfterDefeat(int maximum) {
    return scaled(maximum, 0.3f);
}

}  // namespace rules

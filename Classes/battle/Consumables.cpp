/*
 * Applies an item used in battle: its number picks a row in a table, and the row decides the glow,
 * the HP and BP restored and the condition lifted. `useConsumable` plays the glow first, then
 * works on the hero, and takes the item off the button last. Amounts come from the item itself,
 * except where a row restores all.
 */
#include <algorithm>

#include "Classes/battle/MainScene.h"
#include "Classes/rules/Arithmetic.h"

using namespace battle;

namespace {

enum class Restores { Nothing, Some, All };

/// The stronger the item, the larger its glow, and the more of it is sunk into the ground.
struct GlowSize {
    float scale;
    float sink;
};

constexpr GlowSize plain{1, 0};
constexpr GlowSize small{1.7f, 1.0f / 4};
constexpr GlowSize medium{2.2f, 1.0f / 3};
constexpr GlowSize large{2.8f, 1.0f / 2};

struct Consumable {
    int num = 0;
    const char* glow = "effect26";
    GlowSize size = plain;
    Restores hp = Restores::Nothing;
    Restores bp = Restores::Nothing;
    /// The condition that it cures, or `cureAll`.
    std::optional<Jotai> cures = Jotai::None;
};

// An empty optional stands for every condition; a row that names no cure holds `Jotai::None`
// instead.
constexpr std::optional<Jotai> cureAll;

using enum Restores;

constexpr Consumable consumables[]{
    {1, "effect26", plain, Some},
    {2, "effect26", small, Some},
    {3, "effect26", medium, Some},
    {4, "effect26", large, All},
    {5, "effect21", plain, Nothing, Some},
    {6, "effect21", small, Nothing, Some},
    {7, "effect21", medium, Nothing, Some},
    {8, "effect21", large, Nothing, All},
    {9, "effect27", plain, Some, Nothing, Jotai::Poison},
    {10, "effect27", small, Some, Nothing, Jotai::Sluggish},
    {11, "effect27", small, Some, Nothing, Jotai::Paralysis},
    {12, "effect27", large, Some, Nothing, cureAll},
    {13, "effect25", large, All, All},
};

Consumable consumableOf(const Item& item) {
    const auto* found = std::ranges::find(consumables, item.num, &Consumable::num);
    // An unlisted number gets the defaults: a plain glow that restores and cures nothing.
    return found == std::end(consumables) ? Consumable{} : *found;
}

}  // namespace

void MainScene::useConsumable(WeaponButton& button) {
    const Item& item = button.item();
    const Consumable effect = consumableOf(item);
    audio.play(Sound::Kaihuku);
    AnimatedSprite* glow =
        playOnce(canvas, {effect.glow, 5, effect.size.scale, 50, 1.5f}, hero.position() + Vec2{45, -20});
    glow->setY(glow->getY() - glow->getHeight() * effect.size.sink);

    // Item 9 lifts Poison but leaves Sluggish alone, while item 12 lifts either.
    if (hero.jotai() != Jotai::None && (effect.cures == cureAll || effect.cures == hero.jotai())) hero.remedy();
    if (effect.hp == Some) hpKaihuku(item.kougeki, hero);
    if (effect.bp == Some) bpKaihuku(item.kougeki, hero);
    // Adding the whole maximum is enough, since `changeHp` clamps: 30 of 100 becomes 130 and is
    // cut to 100.
    if (effect.hp == All) hero.changeHp(party.player->hp);
    if (effect.bp == All) hero.changeBp(rules::real(party.player->bp));
    taiki(hero);
    button.consumeOne();
}

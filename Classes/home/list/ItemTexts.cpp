/*
 * Turns items into the names, icon frames and stat texts that the lists and the detail panel show.
 * The public statBlock chooses a format by the item's kind, and the helpers put together one line
 * or block each.
 */
#include "Classes/home/list/ItemTexts.h"

#include "Classes/common/Constants.h"
#include "Classes/common/Utility.h"
#include "Classes/rules/Arithmetic.h"
#include "Classes/rules/WeaponLevels.h"

namespace {

// Begins with a line break, so it can only follow a first line.
std::string statLine(const char* caption, int value) {
    return std::string("\n") + caption + ": " + intToString(value);
}

// A base of 50 levelled to 55 ends in "50 (+5) ", and one levelled to 45 in "50 (-5) ", where the
// minus comes from the number itself.
std::string statLine(const char* caption, int base, int levelled) {
    const std::string line = statLine(caption, base);
    if (levelled == base) return line;
    return line + (levelled > base ? " (+" : " (") + intToString(levelled - base) + ") ";
}

std::string weaponBlock(const Item& item, const Item& levelled) {
    return trajectoryLine + statLine("Attack", item.kougeki, levelled.kougeki) +
           statLine("Durability", item.taikyu, levelled.taikyu) + statLine("BP Cost", item.bp, levelled.bp) +
           statLine("Prep Speed", item.gejiSpeed);
}

std::string magicBlock(const Item& item, int level) {
    // Converted before dividing to keep the fraction: 150 gives 1.5.
    std::string block = trajectoryLine + ("\nDamage: Consumed BPx" + floatToString(rules::real(item.kougeki) / 100));
    // Each level past the first adds 0.1, so level 3 shows 0.2.
    if (level > 1) block += "\n                (+" + floatToString(rules::real(level - 1) * 0.1f) + "times)";
    for (const char* caption : {"Durability", "BP Cost"}) block += statLine(caption, item.bp) + "% of MAX BP";
    return block + statLine("Prep Speed", item.gejiSpeed);
}

}  // namespace

std::string iconFrame(const Item& item) {
    // A buddy's plain name is taken by its tile strip.
    return itemFrameName(item.kind, item.num) + (item.kind == ItemKind::Otomo ? "a" : "");
}

std::string ownedName(const Item& item, int level) {
    if (rules::hasWeaponLevel(item.kind)) return item.name + " Lv" + intToString(level);
    // For consumables the level is the number owned.
    if (item.kind == ItemKind::Item) return item.name + " × " + intToString(level);
    return item.name;
}

std::string goldText(std::int64_t gold) {
    return longToString(gold) + " G";
}

std::string statBlock(const Item& item) {
    // The same item on both sides leaves no difference to print, and level 1 leaves out the magic
    // bonus.
    return statBlock(item, item, 1);
}

std::string statBlock(const Item& item, const Item& levelled, int level) {
    if (rules::isThrowingWeapon(item.kind)) return weaponBlock(item, levelled);
    if (item.kind == ItemKind::Mahou) return magicBlock(item, level);
    // Body armour keeps its defense in the field that holds a weapon's attack.
    if (item.kind == ItemKind::Karada) return "Defense: " + intToString(item.kougeki) + "\n" + item.info;
    return item.info;
}

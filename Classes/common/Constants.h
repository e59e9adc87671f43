#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "Classes/common/Enums.h"

/// A stage's tens are its area.
inline constexpr int firstStage = 11;
inline constexpr int finalStage = 99;

/// How many stages each area holds, from the first area on. The stages of an area are numbered on from its tens + 1.
inline constexpr std::array stageCounts{5, 6, 7, 7, 7, 7, 8, 8, 9};

/// The highest stage numbered `number` or less, for a number from the first stage to the final one.
constexpr int stageAtOrBelow(int number) {
    const int area = number / 10;
    const int place = number % 10;
    if (place == 0) return 10 * (area - 1) + stageCounts.at(area - 2);
    return 10 * area + std::min(place, stageCounts.at(area - 1));
}

inline constexpr int characterCount = toInt(CharacterId::Chloe);

/// An item's sprite frame is its kind's prefix followed by its number.
inline constexpr EnumTable<ItemKind, const char*, 13> kindSpriteName{
    "", "tanken", "ya", "ken", "yari", "ono", "tsuti", "mahou", "item", "karada", "akuse", "enemy", "otomo"};

inline constexpr EnumTable<StatIndex, const char*, 7> statusName{"", "HP", "BP", "Power", "Defense", "Speed", "Luck"};

inline std::string itemFrameName(ItemKind kind, int num) {
    return kindSpriteName[kind] + std::to_string(num);
}

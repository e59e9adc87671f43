#pragma once

#include <string>

#include "Classes/common/Enums.h"

/// A stage's tens are its area.
inline constexpr int firstStage = 11;
inline constexpr int finalStage = 99;

inline constexpr int characterCount = toInt(CharacterId::Chloe);

/// An item's sprite frame is its kind's prefix followed by its number.
inline constexpr EnumTable<ItemKind, const char*, 13> kindSpriteName{
    "", "tanken", "ya", "ken", "yari", "ono", "tsuti", "mahou", "item", "karada", "akuse", "enemy", "otomo"};

inline constexpr EnumTable<StatIndex, const char*, 7> statusName{"", "HP", "BP", "Power", "Defense", "Speed", "Luck"};

inline std::string itemFrameName(ItemKind kind, int num) {
    return kindSpriteName[kind] + std::to_string(num);
}

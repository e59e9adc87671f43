#pragma once

#include <cstdint>
#include <string>

struct Item;

/// The line of `statBlock` that the trajectory's arrow stands beside.
inline constexpr char trajectoryLine[] = "Trajectory:";

/// The frame of the item's still picture.
std::string iconFrame(const Item& item);

/// The name with a weapon's level or a consumable's count.
std::string ownedName(const Item& item, int level);

std::string goldText(std::int64_t gold);

/// The lines that tell what an item does.
std::string statBlock(const Item& item);
/// The same with what a weapon gains by `level`, at which its figures are those of `levelled`.
std::string statBlock(const Item& item, const Item& levelled, int level);

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Classes/home/HomeTag.h"
#include "Classes/home/list/ListViewItem.h"

/// Each has the number of its door's `HomeTag`.
enum class Shop { Weapons = toInt(HomeTag::BtnShoten1), Armour, Items, Pawn, GemExchange, Blacksmith, Magic };

inline constexpr std::size_t shopCount = 7;

struct ShopInfo {
    Shop shop;
    const char* doorFrame;
    /// Where its door stands in each town that has the shop.
    EnumTable<Town, std::optional<engine::Vec2>, 3> doors;
    const char* greeting;
    const char* thanks;
    const char* farewell;
};

extern const std::array<ShopInfo, shopCount> shops;

const ShopInfo& shopInfo(Shop shop);

/// The tile strip of the one who keeps `shop` in `town`.
std::string clerkStrip(Shop shop, Town town);

/// The item shop's one ware that is no consumable: it turns into a gem.
inline constexpr int gemItemId = 184;

/// What `shop` lists in the current town: its wares, or what it would take of the player's.
std::vector<ListViewItem> shopRows(Shop shop, const MenuScene& scene);

#include "Classes/rules/Prices.h"

#include "Classes/rules/Arithmetic.h"
#include "Classes/rules/WeaponLevels.h"

namespace rules {
namespace {

/// Prizes and rare finds carry a token price, which would make tempering them all but free.
constexpr int tokenPrice = 10;
constexpr int prizeWorth = 1000;

}  // namespace

bool canBeSold(const Item& item) {
    return item.gold != 0 && item.juel == 0;
}

int salePrice(const Item& item, int level) {
    const int half = item.gold / 2;
    if (hasWeaponLevel(item.kind)) return half + scaled(half, real(level - 1) / 5);
    if (item.kind == ItemKind::Item) return whole(real(half) / 2 * real(level));
    return half;
}

int temperPrice(const Item& item, int level) {
    return (item.gold == tokenPrice ? prizeWorth : item.gold) * level / 4;
}

}  // namespace rules

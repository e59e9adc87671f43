#include "Classes/rules/Stamina.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "Classes/data/Records.h"

namespace rules {
namespace {

constexpr int secondsPerPoint = 60;
constexpr int firstYear = 1900;

/// The seconds are taken off the last field alone, which may go negative. `readTimestamp` takes that in its stride.
std::string writeTimestamp(std::time_t time, int secondsEarlier) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[80];
    std::snprintf(text, sizeof text, "%d/%02d/%02d %02d:%02d:%02d", local.tm_year + firstYear, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec - secondsEarlier);
    return text;
}

/// Reads by position, since a new save separates the date with dashes.
std::int64_t readTimestamp(const std::string& text) {
    const auto field = [&text](std::size_t position) {
        return position < text.size() ? std::atoi(text.substr(position, 4).c_str()) : 0;
    };
    std::tm local{};
    local.tm_year = field(0) - firstYear;
    local.tm_mon = field(5) - 1;
    local.tm_mday = field(8);
    local.tm_hour = field(11);
    local.tm_min = field(14);
    local.tm_sec = field(17);
    local.tm_isdst = -1;
    return std::mktime(&local);
}

/// A calendar clock near either end of its range would overflow the difference, which then stops at that end.
std::int64_t secondsBetween(std::int64_t earlier, std::int64_t later) {
    std::int64_t elapsed = 0;
    if (!__builtin_sub_overflow(later, earlier, &elapsed)) return elapsed;
    return later < earlier ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

int staminaBonus(const std::vector<std::shared_ptr<Motimono>>& buddies) {
    int bonus = 0;
    for (const auto& buddy : buddies) bonus += buddy->level - 1;
    return bonus;
}

int staminaMax(const Info& info, int bonus) {
    return info.kodoPMax + info.level - 1 + bonus;
}

std::string staminaTimestamp(std::int64_t time) {
    return writeTimestamp(time, 0);
}

std::optional<StaminaWait> regenerateStamina(Info& info, int max, std::int64_t now) {
    if (info.kodoP >= max) return std::nullopt;

    const std::int64_t elapsed = secondsBetween(readTimestamp(info.timestamp), now);
    // A clock that was put back starts the minute afresh, and takes no points away.
    const std::int64_t counted = std::max<std::int64_t>(elapsed, 0);
    const int intoMinute = static_cast<int>(counted % secondsPerPoint);
    if (elapsed < 0 || elapsed >= secondsPerPoint) info.timestamp = writeTimestamp(now, intoMinute);
    info.kodoP = static_cast<int>(std::min<std::int64_t>(info.kodoP + counted / secondsPerPoint, max));

    const int missing = max - info.kodoP;
    if (missing == 0) return std::nullopt;
    if (elapsed == secondsPerPoint) return StaminaWait{missing, 0};
    return StaminaWait{missing - 1, secondsPerPoint - intoMinute};
}

}  // namespace rules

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

/// What a stamp can show: 1970 to the end of the year 9999.
constexpr std::int64_t latestStampTime = 253'402'300'799;
/// Ends a stamp in universal time. One without it is in the local time of the device that wrote it.
constexpr char universalMark = 'Z';

/// In universal time, so that moving to another time zone neither gives nor takes points.
std::string writeTimestamp(std::int64_t time) {
    const std::time_t shown = std::clamp<std::int64_t>(time, 0, latestStampTime);
    std::tm utc{};
    // Within that range the conversion cannot fail.
    gmtime_r(&shown, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d%c", utc.tm_year + firstYear, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, universalMark);
    return text;
}

/// Reads by position, since a new save of an older version separates the date with dashes, and the seconds of an
/// older stamp may be negative.
std::int64_t readTimestamp(const std::string& text) {
    const auto field = [&text](std::size_t position) {
        return position < text.size() ? std::atoi(text.substr(position, 4).c_str()) : 0;
    };
    std::tm stamp{};
    stamp.tm_year = field(0) - firstYear;
    stamp.tm_mon = field(5) - 1;
    stamp.tm_mday = field(8);
    stamp.tm_hour = field(11);
    stamp.tm_min = field(14);
    stamp.tm_sec = field(17);
    if (text.ends_with(universalMark)) return timegm(&stamp);
    stamp.tm_isdst = -1;
    return std::mktime(&stamp);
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
    return writeTimestamp(time);
}

std::optional<StaminaWait> regenerateStamina(Info& info, int max, std::int64_t now) {
    if (info.kodoP >= max) return std::nullopt;

    const std::int64_t elapsed = secondsBetween(readTimestamp(info.timestamp), now);
    // A clock that was put back starts the minute afresh, and takes no points away.
    const std::int64_t counted = std::max<std::int64_t>(elapsed, 0);
    const int intoMinute = static_cast<int>(counted % secondsPerPoint);
    if (elapsed < 0 || elapsed >= secondsPerPoint) info.timestamp = writeTimestamp(now - intoMinute);
    info.kodoP = static_cast<int>(std::min<std::int64_t>(info.kodoP + counted / secondsPerPoint, max));

    const int missing = max - info.kodoP;
    if (missing == 0) return std::nullopt;
    if (elapsed == secondsPerPoint) return StaminaWait{missing, 0};
    return StaminaWait{missing - 1, secondsPerPoint - intoMinute};
}

}  // namespace rules

/*
 * Runs the regeneration of stamina against a fixed clock and a fixed time zone. A call takes the
 * saved points and timestamp, the maximum and the time now; it updates the record in place and
 * returns the wait until the points are full, or nothing when they are. Stamps ending in Z are
 * read as UTC and those without it as local time, so the fixture has to control TZ for the whole
 * process and put it back afterwards.
 */
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gmock/gmock.h>

#include "Classes/data/Records.h"
#include "Classes/rules/Stamina.h"

namespace {

using rules::StaminaWait;

constexpr int max = 60;
constexpr std::int64_t noon = 1719828000;  // 1 July 2024, 12:00:00 in the zone below: summer time

class StaminaTest : public testing::Test {
protected:
    // POSIX counts offsets westwards, so CET-1 is one hour ahead of UTC. In July summer time adds
    // another, which makes noon here 10:00:00Z.
    StaminaTest() { setZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
    ~StaminaTest() override { setZone(savedZone_ ? savedZone_->c_str() : nullptr); }

    static void setZone(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        // The C library may keep using the former zone until tzset reads TZ again.
        tzset();
    }

private:
    // Initialised before the constructor's body changes TZ. It holds a copy, since setenv may
    // invalidate what getenv returned; empty means that TZ was unset.
    std::optional<std::string> savedZone_ =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(StaminaTest, RegeneratesOnePointAMinute) {
    const struct {
        const char* what;
        int points;
        const char* stamp;
        int secondsAfterNoon;
        int pointsAfter;
        const char* stampAfter;
        // Minutes and seconds until full. Ten missing points are 600 s, written {9, 60} while
        // nothing has been gained; a point gained on the minute leaves 540 s, written {9, 0}.
        std::optional<StaminaWait> wait;
    } cases[] = {
        {"just started", 50, "2024/07/01 10:00:00Z", 0, 50, "2024/07/01 10:00:00Z", StaminaWait{9, 60}},
        {"an older local stamp", 50, "2024/07/01 12:00:00", 20, 50, "2024/07/01 12:00:00", StaminaWait{9, 40}},
        {"a new save's dashes", 50, "2024-07-01 12:00:00", 20, 50, "2024-07-01 12:00:00", StaminaWait{9, 40}},
        {"on the minute", 50, "2024/07/01 12:00:00", 60, 51, "2024/07/01 10:01:00Z", StaminaWait{9, 0}},
        {"odd seconds carry over", 50, "2024/07/01 10:00:04Z", 182, 52, "2024/07/01 10:02:04Z", StaminaWait{7, 2}},
        {"older negative seconds", 52, "2024/07/01 12:03:-56", 184, 53, "2024/07/01 10:03:04Z", StaminaWait{7, 0}},
        {"clock put back", 50, "2024/07/01 11:00:00Z", 5, 50, "2024/07/01 10:00:05Z", StaminaWait{9, 60}},
        {"stops at the maximum", 50, "2024/06/01 12:00:00", 0, max, "2024/07/01 10:00:00Z", std::nullopt},
        {"full", max, "2024/06/01 12:00:00", 0, max, "2024/06/01 12:00:00", std::nullopt},
    };
    // The stamp moves on by whole minutes, so that the rest counts towards the next point. From
    // 10:00:04 to 10:03:02 are 178 s: two points, a stamp of 10:02:04, and 8 * 60 - 58 = 422 s to
    // go, which is {7, 2}.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Info info{.kodoP = c.points, .timestamp = c.stamp};
        EXPECT_EQ(rules::regenerateStamina(info, max, noon + c.secondsAfterNoon), c.wait);
        EXPECT_EQ(info.kodoP, c.pointsAfter);
        EXPECT_EQ(info.timestamp, c.stampAfter);
    }
}

TEST_F(StaminaTest, RepairsATimestampThatDoesNotParse) {
    Info info{.kodoP = 1, .timestamp = "?"};
    rules::regenerateStamina(info, max, noon);
    EXPECT_EQ(info.kodoP, max);
    // The stamp may lag behind the clock by the seconds of an unfinished minute, so the whole
    // minute before noon is accepted.
    EXPECT_THAT(info.timestamp, testing::MatchesRegex("2024/07/01 (09:59:..|10:00:00)Z"));
}

TEST_F(StaminaTest, AMoveToAnotherTimeZoneNeitherGivesNorTakesPoints) {
    for (const auto& [from, to] : {std::pair{"EST5EDT,M3.2.0,M11.1.0", "JST-9"}, {"JST-9", "EST5EDT,M3.2.0,M11.1.0"}}) {
        SCOPED_TRACE(from);
        setZone(from);
        Info info{.kodoP = 50, .timestamp = rules::staminaTimestamp(noon)};
        setZone(to);
        // 150 s give two points and leave 30 s over: 8 * 60 - 30 = 450 s. Reading the stamp as
        // local time would shift it by many hours.
        EXPECT_EQ(rules::regenerateStamina(info, max, noon + 150), (StaminaWait{7, 30}));
        EXPECT_EQ(info.kodoP, 52);
    }
}

TEST_F(StaminaTest, SurvivesClocksAtTheEndsOfTheirRange) {
    constexpr auto latest = std::numeric_limits<std::int64_t>::max();
    constexpr auto earliest = std::numeric_limits<std::int64_t>::min();
    constexpr char lastStamp[] = "9999/12/31 23:59:59Z";
    constexpr char firstStamp[] = "1970/01/01 00:00:00Z";
    const struct {
        const char* stamp;
        std::int64_t now;
        int pointsAfter;
        const char* stampAfter;
    } cases[] = {
        {"2024/07/01 12:00:00", latest, max, lastStamp},
        {"?", latest, max, lastStamp},  // reads as the year 0
        {"2024/07/01 12:00:00", 67'800'000'000'000'000, max, lastStamp},
        {"2024/07/01 12:00:00", earliest, 1, firstStamp},
        {"9999/12/31 23:59:59", earliest, 1, firstStamp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        Info info{.kodoP = 1, .timestamp = c.stamp};
        // A clock far ahead fills the points and one far behind gives none; in both cases the new
        // stamp is held within the years 1970 to 9999.
        rules::regenerateStamina(info, max, c.now);
        EXPECT_EQ(info.kodoP, c.pointsAfter);
        EXPECT_EQ(info.timestamp, c.stampAfter);
    }
}

}  // namespace

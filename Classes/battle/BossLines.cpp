/*
 * Chooses the words an opponent speaks and tells whether a boss mirrors the player's character.
 * `entranceSpeech` splits on the venue: one with a mode is looked up by mode and opponent number
 * against the player's record, and an ordinary stage by rank and stage number. The tables are
 * constant and nothing is remembered between calls, so the same arguments give the same answer. An
 * empty speech means that the opponent stays silent.
 */
#include "Classes/battle/BossLines.h"

#include <algorithm>

#include "Classes/rules/Opponents.h"

namespace battle {
namespace {

// Keyed by stage number. A second string is shown after the first in the same balloon, and the
// line breaks inside a string are set by hand.
constexpr std::pair<int, Speech> stageLines[]{
    {13, {"The thief is mine to\ncapture!"}},
    {15, {"I'll make you pay for this!"}},
    {24, {"Let's see what you're\nmade of!"}},
    {26, {"How dare you go against\nthe Empire."}},
    {34, {"I won't allow you to see\nHis Majesty!"}},
    {37, {"Show me what you're\nmade of!"}},
    {44, {"I vow to protect my\nkingdom!"}},
    {47, {"Those who wish to defy\nthe Empire shall be\ncrushed!"}},
    {54, {"I'm impressed you've\ncome this far. Heh heh...\nQuite commendable.", "But it all ends HERE!"}},
    {57, {"You don't stand a chance\nagainst me!"}},
    {64, {"I am Empress Sephilia's\nguardian maid.", "To go beyond this point,\nyou'll have to get past\nme first!"}},
    {67, {"Let's see what you can do!"}},
    {75, {"Time to get serious!"}},
    {78, {"You dare defy the\nDark Lord?", "Fools. You have no hope\nagainst my power!"}},
    {85, {"Heh heh... If you want\nto meet the King of\nHeaven, you'll have to\nget through me first!"}},
    {88, {"Very well, then. Let the\nentertainment begin!"}},
    {99,
     {"Heh heh heh... Even now,\nsomeone dares to defy\nme?",
      "Fine. I was dying of\nboredom anyway, so\nlet's have some fun!"}},
};

constexpr Speech finalBossLines{"Ha ha ha ha!\nYou're quite good!", "Now I'll take you on\nat full strength!"};

// A row is matched on both mode and number, since the same number occurs in several arenas. An
// opponent without a row says nothing.
struct ArenaLine {
    TogijoMode mode;
    int num;
    std::string_view line;
};

constexpr ArenaLine arenaLines[]{
    {TogijoMode::Togijo, 10, "You don't stand a chance!"},
    {TogijoMode::Togijo2, 7, "Let's start!"},
    {TogijoMode::Togijo2, 8, "I'm not holding back!"},
    {TogijoMode::Togijo2, 9, "Time for me to shine!"},
    {TogijoMode::Togijo2, 10, "This better be good!"},
    {TogijoMode::Togijo2, 11, "Think you can\noutmatch me?"},
    {TogijoMode::Togijo3, 4, "I believe... in you..."},
    {TogijoMode::Togijo3, 5, "I'll show you the true\nessence of black magic!"},
    {TogijoMode::Togijo3, 6, "Now I'll fight you for real!"},
    {TogijoMode::Togijo3, 7, "My power has been\nrestored, and I'll teach \nyou what fear is!"},
    {TogijoMode::Togijo3, 8, "My refined skill may be\ntoo much for you to \nhandle."},
    {TogijoMode::Togijo3, 9, "Do you remember me?"},
    {TogijoMode::Togijo3, 10, "Now you shall witness\nmy full power!"},
    {TogijoMode::Togijo3, 11, "Thank you for playing\nto the end!"},
};

// The witch is listed for two stages, so neither half of a pair identifies a row by itself.
constexpr std::pair<int, CharacterId> shadowBosses[]{
    {13, CharacterId::Hunter},      {24, CharacterId::Mercenary}, {34, CharacterId::Summoner},
    {44, CharacterId::Beastmaster}, {54, CharacterId::Witch},     {57, CharacterId::Emperor},
    {64, CharacterId::Maid},        {75, CharacterId::Witch},
};

/// An opponent falls silent once it has been beaten, except for the first arena's champion.
Speech arenaSpeech(TogijoMode mode, const Mon& mon, const Info& info) {
    // The second and third arenas each have their own record field. Other modes count as 0, which
    // is below any number in the table, so the first arena's opponent 10 speaks every time.
    const int record = mode == TogijoMode::Togijo2   ? info.togijoClearSu2
                       : mode == TogijoMode::Togijo3 ? info.help10Flg
                                                     : 0;
    for (const ArenaLine& row : arenaLines) {
        // The comparison is strict: with a record of 8, opponent 8 is silent and opponent 9 still
        // speaks.
        if (row.mode == mode && row.num == mon.num && record < mon.num) return {row.line};
    }
    return {};
}

}  // namespace

Speech entranceSpeech(const rules::Venue& venue, const Mon& mon, const Info& info) {
    // Venues with a mode leave here, so the tests of cleared stages and boss grade below apply to
    // ordinary stages only.
    if (venue.mode) return arenaSpeech(*venue.mode, mon, info);
    if (venue.isCleared() || mon.boss == 0) return {};
    // Must stay ahead of the next test, which silences every rank but the first and would swallow
    // these lines.
    if (venue.number() == finalStage && venue.stage.rank == StageRank::Rank4) return finalBossLines;
    // The table describes a stage's own boss, so a roaming one that turns up there must not speak
    // its lines.
    if (venue.stage.rank != StageRank::Rank1 || rules::isRoamingBoss(venue, mon)) return {};
    for (const auto& [stage, speech] : stageLines) {
        if (stage == venue.number()) return speech;
    }
    return {};
}

Speech witchSpeech(TogijoMode mode) {
    // Any mode other than `Majo1` gets the second line, so callers should pass only the witch's
    // two battles.
    return {mode == TogijoMode::Majo1 ? "Now be amazed by my\ndazzling magic!" : "I have no intention\nof losing!"};
}

bool isShadowBoss(const rules::Venue& venue, const Mon& mon, CharacterId hero) {
    // Stage and character are compared as one pair: stage 13 played as the Hunter matches, stage
    // 24 as the Hunter doesn't.
    return mon.boss > 0 && std::ranges::count(shadowBosses, std::pair(venue.number(), hero)) != 0;
}

}  // namespace battle

/*
 * Loads the audio of one battle up front and then hands it out by index. The constructor turns the
 * venue into a programme of file names and passes each name to the resource manager, keeping what
 * that returns. Afterwards `play` looks up an effect by its `Sound` value, and `bossMusic` looks
 * up a piece by the boss's grade, so both depend on the order in which the tables were filled.
 */
#include "Classes/battle/BattleAudio.h"

#include <algorithm>

#include "Classes/toolkit/ResourceUtil.h"

namespace battle {
namespace {

/// In the order of `Sound`.
constexpr std::array<const char*, toInt(Sound::Count)> soundNames{
    "btn",     "kin",   "damage",      "taosu",       "taosu2",    "swing1",  "swing2", "swing3",  "kaihuku",
    "levelup", "mahou", "mahouDamage", "mahouSousai", "waza",      "waza2",   "hikari", "hikari2", "hoken",
    "fire",    "wind",  "ice",         "hurea",       "darkhurea", "thunder", "divain", "holy"};

struct Programme {
    std::string stage;
    /// By boss grade, from 1.
    std::vector<std::string> bosses;
};

// No stage number stands in two rows, so the order of the rows doesn't matter. Stage 24 gives
// "bosu2", while stage 16 is in no row and gets the fallback.
std::string stageBossMusic(int stage) {
    const std::pair<const char*, std::vector<int>> pieces[]{
        {"bosu2", {13, 24, 34, 44, 64, 85}},
        {"bosu3", {14, 25, 35, 36, 45, 46, 55, 56, 65, 66, 76, 77, 86, 87}},
        {"bosu4", {15, 26, 37, 47, 67, 91, 92, 93, 94, 96}},
        {"bosu5", {57, 95}},
        {"bosu6", {78, 97}},
        {"bosu7", {88, 98}},
        {"bosu8", {99}},
        {"majo", {54, 75}},
    };
    for (const auto& [piece, stages] : pieces) {
        if (std::ranges::count(stages, stage) != 0) return piece;
    }
    return "bosu1";
}

Programme programmeOf(const rules::Venue& venue) {
    // The list holds a single piece, so on an ordinary stage only grade 1 has boss music.
    if (venue.isOrdinary()) return {std::to_string(venue.area()), {stageBossMusic(venue.number())}};
    // Reading `mode` without a check relies on a venue that isn't ordinary having one.
    switch (*venue.mode) {
        case TogijoMode::Togijo: return {"togijo", {"bosu1", "bosu2", "bosu3", "bosu4"}};
        case TogijoMode::Togijo2: return {"togijo2", {"bosu1", "bosu2", "bosu3", "bosu4", "bosu5"}};
        case TogijoMode::Togijo3: return {"togijo3", {"bosu4", "bosu6", "bosu7", "majo", "bosu8"}};
        default: return {"majo", {"bosu1"}};
    }
}

}  // namespace

BattleAudio::BattleAudio(ResourceUtil& util, const rules::Venue& venue) : util_(util) {
    prepareSoundAndMusic(venue);
}

void BattleAudio::prepareSoundAndMusic(const rules::Venue& venue) {
    // Both arrays have `Sound::Count` elements and are filled in step. A new `Sound` without a
    // name would leave a null pointer in `soundNames`, from which no string can be built.
    std::ranges::transform(soundNames, sounds_.begin(),
                           [&](const std::string& name) { return util_.getSound(name + ".mp3"); });
    const Programme programme = programmeOf(venue);
    stageMusic = util_.getMusic(programme.stage + ".mp3");
    for (const std::string& name : programme.bosses) bossMusic_.push_back(util_.getMusic(name + ".mp3"));
    loseMusic = util_.getMusic("lose.mp3");
    clearMusic = util_.getMusic("clear.mp3");
}

void BattleAudio::play(Sound sound) const {
    util_.playSound(sounds_[toInt(sound)]);
}

std::string BattleAudio::bossMusic(int grade) const {
    // Grades count from 1 and the vector from 0. The first arena has four pieces, so grade 4 reads
    // index 3, and grades 0 and 5 never reach the vector.
    return grade >= 1 && grade <= std::ssize(bossMusic_) ? bossMusic_[grade - 1] : "";
}

}  // namespace battle

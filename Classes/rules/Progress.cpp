/*
 * Moves the hero's level and the story forward after a battle. Most stages simply open the next
 * number, while the milestone table overrides the successor and names the event to queue.
 */
#include "Classes/rules/Progress.h"

#include "Classes/rules/Arithmetic.h"

namespace rules {
namespace {

/// A stage whose first clear moves the story on.
struct Milestone {
    int stage;
    int next;
    int event;
};

// Stage 15 leads to 21, skipping the numbers between. Stages 78, 88 and 99 name themselves, so
// clearing them opens nothing further.
constexpr Milestone milestones[]{
    {11, 12, 1}, {15, 21, 2}, {26, 31, 3}, {37, 41, 4}, {47, 51, 5},
    {57, 61, 6}, {67, 71, 7}, {78, 78, 8}, {88, 88, 9}, {99, 99, 13},
};

const Milestone* milestoneAt(int stage) {
    for (const Milestone& milestone : milestones) {
        if (milestone.stage == stage) return &milestone;
    }
    return nullptr;
}

}  // namespace

bool gainExp(Info& info, int exp, const std::vector<std::shared_ptr<Exp>>& expList) {
    const int before = info.level;
    info.exp = saturatingAdd(info.exp, exp);
    // One pass can give several levels, as each row is compared with the level just reached. This
    // needs ascending rows: in descending order a single level would be gained.
    for (const auto& row : expList) {
        if (row->level != info.level + 1 || row->level > maxHeroLevel || info.exp < row->exp) continue;
        info.exp -= row->exp;
        ++info.level;
    }
    return info.level > before;
}

int nextStage(int stage) {
    const Milestone* milestone = milestoneAt(stage);
    return milestone ? milestone->next : stage + 1;
}

void recordFirstClear(Info& info, Stage& stage) {
    stage.clearFlg = 1;
    // Taking the maximum keeps a late clear of an early stage from setting progress back.
    info.stage = std::max(info.stage, nextStage(stage.stage));
    const Milestone* milestone = milestoneAt(stage.stage);
    // Only the lowest rank queues the event. A repeated call would set it pending again.
    if (milestone && stage.rank == StageRank::Rank1) info.eventFlg(milestone->event) = EventState::Pending;
}

}  // namespace rules

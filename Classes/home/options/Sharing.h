#pragma once

#include <array>

#include "Classes/home/HomePart.h"

struct ShareChannel;

/// The two share buttons, each with the badge that promises its one-time reward.
class Sharing : public HomePart {
public:
    Sharing(MenuScene& scene, engine::Node& parent);

    /// Does nothing for a tag that is not a share button's.
    void onClick(HomeTag tag);
    /// Marks one finished share as rewarded, without saving, and gives the gems that it is worth; 0 when none is due.
    int takeReward();

private:
    void share(const ShareChannel& channel);
    void postWithPicture(const ShareChannel& channel);
    void showBadges() const;

    std::array<engine::Node*, 2> badges_{};
};

#pragma once

#include <array>

#include "Classes/home/HomePart.h"

struct ShareChannel;

/// The two share buttons, each with the badge that promises its one-time reward.
class Sharing : public HomePart {
public:
    /// Gems for the first share to each service.
    static constexpr int reward = 10;

    Sharing(MenuScene& scene, engine::Node& parent);

    /// Does nothing for a tag that is not a share button's.
    void onClick(HomeTag tag);
    /// The progress record's flag of a share that is done but not yet rewarded; null when there is none.
    ShareState* dueReward() const;
    void showBadges() const;

private:
    void share(const ShareChannel& channel);
    void postWithPicture(const ShareChannel& channel);

    std::array<engine::Node*, 2> badges_{};
};

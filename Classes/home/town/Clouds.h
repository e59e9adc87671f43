#pragma once

#include <vector>

#include "Classes/home/HomePart.h"

/// The clouds that drift across the town, between its backdrop and its doors.
class Clouds : public HomePart {
public:
    Clouds(MenuScene& scene, engine::Node& page, int z);

    void setVisible(bool visible) { sky_->setVisible(visible); }
    /// Moves them on by one frame.
    void drift();

private:
    engine::Node* sky_;
    std::vector<ExSprite*> clouds_;
};

#pragma once

#include "Classes/home/HomePart.h"

/// The maiden's help pages, and the two notices that she brings in the same way.
class HelpOverlay : public HomePart {
public:
    using HomePart::HomePart;

    /// Opens the overlay that is due with this click, if any. True when the click is to have no other effect.
    bool interceptClick(HomeTag tag);
    /// Acts on one of the review request's two buttons.
    void answerReview(HomeTag tag);
};

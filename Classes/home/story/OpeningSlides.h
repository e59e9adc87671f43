#pragma once

#include <vector>

#include "Classes/home/HomePart.h"

/// A slide show that gives way to the town page. It has no clock of its own: whoever starts it calls the steps.
class OpeningSlides : public HomePart {
public:
    using HomePart::HomePart;

    /// Takes at least one slide, none of them in the scene yet.
    void start(std::vector<ExSprite*> slides);
    /// One step: holds the slide, or moves on. Does nothing unless the show is running.
    void showOpening();
    /// Cuts the hold short, once the slide has had a moment.
    void onTap();
    bool isRunning() const { return openingRunning; }

private:
    static constexpr int openingHold = 15;
    /// The show ends when it gets to this slide.
    static constexpr int lastIndex = 1;

    void showSlide();
    void finish();

    int openingIndex = -1;  ///< of the next slide
    int openingTicks = 0;
    bool openingRunning = false;
    ExSprite* openingSlide = nullptr;
    std::vector<ExSprite*> openingSlides;
};

/*
 * No click is held back here, and a review answer changes nothing.
 */
#include "Classes/home/story/HelpOverlay.h"

bool HelpOverlay::interceptClick(HomeTag) {
    return false;
}
void HelpOverlay::answerReview(HomeTag) {}

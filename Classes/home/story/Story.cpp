#include "Classes/home/story/Story.h"

void Story::countToStaging() {}
void Story::restage() {}
void Story::onSceneTouchEvent(engine::Vec2) {}

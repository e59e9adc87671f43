/*
 * Builds the backdrop and moves it to the right. An arena gets a single centred tile; a stage gets
 * a ring of four sky tiles, five clouds, a cliff and a deck. rampSpeed changes the speed by one
 * step per call, and scroll turns that speed into distance. `haikei_` and `kumo_` must keep their
 * order, because scroll finds neighbours and cloud settings by index.
 */
#include "Classes/battle/Scenery.h"

#include "Classes/common/Random.h"

namespace battle {
namespace {

/// A sky tile whose centre has passed this point is out of sight.
constexpr float tileLimit = 1704;

struct Cloud {
    const char* frame;
    float y;
    float speedFactor;
    float resetX;
};

constexpr Cloud clouds[]{
    {"kumo1", -50, 3, -1300},    {"kumo2", 0, 3.6f, -1200},  {"kumo3", 50, 2.2f, -1100},
    {"kumo4", 100, 1.8f, -1000}, {"kumo5", 150, 1.4f, -900},
};

constexpr EnumTable<TogijoMode, const char*, 6> arenaBackdrops{"",           "togijo",     "togijo2",
                                                               "togijoMajo", "togijoMajo", "togijo3"};

engine::Color skyTint(int stage) {
    switch (stage) {
        case 91: return {180, 150, 180};
        case 92: return {185, 185, 200};
        case 93: return {210, 210, 220};
        case 94: return {230, 230, 240};
        case 96: return {210, 180, 190};
        case 97: return {180, 120, 140};
        case 98: return {100, 90, 110};
        default: return engine::white;
    }
}

std::uint8_t cloudOpacity(int area) {
    switch (area) {
        case 2: return 200;
        case 3: return 150;
        case 4: return 210;
        default: return 255;
    }
}

const char* cliffFrame(int area) {
    return area == 2 || area == 3 || area == 5 || area == 7 ? "gake2" : "gake";
}

}  // namespace

Scenery::Scenery(Canvas canvas, const rules::Venue& venue, bool lowIntensity) : canvas_(canvas) {
    // An arena shows no cliff, but its opponents stand where the cliff's middle would be.
    gakeSprite_ = canvas.util().getSprite(cliffFrame(venue.area()));
    if (venue.mode) {
        addTile(arenaBackdrops[*venue.mode], engine::white);
        haikei_.front()->setPosition(screenCentre.x, 0);
        return;
    }
    buildSky(venue, lowIntensity);
    // Waits one width to the left of the screen, out of sight until slideCliffIn.
    canvas.add(gakeSprite_, {-gakeSprite_->getWidth(), 0}, 3)->setGlobalZOrder(sceneryPlane);
    kanpanSprite_ = canvas.rightAlignedSprite("kanpan", 0, 0, 3);
    kanpanSprite_->setGlobalZOrder(sceneryPlane);
}

void Scenery::addTile(const std::string& frame, engine::Color tint) {
    ExSprite* tile = canvas_.util().getSprite(frame);
    // A tile is placed by the middle of its lower edge.
    tile->setAnchorPoint({0.5f, 0});
    tile->setGlobalZOrder(sceneryPlane);
    tile->setColor(tint);
    haikei_.push_back(canvas_.add(tile, {}, 1));
}

void Scenery::buildSky(const rules::Venue& venue, bool lowIntensity) {
    const engine::Color tint = skyTint(venue.number());
    // Two pictures alternate over an even number of tiles, so the pattern still holds when the
    // last tile wraps round to the front.
    for (const char* frame : {"haikei1", "haikei2", "haikei1", "haikei2"}) addTile(frame, tint);
    // Neighbours overlap by a point, so that no seam shows.
    const float width = haikei_.front()->getWidth();
    // For a width of 600 the middles are -693, -94, 505 and 1104: the last is one width short of
    // the limit.
    float x = tileLimit - 4 * width + 3;
    for (ExSprite* tile : haikei_) tile->setPosition(std::exchange(x, x + width - 1), 0);

    for (const Cloud& cloud : clouds) {
        ExSprite* sprite = kumo_.emplace_back(canvas_.sprite(cloud.frame, {randomHundredths() * -1500, cloud.y}, 2));
        sprite->setGlobalZOrder(sceneryPlane);
        sprite->setColor(tint);
        sprite->setOpacity(cloudOpacity(venue.area()));
        // Hidden clouds still exist and move, which keeps `kumo_` in step with `clouds`.
        sprite->setVisible(!lowIntensity);
    }
}

void Scenery::scroll(float frames) {
    const float distance = scrollSpeed_ * frames;
    for (ExSprite* tile : haikei_) tile->setPosition(tile->getPositionX() + distance, 0);
    for (std::size_t i = 0; i < haikei_.size(); ++i) {
        if (haikei_[i]->getPositionX() <= tileLimit) continue;
        // The tile after the rightmost in the ring is the leftmost: when tile 3 passes the limit
        // it goes in front of tile 0, and later tile 2 goes in front of tile 3. This needs steps
        // shorter than a tile.
        const ExSprite* leftmost = haikei_[(i + 1) % haikei_.size()];
        haikei_[i]->setPosition(leftmost->getPositionX() - haikei_[i]->getWidth() + 1, 0);
    }
    for (std::size_t i = 0; i < kumo_.size(); ++i) {
        const float x = kumo_[i]->getX() + distance * clouds[i].speedFactor;
        kumo_[i]->setX(x > screenWidth ? clouds[i].resetX : x);
    }
}

void Scenery::rampSpeed(bool walking, bool openingApproach) {
    constexpr float approachSpeed = 3.5f;
    constexpr float cruisingSpeed = 2;
    constexpr float driftingSpeed = 0.4f;
    if (braking_) {
        // The sky does not stop: at 0.03 a step it takes about 54 steps from 2 to 0.4 and then
        // drifts on.
        if (scrollSpeed_ > driftingSpeed) scrollSpeed_ -= openingApproach ? 0.06f : 0.03f;
    } else if (walking && openingApproach) {
        scrollSpeed_ = approachSpeed;
    } else if (walking && scrollSpeed_ <= cruisingSpeed) {
        // From 0.4 this takes 23 steps and ends just above 2. A higher speed left over from the
        // approach stays until braking.
        scrollSpeed_ += 0.07f;
    }
}

void Scenery::slideCliffIn(float seconds) {
    // An earlier move or fade that still ran would fight with the values set here.
    gakeSprite_->stopAllActions();
    gakeSprite_->setOpacity(255);
    gakeSprite_->setPosition(-gakeSprite_->getWidth(), 0);
    gakeSprite_->runAction(engine::act::moveTo(seconds, {0, 0}));
}

}  // namespace battle

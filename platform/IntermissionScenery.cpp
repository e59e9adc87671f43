/*
 * Builds a backdrop that runs by itself: one node whose children are added back to front, as sky,
 * stars, clouds and airship, with their actions already started. The pictures all go through
 * `hang`, which turns a fraction of the sky into a position, so the node must have its content
 * size before the first one is hung. `seconds` times the drift of the clouds and the airship's
 * crossing alike, while the twinkling and the bobbing repeat without end.
 */
#include "platform/IntermissionScenery.h"

#include <string>

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace platform {
namespace {

using namespace engine;

constexpr char skyImage[] = "intermission/sky.png";
constexpr char starImage[] = "intermission/star.png";
constexpr char airshipImage[] = "intermission/airship.png";

/// Places are fractions of the sky.
constexpr Vec2 stars[] = {{0.06f, 0.9f},  {0.14f, 0.72f}, {0.23f, 0.94f}, {0.29f, 0.8f}, {0.42f, 0.96f},
                          {0.63f, 0.95f}, {0.73f, 0.83f}, {0.84f, 0.7f},  {0.95f, 0.78f}};

struct Cloud {
    Vec2 place;
    int depth;  ///< 1 to 3: a nearer cloud is larger, lower and drifts faster
    Color tint;
};

constexpr Color farTint{226, 160, 190};
constexpr Color middleTint{255, 214, 214};

/// Back to front. Every picture is drawn at its own pixels, so that all share one pixel size.
constexpr Cloud clouds[] = {
    {{0.2f, 0.56f}, 1, farTint},     {{0.62f, 0.37f}, 1, farTint},    {{0.93f, 0.52f}, 1, farTint},
    {{0.12f, 0.27f}, 2, middleTint}, {{0.86f, 0.24f}, 2, middleTint}, {{0.3f, 0.1f}, 2, middleTint},
    {{0.68f, 0.08f}, 3, middleTint}, {{1.1f, 0.08f}, 3, middleTint},  {{0.05f, 0.0f}, 3, white},
    {{0.45f, -0.02f}, 3, white},     {{0.85f, 0.0f}, 3, white},       {{1.25f, -0.02f}, 3, white},
};

constexpr float driftPerDepth = 14;
constexpr Vec2 departure{0.16f, 0.43f};
constexpr Vec2 arrival{0.84f, 0.46f};
constexpr float bobHeight = 14;

Vec2 pointIn(const Node& sky, Vec2 place) {
    return {place.x * sky.getContentSize().width, place.y * sky.getContentSize().height};
}

/// A missing image leaves its sprite empty.
Sprite& hang(Node& sky, const std::string& image, Vec2 place) {
    const auto sprite = make<Sprite>();
    if (Texture* texture = director().textures().load(image)) sprite->setSpriteFrame(SpriteFrame::whole(texture));
    sprite->setPosition(pointIn(sky, place));
    sky.addChild(sprite);
    return *sprite;
}

void addSky(Node& sky) {
    Sprite& picture = hang(sky, skyImage, {0, 0});
    // Anchored by its corner, the picture starts at the sky's origin. It is not scaled to the sky,
    // which clips whatever sticks out.
    picture.setAnchorPoint({0, 0});
}

void addStars(Node& sky) {
    for (const Vec2 place : stars) {
        // The place across also sets the pace, so the stars fall out of step: the one at 0.06
        // takes 0.43 s each way, the one at 0.95 takes 0.875 s.
        const float twinkle = 0.4f + place.x / 2;
        hang(sky, starImage, place)
            .runAction(act::repeatForever(act::sequence(act::fadeTo(twinkle, 70), act::fadeIn(twinkle))));
    }
}

void addClouds(Node& sky, float seconds) {
    for (const Cloud& cloud : clouds) {
        Sprite& sprite = hang(sky, "intermission/cloud" + std::to_string(cloud.depth) + ".png", cloud.place);
        // A cloud's place is the middle of its lower edge, so a height of -0.02 sinks it slightly
        // below the sky.
        sprite.setAnchorPoint({0.5f, 0});
        sprite.setColor(cloud.tint);
        // The distance grows with `seconds`, which keeps the speed fixed: at depth 3 it is 42 a
        // second, or 210 to the left in five seconds. Clouds placed at 1.1 and 1.25 start beyond
        // the right edge and move in towards it.
        sprite.runAction(act::moveBy(seconds, {-driftPerDepth * static_cast<float>(cloud.depth) * seconds, 0}));
    }
}

void addAirship(Node& sky, float seconds) {
    const auto bob = [](float height) { return act::eased(act::ease::sineInOut(), act::moveBy(0.9f, {0, height})); };
    Sprite& airship = hang(sky, airshipImage, departure);
    airship.runAction(act::moveTo(seconds, pointIn(sky, arrival)));
    // Rises 14 in 0.9 s and sinks 14 in the next, so the bob adds no height over time. It shares
    // the sprite with the crossing, so the two moves have to add up.
    airship.runAction(act::repeatForever(act::sequence(bob(bobHeight), bob(-bobHeight))));
}

}  // namespace

Ref<Node> makeIntermissionScenery(Size size, float seconds) {
    auto sky = make<Node>();
    sky->setContentSize(size);
    sky->setClipsChildren(true);
    addSky(*sky);
    addStars(*sky);
    addClouds(*sky, seconds);
    addAirship(*sky, seconds);
    return sky;
}

}  // namespace platform

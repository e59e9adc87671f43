/*
 * Builds two scenes that load the engine without any game code, painting their textures in memory;
 * only the counters use a font file. paint turns a function of u and v into a texture, and
 * addSprite hangs a sprite with it in the scene. The battle scene mixes large layers, moving
 * clouds, spinning tiles, particles and changing text, while the tween scene repeats one small
 * sprite and action as often as asked. Places and speeds are drawn from randomBits, so they depend
 * on its state.
 */
#include "tools/bench/EngineScenes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/actions/Actions.h"
#include "engine/base/Environment.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace bench {
namespace {

using namespace engine;

// Comes in steps of 1/10000, from 0 to 0.9999, and never reaches 1.
float randomShare() {
    return static_cast<float>(randomBits() % 10000) / 10000;
}

Vec2 randomPlace() {
    return {randomShare() * screen.width, randomShare() * screen.height};
}

// Calls `pixel` with u and v from 0 to just under 1. Channels must lie between 0 and 1, since they
// are scaled to a byte without a clamp.
template <class Pixel>
Ref<Texture> paint(Size size, Pixel pixel) {
    Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
    image.rgba.resize(static_cast<std::size_t>(4 * image.width * image.height));
    std::uint8_t* out = image.rgba.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Tint tint = pixel(static_cast<float>(x) / size.width, static_cast<float>(y) / size.height);
            for (const float channel : {tint.r, tint.g, tint.b, tint.a})
                *out++ = static_cast<std::uint8_t>(channel * 255);
        }
    }
    return make<Texture>(std::move(image), Filter::Linear);
}

Tint blob(float u, float v) {
    // Opacity falls from 1 in the middle to 0 at a distance of 0.5. In the corners it would go
    // below zero, which does not fit a byte, hence the maximum.
    return {1, 1, 1, std::max(0.f, 1 - 2 * std::hypot(u - 0.5f, v - 0.5f))};
}

Tint tile(float u, float v) {
    // Cuts the corners off the square: the middle of a side sums to 0.5 and is opaque, a corner
    // sums to 1 and is clear.
    return {u, v, 0.6f, std::abs(u - 0.5f) + std::abs(v - 0.5f) < 0.6f ? 1.f : 0.f};
}

// The scene keeps the sprite after the local reference is gone, so the returned pointer is good
// while the sprite stays in the scene.
Sprite* addSprite(Scene& scene, Texture* texture, Vec2 position) {
    const auto sprite = make<Sprite>(SpriteFrame::whole(texture));
    sprite->setPosition(position);
    scene.addChild(sprite);
    return sprite;
}

void addScenery(Scene& scene) {
    const Vec2 centre{screen.width / 2, screen.height / 2};
    const auto sky = [](float u, float v) { return Tint{0.1f, 0.1f + 0.2f * v, 0.3f + 0.2f * u, 1}; };
    const auto hills = [](float u, float v) {
        return Tint{0.2f, 0.3f, 0.2f, v > 0.55f + 0.1f * std::sin(u * 9) ? 1.f : 0.f};
    };
    const auto haze = [](float, float v) { return Tint{0.3f, 0.2f, 0.1f, v * v * 0.7f}; };
    addSprite(scene, paint(screen, sky), centre);
    addSprite(scene, paint(screen, hills), centre);
    addSprite(scene, paint(screen, haze), centre);

    const Ref<Texture> puff = paint({512, 256}, blob);
    for (const float i : {1, 2, 3, 4, 5}) {
        Sprite* cloud = addSprite(scene, puff, {i * 125, screen.height - i * 60});
        cloud->setAnchorPoint({0, 1});
        cloud->schedule(0, [cloud](float seconds) {
            // The remainder by 1136 - 512 = 624 sends a cloud back to the left before its picture
            // would pass the right border. The fifth starts at 625 and so wraps on its first move.
            cloud->setPositionX(std::fmod(cloud->getPositionX() + seconds * 20, screen.width - 512));
        });
    }
}

void addSparks(Scene& scene) {
    // At 2000 a second the 500 places could be refilled in a quarter of a second, well within a
    // spark's life of about 1.5, so the system stays near its capacity.
    EmitterDesign design({.capacity = 500,
                          .rate = 2000,
                          .life = {1.5f, 0.5f},
                          .startSize = {32},
                          .speed = {95, 55},
                          .angle = {0, 180},
                          .startColor = {1, 0.6f, 0.2f, 1},
                          .endColor = {1, 0.2f, 0.1f, 0},
                          .burst = 500});
    design.texture = paint({32, 32}, blob);
    const auto sparks = make<ParticleSystem>(std::make_shared<ParticleDesign>(1, design));
    sparks->setPosition(screen.width / 2, screen.height / 2);
    scene.addChild(sparks);
    sparks->start();
}

void addCounters(Scene& scene) {
    for (int i = 1; i <= 12; ++i) {
        const auto label = make<Label>("", "fonts/Roboto-Medium.ttf", 24.f);
        label->setPosition(20, screen.height - 28 - 45 * static_cast<float>(i));
        // The closure takes a plain pointer, as a counted one would make the label keep itself
        // alive. Its own copy of the points goes up with each call, so the text has to be laid out
        // anew.
        label->schedule(0, [label = label.get(), points = i * 700](float) mutable {
            label->setString("HP " + std::to_string(++points % 9999) + " / 9999");
        });
        scene.addChild(label);
    }
}

/// TWEEN_COUNT from the environment, or 10,000.
int tweenCount() {
    const char* const given = std::getenv("TWEEN_COUNT");
    if (!given) return 10000;
    const std::string_view text(given);
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be a number: an empty one, "12x" or one too large for an int is refused.
    // 0 is allowed and gives an empty scene.
    if (error != std::errc() || end != text.data() + text.size() || count < 0) {
        throw std::invalid_argument("TWEEN_COUNT must be a whole number of sprites, not \"" + std::string(text) + "\"");
    }
    return count;
}

/// Goes to a random place, turning once on the way.
class Wander final : public Tween {
public:
    using Tween::Tween;

    // Each start sets out from where the sprite is now, so a repeated run goes on without a jump.
    void startWithTarget(Node& target) override {
        from_ = target.getPosition();
        way_ = randomPlace() - from_;
    }

    void update(Node& target, float progress) override {
        // Eases in and out: a quarter of the time covers 0.156 of the way, and half the time
        // covers half.
        const float smooth = progress * progress * (3 - 2 * progress);
        target.setPosition(from_ + way_ * smooth);
        // Ends on a full turn, which looks the same as the 0 that the next run begins with.
        target.setRotation(360 * smooth);
    }

private:
    Vec2 from_;
    Vec2 way_;
};

}  // namespace

Ref<Scene> makeBattleScene() {
    const auto scene = make<Scene>();
    addScenery(*scene);
    // All 150 sprites share this one texture.
    const Ref<Texture> texture = paint({32, 32}, tile);
    for (int i = 0; i < 150; ++i) {
        addSprite(*scene, texture, randomPlace())->runAction(act::repeatForever(act::rotateBy(1, randomShare() * 230)));
    }
    addSparks(*scene);
    addCounters(*scene);
    return scene;
}

Ref<Scene> makeTweenScene() {
    const auto scene = make<Scene>();
    const Ref<Texture> texture = paint({16, 16}, tile);
    // The count is read once, before the first sprite. Each action gets a length of its own, from
    // 1 to just under 3, so the sprites do not turn in step.
    for (int i = tweenCount(); i > 0; --i) {
        addSprite(*scene, texture, randomPlace())
            ->runAction(act::repeatForever(std::make_unique<Wander>(1 + randomShare() * 2)));
    }
    return scene;
}

}  // namespace bench

#include "platform/IntermissionScenery.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace platform {
namespace {

using namespace engine;

/// Rows of equal length, a letter of `inks` to a pixel; any other character is clear.
using Picture = std::span<const std::string_view>;

struct Ink {
    char letter;
    Color color;
};

constexpr Ink inks[] = {
    {'#', {43, 26, 52}},    {'R', {226, 74, 66}},  {'r', {158, 40, 66}},  {'W', {255, 244, 220}},
    {'w', {218, 190, 186}}, {'Y', {255, 210, 84}}, {'B', {176, 116, 66}}, {'b', {116, 70, 52}},
};

// clang-format off
constexpr std::string_view airshipPicture[] = {
    "###         ##############          ",
    "#RR#    ####WWRRRRWWWWRRRR####      ",
    "#RRR# ##RRWWWRRRRRWWWWWRRRRWWW##    ",
    " #RRR#RRRWWWWRRRRRWWWWWRRRRRWWWR##  ",
    "  ###RRRRWWWRRRRRWWWWWWWRRRRWWWWRY# ",
    " #WWWRRRRWWWRRRRRWWWWWWWRRRRWWWWRYY#",
    " #wwwRRRRWWWRRRRRWWWWWWWRRRRWWWWRYY#",
    "  ###rrrrwWWRRRRRWWWWWWWRRRRWWwwrY# ",
    " #rrr#rrrwwwwrrrrrwwwwwrrrrrwwwr##  ",
    "#rrr# ##rrwwwrrrrrwwwwwrrrrwww##    ",
    "#rr#    ####wwrrrrwwwwrrrr####      ",
    "###         ##############          ",
    "            b     bb     b          ",
    "       #####b     bb     b     ##   ",
    "      #RRRRR#     bb     b    #Y#   ",
    "    w  #BYB#b     bb     b  ##Y#    ",
    "    w  #BBB#################YY#     ",
    "    ####YYYYYYYYYYYYYYYYYYYYY#      ",
    "    w  #BBBBBWBBBBWBBBBWBBBB#       ",
    "    w   #bBBBBBBBBBBBBBBBBb#        ",
    "         ##bbbbbbbbbbbbbb##         ",
    "           ##############           ",
};

constexpr std::string_view cloudPicture[] = {
    "             WWWWW                ",
    "           WWWWWWWWW              ",
    "          WWWWWWWWWWW  WWWW       ",
    "     WWWW WWWWWWWWWWWWWWWWWW      ",
    "    WWWWWWWWWWWWWWWWWWWWWWWWW     ",
    "   WWWWWWWWWWWWWWWWWwWWWWWWWWWW   ",
    " WWWWWWWWwWWWWWWWWwwwwWWWWWWWWWWW ",
    "WWWWWWWwwwwwWWWwwwwwwwwwwWWWWwwwww",
    " wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww ",
};

constexpr std::string_view starPicture[] = {
    " Y ",
    "YWY",
    " Y ",
};
// clang-format on

/// From the horizon upwards.
constexpr Color skyBands[] = {{255, 204, 140}, {252, 178, 132}, {238, 148, 136}, {206, 122, 146}, {164, 102, 154},
                              {122, 86, 154},  {90, 72, 144},   {66, 60, 128},   {50, 50, 108},   {40, 42, 90}};

/// Places are fractions of the sky.
constexpr Vec2 stars[] = {{0.06f, 0.9f},  {0.14f, 0.72f}, {0.23f, 0.94f}, {0.29f, 0.8f}, {0.42f, 0.96f},
                          {0.63f, 0.95f}, {0.73f, 0.83f}, {0.84f, 0.7f},  {0.95f, 0.78f}};

struct Cloud {
    Vec2 place;
    float scale;  ///< A larger cloud is nearer, and drifts faster.
    Color tint;
};

constexpr Color farTint{226, 160, 190};
constexpr Color middleTint{255, 214, 214};

/// Back to front.
constexpr Cloud clouds[] = {
    {{0.2f, 0.56f}, 3, farTint},      {{0.62f, 0.33f}, 3, farTint},    {{0.93f, 0.52f}, 4, farTint},
    {{0.12f, 0.27f}, 6, middleTint},  {{0.86f, 0.24f}, 6, middleTint}, {{0.3f, 0.07f}, 10, middleTint},
    {{0.68f, 0.06f}, 10, middleTint}, {{1.1f, 0.07f}, 10, middleTint}, {{0.1f, 0.04f}, 12, white},
    {{0.5f, 0.02f}, 12, white},       {{0.88f, 0.04f}, 12, white},     {{1.22f, 0.03f}, 12, white},
};

constexpr float driftPerScale = 4;
constexpr float starScale = 3;
constexpr float airshipScale = 7;
constexpr Vec2 departure{0.16f, 0.43f};
constexpr Vec2 arrival{0.84f, 0.46f};

SpriteFrame paint(Picture picture) {
    Image image{static_cast<int>(picture.front().size()), static_cast<int>(picture.size())};
    for (const std::string_view row : picture) {
        for (const char letter : row) {
            const Ink* ink = std::ranges::find(inks, letter, &Ink::letter);
            const bool inked = ink != std::end(inks);
            const Color color = inked ? ink->color : black;
            image.rgba.insert(image.rgba.end(),
                              {color.r, color.g, color.b, static_cast<std::uint8_t>(inked ? 255 : 0)});
        }
    }
    return SpriteFrame::whole(make<Texture>(std::move(image)));
}

Vec2 pointIn(const Node& sky, Vec2 place) {
    return {place.x * sky.getContentSize().width, place.y * sky.getContentSize().height};
}

Sprite& hang(Node& sky, const SpriteFrame& frame, Vec2 place, float scale) {
    const auto sprite = make<Sprite>(frame);
    sprite->setPosition(pointIn(sky, place));
    sprite->setScale(scale);
    sky.addChild(sprite);
    return *sprite;
}

void addBands(Node& sky) {
    const Size size{sky.getContentSize().width, std::ceil(sky.getContentSize().height / std::size(skyBands))};
    float y = 0;
    for (const Color color : skyBands) {
        const auto band = make<ColorLayer>(color, 255, size);
        band->setPositionY(y);
        sky.addChild(band);
        y += size.height;
    }
}

void addStars(Node& sky) {
    const SpriteFrame frame = paint(starPicture);
    for (const Vec2 place : stars) {
        const float twinkle = 0.4f + place.x / 2;
        hang(sky, frame, place, starScale)
            .runAction(act::repeatForever(act::sequence(act::fadeTo(twinkle, 70), act::fadeIn(twinkle))));
    }
}

void addClouds(Node& sky, float seconds) {
    const SpriteFrame frame = paint(cloudPicture);
    for (const Cloud& cloud : clouds) {
        Sprite& sprite = hang(sky, frame, cloud.place, cloud.scale);
        sprite.setColor(cloud.tint);
        sprite.runAction(act::moveBy(seconds, {-driftPerScale * cloud.scale * seconds, 0}));
    }
}

void addAirship(Node& sky, float seconds) {
    const auto bob = [](float height) { return act::eased(act::ease::sineInOut(), act::moveBy(0.9f, {0, height})); };
    Sprite& airship = hang(sky, paint(airshipPicture), departure, airshipScale);
    airship.runAction(act::moveTo(seconds, pointIn(sky, arrival)));
    airship.runAction(act::repeatForever(act::sequence(bob(14), bob(-14))));
}

}  // namespace

Ref<Node> makeIntermissionScenery(Size size, float seconds) {
    auto sky = make<Node>();
    sky->setContentSize(size);
    sky->setClipsChildren(true);
    addBands(*sky);
    addStars(*sky);
    addClouds(*sky, seconds);
    addAirship(*sky, seconds);
    return sky;
}

}  // namespace platform

/*
 * Draws small scenes on a 40 by 40 stage and compares pixels, images or lists of quads with
 * expected values; two plain tests cover vertex memory and letterboxing without a stage. The
 * fixture writes an encoded picture and its sheet to a temporary directory and registers them, so
 * that tests can show `quarters.png` by name. Pictures come from `director.screenshot()` and from
 * `windowPixels`, which reads what `director.draw()` left in the window. Images keep their rows
 * from the top while scene points count y upwards, and `at` converts between the two.
 */
#include <SDL.h>
#include <SDL_opengl.h>
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/scene/RenderTexture.h"
#include "engine/sdl/Letterbox.h"
#include "tests/support/EngineStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

using namespace engine;

namespace {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};
constexpr TextureKey key{1, 2, 3, 4};

/// Red and green above blue and white.
const Image quarters{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};

/// What the window shows, with rows from the top. Read before the frame is presented.
Image windowPixels(int width, int height) {
    // Needs a current OpenGL context: the function is looked up at run time and takes its type
    // from the header's declaration.
    const auto readPixels = reinterpret_cast<decltype(&glReadPixels)>(SDL_GL_GetProcAddress("glReadPixels"));
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(4 * width * height))};
    readPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // OpenGL delivers the bottom row first, so row y changes places with row height - 1 - y. With
    // 40 rows, 0 swaps with 39 and the last pair is 19 and 20; the middle row of an odd height
    // stays where it is.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(image.rgba.begin() + 4 * y * width, image.rgba.begin() + 4 * (y + 1) * width,
                         image.rgba.end() - 4 * (y + 1) * width);
    }
    return image;
}

/// The pixel at a point, with y upwards.
Color at(const Image& image, int x, int y) {
    // In a 40 by 40 image the point (5, 35) lies in row 40 - 1 - 35 = 4, so its bytes start at 4 *
    // (4 * 40 + 5) = 660. Alpha is dropped, and the point must lie inside the image.
    const std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>(4 * ((image.height - 1 - y) * image.width + x))];
    return {pixel[0], pixel[1], pixel[2]};
}

// One frame of 2 by 2 pixels, which the scale of 10 turns into 20 by 20 points. A picture 2 pixels
// wide holds it at x 0; at x 1 it would end at 3, which the test of bad sheets relies on.
std::string sheetWithFrameAt(int x) {
    return "<plist><dict><key>frames</key><dict><key>quarters.png</key><dict><key>x</key><integer>" +
           std::to_string(x) +
           "</integer><key>y</key><integer>0</integer><key>width</key><integer>2</integer><key>height</key>"
           "<integer>2</integer><key>scale</key><integer>10</integer></dict></dict></dict></plist>";
}

struct Drawing : testing::Test, EngineStage {
    Drawing() : EngineStage({40, 40}) {
        // Paths, key and files come before `addSheet`, which looks both names up in the directory
        // and needs the key to decode the archive.
        files::setSearchPaths({directory.path()});
        files::setWritableDirectory(directory.path());
        director.textures().setArchiveKey(key);
        directory.write("good.plist", sheetWithFrameAt(0));
        directory.write("good.pvr.ccz", encodeTextureArchive(quarters, key));
        director.frames().addSheet("good.plist", "good.pvr.ccz");
    }

    // With its anchor at the corner, the sprite reaches 20 points right and up from its position,
    // with red at the upper left and white at the lower right. The probed points count on this.
    Sprite* addQuarters() {
        auto* sprite = add<Sprite>();
        sprite->showFrame("quarters.png");
        sprite->setAnchorPoint({0, 0});
        return sprite;
    }

    TempDirectory directory;
};

// The expected order is "bcdea". b leads through its global z of -1, while its children stay at
// b's place in the tree, d before e by local z. c precedes them with local z 0, and a ends the
// list.
TEST_F(Drawing, GlobalZComesFirstAndIsNotInheritedThenLocalZThenArrival) {
    const auto named = [](Node* parent, const char* name, int z) {
        const auto node = make<Node>();
        node->setName(name);
        parent->addChild(node, z);
        return node.get();
    };
    Node* a = named(scene, "a", 1);
    Node* b = named(scene, "b", 1);
    named(scene, "c", 0);
    named(b, "d", -1);
    named(b, "e", 0);
    // Hides the outer node by way of its child. `below` is not hidden itself, so its absence from
    // the result shows that a hidden parent takes its subtree along.
    named(named(scene, "hidden", 0), "below", 0)->getParent()->setVisible(false);
    b->setGlobalZOrder(-1);
    // a is a child already; adding it again counts as a new arrival and puts it behind b, which
    // has the same local z. Otherwise its letter would come before d and e.
    scene->addChild(a);

    std::string names;
    DrawOrder order;
    for (const Placement& placement : order.arrange(*scene)) names += placement.node->getName();
    EXPECT_EQ(names, "bcdea");
}

// The parent's corner lies (-5, -10) from its anchor, which the scale makes (-10, -20). A
// clockwise quarter turn takes (x, y) to (y, -x), here (-20, 10), and the position (100, 100)
// brings that to (80, 110). A turn the other way would give (120, 90).
TEST_F(Drawing, ChildrenArePlacedFromTheParentsCornerAndTurnClockwise) {
    Node* parent = add();
    parent->setContentSize({10, 20});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(100, 100);
    parent->setScale(2);
    parent->setRotation(90);
    const auto child = make<Node>();
    parent->addChild(child);
    const Vec2 corner = child->worldTransform().origin;
    EXPECT_NEAR(corner.x, 80, 1e-3);
    EXPECT_NEAR(corner.y, 110, 1e-3);
}

// The flipped sprite keeps the upper half of its picture, red and green, and mirrors it: green
// comes first at x 20, and nothing is drawn above y 10. The blue layer is 40 points wide but cut
// off at x 10, so the additive sprite over it gives red + blue = (255, 0, 255) at (5, 35) and
// plain green at (15, 35).
TEST_F(Drawing, SpritesAreFlippedCroppedBlendedAndClipped) {
    addQuarters();
    Sprite* flipped = addQuarters();
    flipped->setFlippedX(true);
    flipped->setTextureRect({0, 0, 20, 10});
    flipped->setPosition(20, 0);
    Node* window = add();
    window->setContentSize({10, 10});
    window->setPosition(0, 30);
    window->setClipsChildren(true);
    window->addChild(make<ColorLayer>(blue, 255, Size{40, 40}));
    Sprite* glow = addQuarters();
    glow->setBlend(Blend::Additive);
    glow->setPosition(0, 20);

    const Image image = director.screenshot();
    EXPECT_EQ(at(image, 5, 15), red);
    EXPECT_EQ(at(image, 15, 5), white);
    EXPECT_EQ(at(image, 25, 5), green);
    EXPECT_EQ(at(image, 25, 15), black);
    EXPECT_EQ(at(image, 5, 35), (Color{255, 0, 255}));
    EXPECT_EQ(at(image, 15, 35), green);

    // Frames on the window, which begin with the renderer's own warming up, leave nothing behind.
    for (int frame = 0; frame < 30; ++frame) director.draw();
    EXPECT_EQ(director.screenshot().rgba, image.rgba);
}

// Each strip of the picture, 10 points high, holds a case where joining quads too eagerly would
// change a colour. The pixels are probed first; then a separate `DrawList` shows that quads are
// joined wherever that is allowed.
TEST_F(Drawing, QuadsDrawnInOneCallKeepTheirOrderBlendAndClip) {
    const auto solid = [](Color color) { return make<Texture>(Image{1, 1, {color.r, color.g, color.b, 255}}); };
    const Ref<Texture> reds = solid(red);
    const Ref<Texture> greens = solid(green);
    // A texture of one pixel makes a sprite of one point, so the scale is also its size. The
    // parent keeps the sprite when the local reference goes, which is why a plain pointer can be
    // returned.
    const auto paint = [&](Node* parent, Texture* texture, Rect area) {
        auto sprite = make<Sprite>(SpriteFrame::whole(texture));
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(area.x, area.y);
        sprite->setScale(area.width, area.height);
        parent->addChild(sprite);
        return sprite.get();
    };

    // Another texture between two quads of one.
    paint(scene, reds, {0, 0, 20, 10});
    // Green lies over the first red from 10 to 20 and under the second from 20 to 30. If both reds
    // went into one call, either the probe at 15 or the one at 25 would show the wrong colour.
    paint(scene, greens, {10, 0, 20, 10});
    paint(scene, reds, {20, 0, 20, 10});
    // The same texture, added onto red and then not.
    paint(scene, reds, {0, 10, 40, 10});
    // Green added onto red gives yellow, while plain green replaces it. The three green quads
    // share a texture and differ in blend, so a call that ran on through them would show yellow at
    // 25, or green at 5 or 35.
    paint(scene, greens, {0, 10, 20, 10})->setBlend(Blend::Additive);
    paint(scene, greens, {20, 10, 10, 10});
    paint(scene, greens, {30, 10, 10, 10})->setBlend(Blend::Additive);
    // An opaque texture at full opacity and then at half; global z before and after the tree's own order.
    paint(scene, reds, {30, 20, 10, 10})->setGlobalZOrder(1);
    // Blue hides the green quad with global z -1, added later but drawn earlier, and lies under
    // the red one with global z 1, added earlier but drawn later. Red at opacity 128 over it
    // leaves 128 of red and 255 - 128 = 127 of blue.
    scene->addChild(make<ColorLayer>(blue, 255, Size{40, 10}));
    scene->getChildren().back()->setPosition(0, 20);
    paint(scene, reds, {0, 20, 10, 10});
    paint(scene, reds, {10, 20, 10, 10})->setOpacity(128);
    paint(scene, greens, {20, 20, 10, 10})->setGlobalZOrder(-1);
    // A clip, and the same texture outside it.
    Node* window = add();
    window->setContentSize({10, 10});
    window->setPosition(0, 30);
    window->setClipsChildren(true);
    // The quad is 20 wide in a clip of 10, so x 15 stays black. The red one outside starts at 20
    // and must not be cut by the clip before it.
    paint(window, reds, {0, 0, 20, 10});
    paint(scene, reds, {20, 30, 10, 10});

    const Image image = director.screenshot();
    const struct {
        int x, y;
        Color color;
    } probes[] = {{5, 5, red},
                  {15, 5, green},
                  {25, 5, red},
                  {35, 5, red},
                  {5, 15, {255, 255, 0}},
                  {25, 15, green},
                  {35, 15, {255, 255, 0}},
                  {5, 25, red},
                  {15, 25, {128, 0, 127}},
                  {25, 25, blue},
                  {35, 25, red},
                  {5, 35, red},
                  {15, 35, black},
                  {25, 35, red}};
    for (const auto& [x, y, color] : probes) {
        const Color drawn = at(image, x, y);
        // Blending at half opacity may round either way, so a channel can be off by one.
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        EXPECT_TRUE(near(drawn.r, color.r) && near(drawn.g, color.g) && near(drawn.b, color.b))
            << x << ", " << y << ": " << int{drawn.r} << " " << int{drawn.g} << " " << int{drawn.b};
    }

    // Neighbours that share all their state share a call, across trees too. A tree that turns out to have a global
    // z is drawn again in its order, and what it had added to the last tree's call is taken back.
    DrawList list;
    Sprite before(SpriteFrame::whole(reds));
    Sprite after(SpriteFrame::whole(reds));
    // Kept away from `before`: two equal quads at one place would look like a duplicate to the
    // search at the end.
    after.setPosition(35, 35);
    list.addTree(before, 40);
    list.addTree(*scene, 40);
    list.addTree(after, 40);
    const std::vector<DrawList::Batch>& batches = list.batches();
    ASSERT_FALSE(batches.empty());
    // `before` is a plain red quad, and so is the scene's first one in tree order, which could
    // join it. The scene's green quad with global z -1 has to come first, though, so this batch
    // ends up with `before` alone.
    EXPECT_EQ(batches.front().quads, 1);
    std::size_t quads = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        // Batches lie end to end without gaps: after batches of 1 and 3 quads, the next one starts
        // at quad 4.
        EXPECT_EQ(batches[i].firstQuad, quads) << "batch " << i;
        quads += batches[i].quads;
        if (i == 0) continue;
        const DrawList::Batch& last = batches[i - 1];
        EXPECT_FALSE(batches[i].texture == last.texture && batches[i].blend == last.blend &&
                     batches[i].clip == last.clip)
            << "batch " << i << " could have joined the one before";
    }
    EXPECT_EQ(4 * quads, list.vertices().size());
    // Nothing taken back is left behind: no quad is there twice.
    std::vector<std::tuple<float, float, float, float>> corners;
    for (std::size_t quad = 0; quad < quads; ++quad) {
        // Vertices come in fours, and the first and third of a quad are opposite corners, which is
        // enough to identify an upright rectangle.
        const DrawList::Vertex* first = &list.vertices()[4 * quad];
        corners.emplace_back(first[0].position.x, first[0].position.y, first[2].position.x, first[2].position.y);
    }
    // `adjacent_find` compares neighbours, so equal quads have to be brought together first.
    std::ranges::sort(corners);
    EXPECT_EQ(std::ranges::adjacent_find(corners), corners.end());
}

TEST_F(Drawing, TheWindowShowsWhatAScreenshotShows) {
    // Layers stand 5 points apart and differ in their red, so a vertex that is lost or taken from
    // another layer shows in the pixels.
    const auto addLayers = [this](int count, Size size) {
        for (int i = 0; i < count; ++i) {
            add<ColorLayer>(Color{static_cast<std::uint8_t>(30 * i), 200, 100}, 255, size)->setPosition(5.f * i, 0);
        }
    };
    // The window is read before the screenshot is taken. Every fourth byte, alpha, is left out,
    // and differences are counted so that a failure prints one number and not 6400 bytes.
    const auto expectSameRgb = [this] {
        const Image window = windowPixels(40, 40);
        const Image screenshot = director.screenshot();
        int differences = 0;
        for (std::size_t i = 0; i < window.rgba.size(); ++i)
            differences += i % 4 != 3 && window.rgba[i] != screenshot.rgba[i];
        EXPECT_EQ(differences, 0);
    };

    // The first frame has no memory lent to it, the second does, and the third outgrows it.
    addLayers(4, {5, 40});
    director.draw();
    expectSameRgb();
    // Without a change `draw` would skip this frame, and the lent memory would go untested.
    scene->getChildren().front()->setPositionY(1);
    EXPECT_TRUE(director.draw());
    expectSameRgb();
    // Four layers become sixteen, so the frame needs 64 vertices in place of 16.
    addLayers(12, {2, 10});
    director.draw();
    expectSameRgb();

    // Render textures that are painted while a frame is drawn don't take the buffer that its vertices are in.
    scene->removeAllChildren();
    addLayers(4, {5, 40});
    for (int i = 0; i < 4; ++i) {
        ColorLayer source(Color{255, static_cast<std::uint8_t>(60 * i), 0}, 255, {10, 10});
        auto* snapshot = add<RenderTexture>(10, 10);
        // `source` is destroyed at the end of each turn, before the frame is drawn, so the capture
        // can't count on it later. The snapshots are centred on x 5, 15, 25 and 35 and stand side
        // by side.
        snapshot->capture(source);
        snapshot->setPosition(10.f * static_cast<float>(i) + 5, 30);
    }
    director.draw();
    expectSameRgb();
}

TEST_F(Drawing, AFrameThatChangesASmallPartDrawsOnlyThatPartAndShowsWhatAWholeFrameWould) {
    // Over a backdrop that covers half of the picture: the rest shows what the window is cleared to.
    add<ColorLayer>(Color{10, 20, 30}, 255, Size{40, 20});
    const auto texture = make<Texture>(quarters);
    texture->edit();  // Before its first draw, so that it keeps its pixels to be painted on.
    Sprite* sprite = add<Sprite>(SpriteFrame::whole(texture));
    sprite->setScale(4);
    sprite->setPosition(8, 8);
    Node* window = add();
    // The clip spans 22 to 34 on both axes and the blue layer 30 to 38, so part of the layer is
    // cut off from the start.
    window->setContentSize({12, 12});
    window->setPosition(22, 22);
    window->setClipsChildren(true);
    const auto inside = make<ColorLayer>(blue, 200, Size{8, 8});
    window->addChild(inside);
    inside->setPosition(8, 8);
    auto* small = add<ColorLayer>(green, 160, Size{5, 5});
    small->setPosition(30, 16);
    Renderer& renderer = director.renderer();
    const auto frame = [&] {
        const bool drawn = director.draw();
        renderer.present();
        return drawn;
    };
    // Runs until a frame needs no drawing. The bound of 60 ends the loop even if the renderer
    // never settles.
    for (int i = 0; i < 60 && frame(); ++i) {
    }
    const auto expectShown = [this](const char* name) {
        const Image window = windowPixels(40, 40);
        const Image screenshot = director.screenshot();
        // The difference is an offset in bytes and equals the size when nothing differs. An offset
        // of 3364, for example, is pixel 841, which is column 1 of row 21 from the top.
        EXPECT_EQ(std::ranges::mismatch(window.rgba, screenshot.rgba).in1 - window.rgba.begin(), window.rgba.size())
            << name << ": the first byte that differs";
    };

    // The order of the entries matters: each starts from the scene that the last one left, and
    // even a small change is expected to be drawn whole when it follows a whole frame.
    const struct {
        const char* name;
        std::function<void()> apply;
        // Whether fewer than 400 of the 1600 pixels, a quarter, should be drawn. The sprite of 2
        // by 2 at scale 18 covers 36 by 36 = 1296, so that move has to exceed the limit.
        bool small;
    } changes[] = {
        {"a first change, drawn whole", [&] { small->setPositionX(31); }, false},
        {"a move by a fraction of a point, out of the backdrop", [&] { small->setPosition(29.4f, 17.6f); }, true},
        {"an opacity", [&] { small->setOpacity(40); }, true},
        {"a move within a clip", [&] { inside->setPosition(6, 7); }, true},
        {"a move partly out of the clip", [&] { inside->setPosition(9.5f, -3); }, true},
        {"a turn", [&] { sprite->setRotation(30); }, true},
        {"a texture's pixels", [&] { sprite->getTexture()->edit().rgba[0] = 0; }, true},
        {"two changes far apart, each drawn alone",
         [&] {
             small->setPosition(31, 17);
             sprite->setRotation(0);
         },
         true},
        {"a move over most of the picture", [&] { sprite->setScale(18); }, false},
        {"a change after a whole frame", [&] { small->setColor(red); }, false},
        {"and the next", [&] { small->setOpacity(255); }, true},
    };
    for (const auto& [name, apply, drawnInPart] : changes) {
        apply();
        EXPECT_TRUE(frame()) << name;
        // If the part drawn left out the place a node has moved away from, the window would keep a
        // trace of it that the screenshot doesn't have.
        expectShown(name);
        EXPECT_EQ(renderer.report().drawnPixels < 40 * 40 / 4, drawnInPart) << name;
        EXPECT_FALSE(frame()) << "after " << name;
    }
}

// The changes run in order on one scene and build on each other: the clip cuts a layer that
// overhangs its parent by 10 points, and the new order lifts that layer over the node just added.
// Some leave the colours as they are, such as a second red texture or another filter for a single
// pixel, and are still expected to cause a draw.
TEST_F(Drawing, AFrameIsDrawnAgainOnlyWhenItsPictureChanges) {
    const auto solid = [](Color color) { return make<Texture>(Image{1, 1, {color.r, color.g, color.b, 255}}); };
    Sprite* sprite = add<Sprite>(SpriteFrame::whole(solid(red)));
    sprite->setScale(10);
    sprite->setPosition(10, 10);
    Node* window = add();
    window->setContentSize({20, 20});
    window->setPosition(20, 0);
    const auto layer = make<ColorLayer>(blue, 255, Size{30, 30});
    window->addChild(layer);
    // The renderer's own warming up draws the first frames whatever they show.
    for (int frame = 0; frame < 60 && director.draw(); ++frame) {
    }

    const struct {
        const char* name;
        std::function<void()> apply;
    } changes[] = {
        {"nothing", [] {}},
        {"a move by a hundredth of a point", [&] { sprite->setPositionX(10.01f); }},
        {"a turn", [&] { sprite->setRotation(1); }},
        {"a colour", [&] { layer->setColor(green); }},
        {"an opacity", [&] { layer->setOpacity(254); }},
        {"another texture of the same size",
         [&] {
             const Ref<Texture> texture = solid(red);
             texture->edit();  // Before its first draw, so that it keeps its pixels to be painted on.
             sprite->setSpriteFrame(SpriteFrame::whole(texture));
         }},
        {"the texture's pixels", [&] { sprite->getTexture()->edit().rgba[1] = 255; }},
        {"the texture's filter", [&] { sprite->getTexture()->setFilter(Filter::Linear); }},
        {"a blend", [&] { sprite->setBlend(Blend::Additive); }},
        {"a clip", [&] { window->setClipsChildren(true); }},
        {"a node added",
         [&] {
             window->addChild(make<ColorLayer>(red, 255, Size{5, 5}));
         }},
        {"the order", [&] { layer->setLocalZOrder(1); }},
        {"a node hidden", [&] { layer->setVisible(false); }},
        {"the window's size", [] { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 80, 80); }},
        {"a window that lost its picture", [this] { director.redraw(); }},
    };
    for (const auto& [name, apply] : changes) {
        apply();
        // This compares pointers, not text. `name` comes from the array itself, so it equals
        // `changes[0].name` in the first round alone, where no draw is expected.
        EXPECT_EQ(director.draw(), name != changes[0].name) << name;
        EXPECT_FALSE(director.draw()) << "after " << name;
    }
    // A frame that is not drawn leaves the last one in the window: the sprite, yellow now, added onto black.
    EXPECT_EQ(at(windowPixels(80, 80), 20, 20), (Color{255, 255, 0}));
}

// The lent array has room for 8 vertices, or two quads. The first layer is added before the loan
// and moves into it, the second is written there directly, and the third would make 12, so the
// list leaves the array and takes all its vertices along.
TEST(DrawList, VerticesStayInLentMemoryUntilTheyOutgrowItAndACopyHasItsOwn) {
    std::vector<Ref<ColorLayer>> layers;
    for (const float x : {0, 10, 20}) {
        layers.push_back(make<ColorLayer>(red, 255, Size{10, 10}));
        layers.back()->setPosition(x, 0);
    }
    const auto cornersOf = [](const DrawList& list) {
        std::vector<float> corners;
        for (const DrawList::Vertex& vertex : list.vertices()) corners.push_back(vertex.position.x);
        return corners;
    };
    // The x of each quad's vertices goes left, right, right, left.
    const std::vector<float> all{0, 10, 10, 0, 10, 20, 20, 10, 20, 30, 30, 20};

    std::array<DrawList::Vertex, 8> lent{};
    DrawList list;
    list.addTree(*layers[0], 40);
    list.writeInto(lent);
    list.addTree(*layers[1], 40);
    EXPECT_EQ(list.vertices().data(), lent.data());
    // The second quad starts at index 4; finding its left edge here shows that the vertices really
    // are in the array.
    EXPECT_EQ(lent[4].position.x, 10);
    // Copied while the list uses lent memory. A copy that shared the array would depend on memory
    // that belongs to somebody else.
    const DrawList copy = list;
    EXPECT_NE(copy.vertices().data(), lent.data());
    list.addTree(*layers[2], 40);
    EXPECT_NE(list.vertices().data(), lent.data());
    EXPECT_EQ(cornersOf(list), all);
    EXPECT_EQ(cornersOf(copy), std::vector(all.begin(), all.begin() + 8));

    // Memory too small for what is there already is not used; after `clear` the list's own memory is.
    std::array<DrawList::Vertex, 4> small{};
    list.writeInto(small);
    EXPECT_EQ(cornersOf(list), all);
    list.clear();
    list.addTree(*layers[0], 40);
    EXPECT_NE(list.vertices().data(), lent.data());
}

// The scale is the smaller of width / 1136 and height / 640, and fractions of a pixel are cut off.
// A window of 1400 by 700 gives 1.09375, which makes the area 1242.5 wide, kept as 1242, with a
// left bar of (1400 - 1242) / 2 = 79. At 1137 by 640 the one spare pixel gives a left bar of 0.
TEST(Letterbox, TheDesignAreaKeepsItsShapeBetweenBars) {
    const struct {
        int width, height;
        Placing placing;
    } cases[] = {{1136, 640, {0, 0, 1136, 640, 1}},
                 {2272, 1280, {0, 0, 2272, 1280, 2}},
                 {1400, 700, {79, 0, 1242, 700, 1.09375f}},
                 {800, 900, {0, 225, 800, 450, 800.f / 1136}},
                 {1137, 640, {0, 0, 1136, 640, 1}}};
    for (const auto& [width, height, placing] : cases) {
        const Placing fitted = fit({1136, 640}, width, height);
        EXPECT_EQ(std::tie(fitted.x, fitted.y, fitted.width, fitted.height),
                  std::tie(placing.x, placing.y, placing.width, placing.height))
            << width << " x " << height;
        EXPECT_FLOAT_EQ(fitted.scale, placing.scale);
    }
}

TEST_F(Drawing, ANineSliceKeepsItsCorners) {
    auto* panel = add<NineSlice>(*director.frames().find("quarters.png"));
    panel->setAnchorPoint({0, 0});
    // The upper left cap is 10 by 10 points, just the red quarter, and keeps that size in the
    // larger panel: x 0 to 10, y 30 to 40. If the whole picture were stretched to 40 by 40, red
    // would reach to x 20 and down to y 20, and the probes at (12, 32) and (8, 28) would both find
    // it.
    panel->setCapInsets({10, 10, 5, 5});
    panel->setContentSize({40, 40});
    const Image image = director.screenshot();
    EXPECT_EQ(at(image, 8, 32), red);
    EXPECT_EQ(at(image, 12, 32), green);
    EXPECT_EQ(at(image, 8, 28), blue);
}

TEST_F(Drawing, ARenderTextureIsASnapshotThatCanBeSaved) {
    Sprite* source = addQuarters();
    auto* snapshot = add<RenderTexture>(20, 20);
    snapshot->capture(*source);
    snapshot->setPosition(30, 30);
    // Changed after the capture, so the snapshot must still show red. It is centred on (30, 30)
    // and spans 20 to 40 on both axes, which puts (25, 35) in its upper left quarter.
    source->setColor(black);
    EXPECT_EQ(at(director.screenshot(), 25, 35), red);

    std::string saved;
    snapshot->saveToFile("picture.png", [&](const std::string& path) { saved = path; });
    // The path arrives through the callback, so a frame is played before `saved` is used.
    play(1 / 60.f);
    // A failed read becomes an empty text, which `decodePng` refuses, so one assertion covers a
    // missing file and a broken picture.
    const auto picture = decodePng(files::read(saved).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(at(*picture, 15, 15), green);
}

TEST_F(Drawing, AFrameIsDrawnFromItsSheetsPageAndPagesNotDrawnStayOffTheDevice) {
    // A frame without a `texture` entry belongs to the page passed to `addSheet`. A page named in
    // the sheet is looked up beside it, so `blue.pvr.ccz` is read from `pages/`; if it is absent,
    // its frame is left out and the others still load.
    const auto frame = [](const std::string& name, const std::string& page) {
        return "<key>" + name + "</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer><key>" +
               "width</key><integer>2</integer><key>height</key><integer>2</integer><key>scale</key><integer>10" +
               "</integer>" + (page.empty() ? "" : "<key>texture</key><string>" + page + "</string>") + "</dict>";
    };
    const Image blues{2, 2, std::vector<std::uint8_t>{0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
    directory.write("pages/blue.pvr.ccz", encodeTextureArchive(blues, key));
    directory.write("pages/first.pvr.ccz", encodeTextureArchive(quarters, key));
    directory.write("pages/sheet.plist", "<plist><dict><key>frames</key><dict>" + frame("first.png", "") +
                                             frame("blue.png", "blue.pvr.ccz") + frame("lost.png", "lost.pvr.ccz") +
                                             "</dict></dict></plist>");
    // Drops what was reported earlier, so that the check below sees this sheet's missing page
    // alone.
    takeMissing();
    EXPECT_THAT(director.frames().addSheet("pages/sheet.plist", "pages/first.pvr.ccz"),
                testing::UnorderedElementsAre("first.png", "blue.png"));
    EXPECT_THAT(takeMissing(), testing::ElementsAre("pages/lost.pvr.ccz"));

    const Texture* firstPage = director.frames().find("first.png")->texture;
    const Texture* bluePage = director.frames().find("blue.png")->texture;
    auto* sprite = add<Sprite>();
    sprite->showFrame("blue.png");
    sprite->setAnchorPoint({0, 0});
    // Neither loading the page nor showing its frame puts it on the device; the first drawing
    // does.
    EXPECT_FALSE(bluePage->device());
    EXPECT_EQ(at(director.screenshot(), 5, 15), blue);
    EXPECT_TRUE(bluePage->device());
    EXPECT_FALSE(firstPage->device());
}

// Each case spoils one thing: an archive cut in half, one encoded with another key, a frame that
// ends at 3 in a picture 2 pixels wide, and a list without frames. `blamed` is the file the log
// must name, the archive in the first two cases and the list in the others.
TEST_F(Drawing, ABadSheetIsLoggedByNameAndGivesNoFrames) {
    const std::string archive = encodeTextureArchive(quarters, key);
    directory.write("cut.pvr.ccz", archive.substr(0, archive.size() / 2));
    directory.write("foreign.pvr.ccz", encodeTextureArchive(quarters, {4, 3, 2, 1}));
    directory.write("outside.plist", sheetWithFrameAt(1));
    directory.write("bare.plist", "<plist><dict/></plist>");
    const struct {
        const char *list, *archive, *blamed;
    } cases[] = {{"good.plist", "cut.pvr.ccz", "cut.pvr.ccz"},
                 {"good.plist", "foreign.pvr.ccz", "foreign.pvr.ccz"},
                 {"outside.plist", "good.pvr.ccz", "outside.plist"},
                 {"bare.plist", "good.pvr.ccz", "bare.plist"}};
    for (const auto& bad : cases) {
        // A new capture for each case, so that a line logged for an earlier one can't satisfy the
        // check.
        const LogCapture log;
        EXPECT_TRUE(director.frames().addSheet(bad.list, bad.archive).empty());
        EXPECT_TRUE(log.contains(bad.blamed)) << bad.blamed;
    }
}

}  // namespace

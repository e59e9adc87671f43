/*
 * Turns the running scene and its overlay into plain data that can be searched: the scene's name,
 * the buttons open to a tap, and the texts and sprites in view. The scene is walked before the
 * overlay, each in drawing order, so the overlay's entries come last. Buttons come from the
 * routers instead of that walk, and the order they are gathered in decides which of two
 * overlapping ones a tap is taken to reach.
 */
#include "tools/drive/Look.h"

#include <algorithm>

#include "Classes/data/BaseData.h"
#include "Classes/toolkit/ButtonRouter.h"
#include "engine/Director.h"
#include "engine/text/Label.h"

namespace {

template <class Thing, class Test>
std::optional<Thing> firstOf(const std::vector<Thing>& things, Test test) {
    const auto found = std::find_if(things.begin(), things.end(), test);
    return found == things.end() ? std::nullopt : std::optional(*found);
}

const char* nameOf(SceneId scene) {
    return scene == SceneId::Battle ? "battle" : scene == SceneId::Home ? "home" : "title";
}

void noteWhatIsShown(Look& look, engine::Node& root, const engine::Rect& screen) {
    engine::DrawOrder order;
    for (const engine::Placement& placement : order.arrange(root)) {
        const engine::Node& node = *placement.node;
        const engine::Rect rect =
            placement.transform.bounds({0, 0, node.getContentSize().width, node.getContentSize().height});
        // A node with no clip of its own is judged against the screen alone.
        const engine::Rect view = screen.intersection(order.clipOf(placement).value_or(screen));
        if (node.getOpacity() == 0 || rect.intersection(view).empty()) continue;

        if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
            look.texts.push_back({label->getString(), rect});
        } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
            const std::string& frame = sprite->getSpriteFrame().name;
            if (!frame.empty()) {
                look.sprites.push_back({frame, rect});
            } else if (!sprite->getTexture() && node.getOpacity() == 255) {
                // Neither a frame name nor a texture leaves a flat colour. At opacity 255 it hides
                // what is under it; at 254 something would still show through, so it is not noted.
                look.sprites.push_back({std::string(Look::box), rect});
            }
        }
    }
}

}  // namespace

std::optional<Look::Button> Look::button(int tag, std::optional<int> tag2) const {
    // Without `tag2`, each button's second tag is compared with itself and so matches. Asked for 5
    // alone, both {5, 1} and {5, 2} fit, and the earlier one is returned.
    return firstOf(buttons,
                   [&](const Button& each) { return each.tag == tag && each.tag2 == tag2.value_or(each.tag2); });
}

std::optional<Look::Text> Look::text(std::string_view words) const {
    return firstOf(texts, [&](const Text& each) { return each.text.find(words) != std::string::npos; });
}

std::optional<Look::Sprite> Look::sprite(std::string_view frame) const {
    return firstOf(sprites, [&](const Sprite& each) { return each.frame == frame; });
}

std::optional<engine::Vec2> Look::pointOn(int tag, std::optional<int> tag2) const {
    const std::optional<Button> wanted = button(tag, tag2);
    if (!wanted) return std::nullopt;
    // A point will do if the first button that contains it, in hit-test order, is the wanted one.
    // Where an earlier button overlaps, that one is found instead and the point is turned down.
    return pointReaching(wanted->rect, [&](engine::Vec2 point) {
        return firstOf(buttons, [&](const Button& each) { return each.rect.contains(point); }) == wanted;
    });
}

std::vector<Look::Button> lookAtButtons(engine::Director& director) {
    // Whatever is on the overlay takes every touch.
    if (director.inBackground() || !director.overlay().getChildren().empty()) return {};
    std::vector<Look::Button> buttons;
    for (const ButtonRouter* router : childrenOfKind<ButtonRouter>(*director.runningScene())) {
        for (const ButtonSprite* button : router->touchableButtons()) {
            buttons.push_back({button->getTag(), button->getTag2(), button->getEnabled(), button->getRect()});
        }
    }
    return buttons;
}

Look lookAtScreen(engine::Director& director) {
    Look look{.scene = nameOf(BaseData::shared()->sceneId), .buttons = lookAtButtons(director)};
    const engine::Rect screen{0, 0, director.view().designSize.width, director.view().designSize.height};
    noteWhatIsShown(look, *director.runningScene(), screen);
    noteWhatIsShown(look, director.overlay(), screen);
    return look;
}

/*
 * Plays a list of tutorial pages over the dimmed battle. Opening keeps a view of the pages and
 * shows the first; each turn drops the front page and shows the next, until none is left and the
 * caller has to close the dialogue. A page replaces the props of the one before it, then types its
 * line. The marker on the balloon doubles as state: it is hidden while the typing runs, and a tap
 * is awaited once it is back.
 */
#include "Classes/battle/GuideDialogue.h"

#include "Classes/common/Animations.h"
#include "Classes/toolkit/Typewriter.h"

namespace battle {

using namespace engine::act;

namespace {

/// The centre of the second button's cost, from the button's left edge and the screen's bottom.
constexpr Vec2 costRing{101, 45};
constexpr float costRingScale = 0.7f;

}  // namespace

// The buttons are held by reference and looked up when a page points at one, so the vector may be
// filled after this, but it must outlive the dialogue.
GuideDialogue::GuideDialogue(const Canvas& scene, const std::vector<WeaponButton>& buttons)
    : buttons_(buttons),
      layer_(scene.add(engine::make<engine::Node>().get(), {}, coverLayer)),
      canvas_(scene.inside(layer_)),
      props_(scene.inside(canvas_.add(engine::make<engine::Node>().get(), {}, 55))),
      hukidashi_(canvas_.centredSprite("hukidashiDai2", 237, 40)),
      kaiwaNext_(canvas_.inside(hukidashi_).sprite("kaiwa", {}, 51)),
      guideSprite_(canvas_.figure("p2", {590, 170}, 50, 2.8f)),
      kaiwaText_(canvas_.text("", {565, 387}, 51, fontSizeKaiwa, FontType::RobotoSlab)) {
    canvas_.veil(127, coverLayer);
    hukidashi_->setFlippedX(true);
    kaiwaText_->setAnchorPoint(anchorCentre);
    kaiwaText_->setColor(engine::black);
    close();
}

// There must be at least one page, since the first is read at once. The span does not own the
// pages, so their array has to stay alive until the dialogue is done with them.
void GuideDialogue::open(std::span<const Page> pages, bool worried) {
    layer_->setVisible(true);
    guideSprite_->animate(worried ? animGuideStep6 : animGuide);
    // The gap to the balloon's right edge is 40: a balloon 300 wide and a marker 30 wide give x =
    // 230.
    kaiwaNext_->setPosition(hukidashi_->getWidth() - kaiwaNext_->getWidth() - 40, 53);
    beckon(kaiwaNext_, 5);
    kaiwaList_ = pages;
    showPage();
}

void GuideDialogue::close() {
    layer_->setVisible(false);
    layer_->cleanup();
}

// Call it only while a page is left, as an empty span has nothing to drop. With two pages, the
// first call shows the second and returns true; the next returns false and leaves that page on
// screen.
bool GuideDialogue::turnPage() {
    kaiwaList_ = kaiwaList_.subspan(1);
    if (!kaiwaList_.empty()) showPage();
    return !kaiwaList_.empty();
}

void GuideDialogue::showPage() {
    const Page& page = kaiwaList_.front();
    // The props have a node of their own, so clearing it leaves the guide, balloon and text in
    // place.
    props_.parent().removeAllChildren();
    showProp(page.prop);

    // A page without a line is all picture.
    const bool spoken = page.line != nullptr;
    for (engine::Node* node : std::initializer_list<engine::Node*>{guideSprite_, hukidashi_, kaiwaText_})
        node->setVisible(spoken);
    if (spoken) messagePlay(page.line);
}

void GuideDialogue::messagePlay(const char* line) {
    // Hidden before the typing starts, or a tap could turn the page in mid-line; the callback
    // brings it back.
    kaiwaNext_->setVisible(false);
    kaiwaText_->setText(line);
    typewrite(*kaiwaText_, [this] { kaiwaNext_->setVisible(true); });
}

void GuideDialogue::showProp(Prop prop) {
    const auto pointAtButton = [this](std::size_t index) { pointAt({buttons_[index].centreX(), 173}, 180); };
    switch (prop) {
        case Prop::None: break;
        case Prop::FirstButton: pointAtButton(0); break;
        case Prop::SecondButton: pointAtButton(1); break;
        case Prop::ThirdButton: pointAtButton(2); break;
        case Prop::BpBar: pointAt({927, 278}, 0); break;
        // The ring is placed from the button's left edge: with that edge at x = 200, its centre is
        // at 301, 45.
        case Prop::CostLabel: {
            // A ring about the cost alone, clear of the level above it.
            AnimatedSprite* ring =
                props_.figure("effectP", {buttons_[1].button()->getX() + costRing.x, costRing.y}, 0, costRingScale);
            ring->setAnchorPoint(anchorCentre);
            ring->animate(50);
            break;
        }
        case Prop::Trajectories: props_.sprite("kido", {213, 133}, 0, 1.33f); break;
        // Positions and delays are matched to the wording of the line and the speed of typing; a
        // change to either needs new values here.
        case Prop::ExpAndGold:
            revealIcon("exp", {391, 369}, 0.72f);
            revealIcon("gold", {399, 332}, 1.36f);
            break;
        case Prop::GemsAndChests:
            revealIcon("juel", {392, 353}, 0.74f);
            revealIcon("takara", {569, 351}, 1.02f);
            break;
    }
}

void GuideDialogue::pointAt(Vec2 position, float rotation) {
    ExSprite* yajirushi = props_.sprite("yajirushi", position, 0);
    yajirushi->setAnchorPoint(anchorCentre);
    yajirushi->setRotation(rotation);
    beckon(yajirushi, 10);
}

/// The icon fills a run of blanks in the line, as the typing gets there.
void GuideDialogue::revealIcon(const char* frame, Vec2 position, float delay) {
    ExSprite* icon = props_.sprite(frame, position, 0, 1.4f);
    // Invisible from the start, the icon waits out its delay and then appears almost at once. The
    // wait begins together with the typing, because both are set off by the same page.
    icon->setOpacity(0);
    icon->runAction(sequence(wait(delay), fadeIn(0.01f)));
}

}  // namespace battle

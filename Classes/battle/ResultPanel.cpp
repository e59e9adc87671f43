/*
 * Turns the ids of found items into owned items and plays the panels that show them. settleSpoils
 * has to run before showSpoils, which reads `wonMotimonos` and not the ids. Both must see the
 * venue as it was before the clear is recorded, or the first-clear gems drop out. The panels open
 * through delayed actions, so showSpoils returns at once with the seconds that its caller has to
 * allow.
 */
#include "Classes/battle/ResultPanel.h"

#include <algorithm>
#include <optional>

#include "Classes/common/Constants.h"
#include "Classes/common/Random.h"
#include "Classes/data/Daos.h"
#include "Classes/rules/Arithmetic.h"
#include "Classes/rules/Rewards.h"
#include "Classes/rules/WeaponLevels.h"
#include "Classes/toolkit/Celebration.h"

namespace battle {
namespace {

using namespace engine::act;

constexpr engine::Color ink{64, 16, 4};
// Up to five lines keep their full height of 42 points; six to eight share the same 210 points, so
// eight get 26.25 each.
constexpr float fullSizeLines = 5;
constexpr int maxLines = 8;
constexpr float lineInterval = 0.5f;

/// Opens a node from a flat line to `scale` while it fades in.
void unfold(engine::Node* node, float delay, float seconds, float scale = 1) {
    // Both are zeroed at once, so that the node stays out of sight during the wait. The x scale is
    // left as it was and moves from there to `scale`.
    node->setOpacity(0);
    node->setScaleY(0);
    node->runAction(sequence(wait(delay), spawn(fadeIn(seconds), scaleTo(seconds, scale))));
}

Text* write(const Canvas& panel, const std::string& words, Vec2 position, int size = fontSizeText) {
    Text* text = panel.text(words, position, 0, size, FontType::RobotoCondensed);
    text->setColor(ink);
    return text;
}

std::string itemLine(const Item& item, int level) {
    if (rules::hasWeaponLevel(item.kind)) return item.name + " Lv" + std::to_string(level) + "\n";
    return item.name + (item.kind == ItemKind::Item ? " × " + std::to_string(level) : "") + "\n";
}

/// More lines than the panel has room for are shrunk to fit.
void addItemLine(const Canvas& panel, int line, int lines, const Motimono& won) {
    const float scale = fullSizeLines / std::max(rules::real(lines), fullSizeLines);
    const float middle = 229 - 42 * scale * (rules::real(line) + 0.5f);
    const float delay = lineInterval * rules::real(line + 1);
    // The text's second line is empty, so its words stand above its anchor.
    Text* text = write(panel, itemLine(*won.item, won.level), {70, middle - 20 * scale});
    text->setAnchorPoint(anchorLeft);
    unfold(text, delay, 0.2f, scale);
    ExSprite* icon = panel.sprite(itemFrameName(won.item->kind, won.item->num), {28, middle}, 5, 2.4f);
    icon->setAnchorPoint(anchorLeft);
    // Made at 2.4 and brought to 1.5 or less, the icon narrows while it opens from a flat line.
    unfold(icon, delay, 0.2f, 1.5f * scale);
}

std::string masteryCaption(rules::Standing mastery) {
    // Seen just after the battle that reaches this level, since masteryResult shows no frame for a
    // hero who is already there.
    if (mastery.level >= rules::masteredLevel) return "  Master!";
    return "Lv" + std::to_string(mastery.level) + "  " + std::to_string(mastery.points) + "/" +
           std::to_string(rules::masteryPointsNeeded(mastery.level));
}

}  // namespace

void settleSpoils(Takings& takings, const rules::Venue& venue) {
    std::optional<int> newBuddy;
    for (const int id : takings.wonItemIds) {
        const auto item = ItemDao().findById(id);
        if (item->kind == ItemKind::Otomo) {
            newBuddy = id;
            continue;
        }
        const int level = rules::rollWonLevel(venue.stage.rank, randomHundredths);
        takings.wonMotimonos.push_back({.itemId = id, .level = level, .item = item});
    }
    // The buddy comes last, on a panel of its own.
    if (newBuddy)
        takings.wonMotimonos.push_back({.itemId = *newBuddy, .level = 1, .item = ItemDao().findById(*newBuddy)});
    // A second call for the same takings would add these gems, and the items above, once more.
    if (!venue.isCleared()) takings.juel = rules::saturatingAdd(takings.juel, rules::firstClearGems);
}

float ResultPanel::showSpoils(const Takings& takings, const rules::Venue& venue) const {
    const Canvas panel = canvas_.inside(unfoldPanel("clearItem", 427, 0.5f));
    std::vector<const Motimono*> items;
    const Item* newBuddy = nullptr;
    for (const Motimono& won : takings.wonMotimonos) {
        if (won.item->kind == ItemKind::Otomo) {
            newBuddy = won.item.get();
        } else {
            items.push_back(&won);
        }
    }
    // Items past the eighth are not listed, though they stay in `wonMotimonos` and are granted
    // with the rest.
    const int lines = std::min(static_cast<int>(items.size()), maxLines);
    for (int line = 0; line < lines; ++line) addItemLine(panel, line, lines, *items[line]);
    if (lines == 0) unfold(write(panel, "No items acquired.", {67, 169}), lineInterval, 0.2f);

    // Three items give 2 s. A buddy then opens at 2.5 s and raises the sum to 3.3 s, when the
    // first-clear gems start, and 4.9 s is returned.
    float seconds = lineInterval * rules::real(lines + 1);
    if (newBuddy) {
        // The callback runs after this call has returned, so it holds copies of the panel and of
        // the buddy instead of pointers into `takings`.
        canvas_.after(seconds + 0.5f, [self = *this, buddy = *newBuddy] { self.newBuddyPanel(buddy); });
        seconds += 1.3f;
    }
    if (!venue.isCleared()) {
        canvas_.after(seconds, [self = *this, y = newBuddy ? 183.0f : 251.0f] { self.firstClearGems(y); });
        seconds += 1.6f;
    }
    return seconds;
}

float ResultPanel::showUnsaved() const {
    ExSprite* frame = unfoldPanel("clearUnsaved", 427, 0.5f);
    Text* text = write(canvas_.inside(frame), "Nothing won here could be stored.", {frame->getWidth() / 2, 60});
    text->setAnchorPoint(anchorCentre);
    unfold(text, lineInterval, 0.2f);
    return lineInterval * 2;
}

ExSprite* ResultPanel::unfoldPanel(const char* frame, float y, float seconds) const {
    ExSprite* panel = canvas_.centredSprite(frame, y, 20);
    panel->setAnchorPoint(anchorLeft);
    unfold(panel, 0, seconds);
    return panel;
}

void ResultPanel::newBuddyPanel(const Item& buddy) const {
    ExSprite* frame = unfoldPanel("clearOtomo", 250, 0.3f);
    const Canvas panel = canvas_.inside(frame);
    unfold(write(panel, buddy.name, {244, 9}), 0, 0.2f);
    ExSprite* icon =
        panel.sprite(itemFrameName(buddy.kind, buddy.num) + "a", {215, frame->getHeight() / 2 - 16}, 5, 2.6f);
    icon->setAnchorPoint(anchorFeet);
    unfold(icon, 0, 0.2f, 1.6f);
    showBurst(*icon, {icon->getWidth() / 2, 0}, {.capacity = 20});
}

void ResultPanel::firstClearGems(float y) const {
    ExSprite* frame = unfoldPanel("clearShokai", y, 0.3f);
    // The gems are children of the frame, so the counter's place is worked out relative to it.
    const Vec2 counter{gems_.iconPosition().x - frame->getX() - 4, screenHeight - y - 20};
    std::vector<ExSprite*> gems;
    for (int i = 0; i < rules::firstClearGems; ++i) {
        const Vec2 place{320 + 42 * rules::real(i), 7};
        // Gem 0 appears at 0.6 s, sets off at 1.7 s and arrives at 2.2 s; the next ones follow at
        // intervals of 0.2 s.
        const float shown = 0.6f + 0.2f * rules::real(i);
        // Each leaves its twin in the field, so that the bonus can still be read once the gem is in the counter.
        ExSprite* twin = canvas_.inside(frame).sprite("juel", place, 0, 1.9f);
        twin->setOpacity(0);
        twin->runAction(sequence(wait(shown), fadeIn(0.1f)));
        ExSprite* gem = gems.emplace_back(canvas_.inside(frame).sprite("juel", place, 0, 1.9f));
        gem->setOpacity(0);
        gem->runAction(sequence(wait(shown), fadeIn(0.1f), wait(1),
                                spawn(eased(ease::in(2), moveTo(0.5f, counter)), fadeTo(0.4f, 102)), fadeOut(0.1f)));
    }
    // This feeds the counter on the screen alone; settleSpoils puts the gems into the takings that
    // are stored.
    gems_.add(rules::firstClearGems, 2);
    effects_.sparkle(Sparkle::Gem, gems, 1.75f, 0.2f);
}

void ResultPanel::affectionResult(const Party& party, int defeats, const ExSprite& buddy) const {
    // Worked out from the party's present affection, which must still be the one from before the
    // battle, or the defeats would count twice.
    if (rules::affectionAfter(party.affection(), defeats, party.perks).level == party.affection().level) return;
    // Low enough to stay clear of the mastery frame.
    announceLevelUp("natsukiup", buddy, {0, -60}, 15);
}

void ResultPanel::masteryResult(const Party& party, const Stage& stage, int defeats, const ExSprite& hero) const {
    if (party.mastery().level >= rules::masteredLevel) return;
    ExSprite* frame = canvas_.rightAlignedSprite("jukurenWaku", 30, 264, 20);
    frame->setAnchorPoint(anchorLeft);
    const bool earned = rules::earnsMastery(stage, party.info->level);
    // Computed even when no mastery is earned, which is why `earned` is tested again before a rise
    // is announced.
    const rules::Standing mastery = rules::masteryAfter(party.mastery(), defeats, party.perks);
    write(canvas_.inside(frame), earned ? masteryCaption(mastery) : "Enemy Lv low", {18, 23}, fontSizeStatus)
        ->setAnchorPoint(anchorLeft);
    if (earned && mastery.level > party.mastery().level) announceLevelUp("jukurenup", hero, {22, 52}, 30);
}

void ResultPanel::announceLevelUp(const char* frame, const ExSprite& figure, Vec2 margin, float rise) const {
    audio_.play(Sound::Levelup);
    riseAndFade(canvas_.captionAbove(frame, figure, margin, 25), rise, 1, 0.5f);
}

}  // namespace battle

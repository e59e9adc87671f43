/*
 * Finds buttons by tag and list rows by their text, and touches them through the driver. Taps go
 * through tap, which sets the pace in game time. Searches go through repeat, which has a limited
 * number of steps and ends in giveUp, whose exception describes the screen.
 */
#include "tools/bot/Hands.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Director.h"

namespace bot {
namespace {

/// Clear of every button.
constexpr engine::Vec2 sky{568, 600};
/// The part of the list panel that holds rows in every kind of list.
constexpr engine::Rect listView{702, 103, 420, 427};
constexpr float scrollStroke = 300;
constexpr int mostStrokes = 100;

std::optional<engine::Vec2> rowNamed(const Look& look, const std::string& name) {
    const auto row = std::ranges::find_if(look.texts, [&](const Look::Text& text) {
        // A row counts once its centre is above the panel's lower edge. Until then tapRow goes on
        // scrolling.
        return text.text == name && text.rect.x > listView.x && text.rect.centre().y > listView.y;
    });
    return row == look.texts.end() ? std::nullopt : std::optional(row->rect.centre());
}

}  // namespace

Look Hands::buttons() {
    // Only the buttons are filled in; whoever needs texts or the scene has to ask game_.look().
    return {.buttons = lookAtButtons(engine::director())};
}

void Hands::tap(engine::Vec2 point) {
    game_.tap(point);
    // The driver's tap runs one frame itself, so the wait is a frame short of the beat.
    game_.wait(beat - 1.0 / Driver::framesPerSecond);
}

void Hands::pressNth(HomeTag tag, int index) {
    for (const Look::Button& button : buttons().buttons) {
        // The index goes down only on a matching tag, so index 1 means the second button with that
        // tag.
        if (button.tag == toInt(tag) && index-- == 0) return tap(button.rect.centre());
    }
    giveUp("find enough buttons " + std::to_string(toInt(tag)));
}

void Hands::tapSky() {
    tap(sky);
}

void Hands::tapRow(const std::string& name) {
    std::optional<engine::Vec2> row;
    // The test also stores the point, so `row` is set whenever repeat returns.
    const auto isInView = [&] { return (row = rowNamed(game_.look(), name)).has_value(); };
    repeat("find the row " + name, mostStrokes, isInView, [this] {
        const engine::Vec2 foot{listView.centre().x, listView.y + 20};
        game_.drag(foot, foot + engine::Vec2{0, scrollStroke});
        game_.wait(2 * beat);
    });
    tap(*row);
}

void Hands::rest() {
    game_.wait(beat);
}

void Hands::comeBackAfter(double seconds) {
    game_.background();
    game_.wait(seconds);
    game_.foreground();
    rest();
}

void Hands::repeat(const std::string& aim, int steps, const std::function<bool()>& done,
                   const std::function<void()>& step) {
    // `done` is asked before the first step and again after the last one. With 12 steps it gives
    // up at the thirteenth failed test.
    while (!done()) {
        if (steps-- == 0) giveUp(aim);
        step();
    }
}

void Hands::giveUp(const std::string& aim) const {
    const Look look = game_.look();
    std::string report = "could not " + aim + " in the " + look.scene + " scene\nbuttons:";
    for (const Look::Button& button : look.buttons) report += " " + std::to_string(button.tag);
    report += "\ntexts:";
    for (const Look::Text& text : look.texts) report += " [" + text.text + "]";
    throw std::runtime_error(report);
}

}  // namespace bot

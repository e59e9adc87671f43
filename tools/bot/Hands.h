#pragma once

#include <functional>
#include <string>

#include "Classes/data/BaseData.h"
#include "Classes/home/HomeTag.h"
#include "tools/drive/Driver.h"

namespace bot {

inline const Info& info() {
    return *BaseData::shared()->currentInfo;
}

inline bool isIn(SceneId scene) {
    return BaseData::shared()->sceneId == scene;
}

/// Touches the screen at a person's pace. Whatever the bot cannot get past ends the run with a std::runtime_error.
class Hands {
public:
    /// The seconds from one touch to the next.
    static constexpr double beat = 0.25;
    static constexpr int beatsIn(double seconds) { return static_cast<int>(seconds / beat); }

    explicit Hands(Driver& game) : game_(game) {}

    /// A tag is a number or an enumerator.
    template <class Tag>
    bool sees(Tag tag, std::optional<int> tag2 = {}) const {
        return buttons().button(static_cast<int>(tag), tag2).has_value();
    }
    /// Taps the button if it is there, and otherwise says so.
    template <class Tag>
    bool tryPress(Tag tag, std::optional<int> tag2 = {}) {
        const std::optional<engine::Vec2> point = buttons().pointOn(static_cast<int>(tag), tag2);
        if (point) tap(*point);
        return point.has_value();
    }
    template <class Tag>
    void press(Tag tag, std::optional<int> tag2 = {}) {
        if (!tryPress(tag, tag2)) giveUp("press button " + std::to_string(static_cast<int>(tag)));
    }
    /// Taps the first of these buttons that is there, or else the sky.
    template <class... Tags>
    void pressFirstOf(Tags... tags) {
        if (!(tryPress(tags) || ...)) tapSky();
    }
    /// Of several buttons with one tag, taps the one at `index`.
    void pressNth(HomeTag tag, int index);

    /// Turns a page of whatever is being said.
    void tapSky();
    /// Scrolls the open list down to the row of this name, and taps it.
    void tapRow(const std::string& name);
    void rest();
    /// Puts the game in the background meanwhile.
    void comeBackAfter(double seconds);

    /// Does `step` again and again until `done`, for which it has so many `steps`.
    void repeat(const std::string& aim, int steps, const std::function<bool()>& done,
                const std::function<void()>& step);
    /// Ends the run, telling what is on the screen.
    [[noreturn]] void giveUp(const std::string& aim) const;

private:
    static Look buttons();
    void tap(engine::Vec2 point);

    Driver& game_;
};

}  // namespace bot

#pragma once

#include <gmock/gmock.h>

#include "Classes/common/Screen.h"
#include "Classes/common/Utility.h"
#include "engine/text/Label.h"
#include "tests/home/HomeTest.h"

/// Reads the balloons of the events and of the help overlays.
class StoryTest : public HomeTest {
protected:
    /// The room that a balloon's picture keeps clear for its tail, at its foot.
    static constexpr float balloonTailHeight = 50;

    void tapSky() { tap(568, 560); }
    bool awaitsTap() { return look().sprite("kaiwa.png").has_value(); }

    void leaveAndComeBack() {
        game().background();
        wait(5);
        game().foreground();
    }

    /// What the balloon with the marker says. The words must be inside it, on the screen and clear of the marker.
    std::string readBalloon(const std::string& frame, float fontSize) {
        const Look screen = look();
        const std::optional<Look::Sprite> balloon = screen.sprite(frame);
        const std::optional<Look::Sprite> marker = screen.sprite("kaiwa.png");
        if (!balloon || !marker || screen.texts.empty()) return "(no balloon)";
        const auto& [text, words] = screen.texts.back();

        constexpr float rim = 14;
        const engine::Rect& box = balloon->rect;
        EXPECT_TRUE(box.x >= 0 && box.maxX() <= screenWidth && box.y >= 0 && box.maxY() <= screenHeight) << text;
        EXPECT_TRUE(words.x >= box.x + rim && words.maxX() <= box.maxX() - rim) << "too wide: " << text;
        EXPECT_TRUE(words.y >= box.y + balloonTailHeight + rim && words.maxY() <= box.maxY() - rim)
            << "too tall: " << text;

        const engine::Label lastRow(splitString(text, "\n").back(), fontFileOf(FontType::RobotoSlab), fontSize);
        const bool reachesMarker = words.x + lastRow.getContentSize().width > marker->rect.x;
        EXPECT_FALSE(reachesMarker && words.y + 6 < marker->rect.maxY()) << "runs into the marker: " << text;
        return text;
    }

    /// The guide's balloon, whichever corner its tail leaves from.
    static std::optional<Look::Sprite> helpBalloon(const Look& screen) {
        for (const char* frame : {"hukidashiDai2.png", "hukidashiDai2Left.png", "hukidashiDai2Right.png"}) {
            if (screen.sprite(frame)) return screen.sprite(frame);
        }
        return std::nullopt;
    }

    /// Taps through the help overlay until it closes or offers buttons, and gives its pages.
    std::vector<std::string> readOverlay() {
        std::vector<std::string> pages;
        while (home().sceneTouchOnly && waitUntil([this] { return awaitsTap() || !home().sceneTouchOnly; })) {
            if (!home().sceneTouchOnly) break;
            pages.push_back(turnPage());
        }
        return pages;
    }
    std::string turnPage() {
        EXPECT_TRUE(waitUntil([this] { return awaitsTap(); }));
        const std::string page = readBalloon(helpBalloon(look()).value_or(Look::Sprite{}).frame, 26);
        tapSky();
        return page;
    }
};

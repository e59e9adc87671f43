#pragma once

#include <gmock/gmock.h>

#include "tests/home/HomeTest.h"

/// For the pages that open the list panel.
class ListTest : public HomeTest {
protected:
    /// The rows whose names are in view, from the top.
    std::vector<std::string> rowNames() {
        std::vector<Look::Text> names = textsWithin({769, 103, 0.5f, 517});
        std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.rect.y > b.rect.y; });
        return wordsOf(names);
    }

    /// The lines on the panel's left half.
    std::vector<std::string> details() { return wordsOf(textsWithin({290, 90, 100, 545})); }

    void tapRow(std::string_view name) {
        for (const Look::Text& text : textsWithin({702, 103, 420, 517})) {
            if (text.text.find(name) != std::string::npos) return game().tap(text.rect.centre());
        }
        FAIL() << "no row in view says " << name;
    }

    /// Moves the list up by so many rows, or down if negative.
    void scroll(int rows) {
        const float step = rows > 0 ? 75 : -75;
        for (int row = 0; row < std::abs(rows); ++row) game().drag({900, 300}, {900, 300 + step});
        wait(1);
    }

private:
    /// The texts that start within `area`.
    std::vector<Look::Text> textsWithin(engine::Rect area) {
        std::vector<Look::Text> texts = look().texts;
        std::erase_if(texts, [&](const Look::Text& text) {
            return text.text.empty() || !area.contains({text.rect.x, text.rect.centre().y});
        });
        return texts;
    }

    static std::vector<std::string> wordsOf(const std::vector<Look::Text>& texts) {
        std::vector<std::string> words;
        words.reserve(texts.size());
        for (const Look::Text& text : texts) words.push_back(text.text);
        return words;
    }
};

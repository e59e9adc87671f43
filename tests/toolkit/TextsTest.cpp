/*
 * Checks how a Text builds its labels, passes colour and opacity to them, and reveals letters one
 * by one with typewrite.
 */
#include "Classes/toolkit/Typewriter.h"
#include "engine/text/Label.h"
#include "tests/toolkit/ToolkitTest.h"

namespace {

class Texts : public ToolkitTest {
protected:
    Texts() { scene->addChild(text); }

    engine::Node& line(std::size_t index) const { return *text->getChildren().at(index); }

    Text* text = util.getText(5, 6, 24, "", true, FontType::RobotoCondensed);
};

TEST_F(Texts, ALateLabelTakesOnTheColourAndOpacity) {
    EXPECT_EQ(text->getLabel(), nullptr);
    EXPECT_EQ(text->getWidth(), 0);
    text->setColor({1, 2, 3});
    text->setOpacity(99);
    text->setText("one\ntwo", 40);

    EXPECT_EQ(text->getText(), "one\ntwo");
    EXPECT_EQ(line(0).getColor(), (engine::Color{1, 2, 3}));
    EXPECT_EQ(line(0).getOpacity(), 99);
    EXPECT_EQ(line(0).worldBounds(), text->worldBounds());
    EXPECT_EQ(text->getHeight(), 80);
}

TEST_F(Texts, AListHasALabelForEachLineAndShrinksTheWideOnes) {
    text->setText("gone");
    // The closing newline makes a third, empty line, placed at -2 * 29 = -58. The 100 wide letters
    // are scaled down to fit 395, and opacity set on the text is not passed to a list.
    text->setListText("short\n" + std::string(100, 'W') + "\n", 29, 395);
    text->setOpacity(0);

    ASSERT_EQ(text->getChildren().size(), 3U);
    EXPECT_EQ(line(2).getPositionY(), -58);
    EXPECT_EQ(line(0).getScale(), 1);
    EXPECT_NEAR(line(1).worldBounds().width, 395, 0.01);
    EXPECT_EQ(line(0).getOpacity(), 255);
}

TEST_F(Texts, TheTypewriterRevealsLettersInTurnAndARestartCallsItOff) {
    int typed = 0;
    text->setText("x");
    // Adds 100 so that a call from the abandoned run would show in the count beside the 1 of the
    // second.
    typewrite(*text, [&typed] { typed += 100; });
    text->setText("abcd efghi");
    typewrite(*text, [&typed] { ++typed; });

    play(0.05f);
    EXPECT_TRUE(text->getLabel()->getLetter(2)->isVisible());
    EXPECT_EQ(text->getLabel()->getLetter(2)->getColor(), engine::black);
    EXPECT_FALSE(text->getLabel()->getLetter(3)->isVisible());
    play(0.23f);
    EXPECT_TRUE(text->getLabel()->getLetter(9)->isVisible());
    EXPECT_EQ(typed, 0);
    play(0.03f);
    EXPECT_EQ(typed, 1);
}

}  // namespace

/*
 * Drives tables and edit boxes with made-up touches, wheel turns and keys, and checks what their
 * delegates hear. The fixtures are the delegates themselves and write down each call. A listener
 * behind the widgets counts the touches that were not claimed. Movement needs time, so a test
 * plays frames after a gesture before it looks at the offset.
 */
#include <gmock/gmock.h>

#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "tests/support/EngineStage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Counts the touches that the widgets let through.
struct Widgets : testing::Test, EngineStage {
    Widgets() {
        behind.began = [this](const Touch&) { return ++passedOn > 0; };
    }

    void tap(Vec2 location) {
        input.touchDown(location);
        input.touchUp(location);
    }

    Input& input = director.input();
    TouchListener behind;
    int passedOn = 0;
};

/// Rows of 50 in a view of 200 that stands at (100, 100).
struct Tables : Widgets, TableViewDataSource, TableViewDelegate {
    // The offset that shows row 0: 100 rows of 50 are 5000 high, 4800 more than the view. As y
    // grows upwards, an offset of 0 shows the last rows.
    static constexpr float top = -4800;

    Tables() {
        table->setPosition(100, 100);
        table->setDelegate(this);
        table->reloadData();
    }

    int numberOfCellsInTableView(TableView*) override { return rows; }
    Size cellSizeForTable(TableView*) override { return {100, 50}; }
    Ref<TableViewCell> tableCellAtIndex(TableView* view, int) override {
        // A spare cell is taken before a new one is made, so cellsMade tells how many the table
        // needed at once.
        if (Ref<TableViewCell> spare = view->dequeueCell()) return spare;
        ++cellsMade;
        return make<TableViewCell>();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getRow()); }
    void scrollViewDidScroll(ScrollView* view) override { reportedOffset = view->getContentOffset().y; }

    float offset() const { return table->getContentOffset().y; }

    /// Moves the finger by `step` in each of ten frames, and leaves it down.
    Vec2 pull(float step) {
        Vec2 finger{150, 200};
        input.touchDown(finger);
        for (int frame = 0; frame < 10; ++frame) {
            input.touchMove(finger += {0, step});
            play(1.f / 60);
        }
        return finger;
    }

    int rows = 100;
    int cellsMade = 0;
    float reportedOffset = 0;
    std::vector<int> touched;
    // Comes last because the table is given this while it is made: the members above are set by
    // then, should it call back.
    TableView* table = add<TableView>(this, Size{300, 200});
};

TEST_F(Tables, TapsFindTheirRowAndDragsDoNot) {
    EXPECT_EQ(offset(), top);
    // The view's upper edge is at 300, so 290 lies in row 0.
    tap({390, 290});
    const Vec2 finger = pull(12);
    // Holding the finger still before letting go takes the speed out, so no fling follows.
    play(0.5f);
    input.touchUp(finger);
    play(1);
    EXPECT_EQ(offset(), top + 120);
    // 10 below the upper edge plus 120 scrolled is 130, which lies in row 2.
    tap({110, 290});
    EXPECT_THAT(touched, ElementsAre(0, 2));
    EXPECT_EQ(passedOn, 0);
}

TEST_F(Tables, PassOnTouchesOutsideAndWhileDisabledOrHidden) {
    tap({150, 90});
    table->setTouchEnabled(false);
    tap({150, 150});
    table->setTouchEnabled(true);
    scene->setVisible(false);
    tap({150, 150});
    EXPECT_EQ(passedOn, 3);
    EXPECT_THAT(touched, ElementsAre());
}

TEST_F(Tables, AFlingCoastsOnFewCellsAndATapOnlyStopsIt) {
    input.touchUp(pull(30));
    play(0.5f);
    const float reached = offset();
    // The finger itself covered 300, and the rest was coasting.
    EXPECT_GT(reached, top + 600);
    tap({150, 150});
    play(1);
    EXPECT_EQ(offset(), reached);
    EXPECT_THAT(touched, ElementsAre());
    // Five rows of 50 can show at once in a view of 200, the outer two in part.
    EXPECT_LE(cellsMade, 5);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
}

TEST_F(Tables, BounceBackFromBeyondTheEnd) {
    const Vec2 finger = pull(-10);
    // The finger went down by 100, but beyond the end the rows follow it by less than that.
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(top), testing::Gt(top - 100)));
    input.touchUp(finger);
    play(1);
    EXPECT_EQ(offset(), top);
    EXPECT_EQ(reportedOffset, top);
}

TEST_F(Tables, TheWheelAndTheSetterStayInRange) {
    input.scroll({150, 150}, 5);
    // The five notches against the end are dropped, not saved up, and the next two move 75 each.
    input.scroll({150, 150}, -2);
    play(1);
    EXPECT_EQ(offset(), top + 150);

    table->setContentOffset({0, 75});
    play(1);
    // 75 is beyond the other end and is held to 0, where the last row rests on the view's lower
    // edge. The row is as wide as the view, not the 100 that the data source gave.
    EXPECT_EQ(reportedOffset, 0);
    EXPECT_EQ(table->cellAtIndex(99)->worldBounds(), (Rect{100, 100, 300, 50}));
}

TEST_F(Tables, AReloadDropsThePressAndPutsAShortListAtTheTop) {
    input.touchDown({150, 290});
    rows = 1;
    table->reloadData();
    input.touchUp({150, 290});
    // Empty space: the only row covers 250 to 300.
    tap({150, 150});
    play(1);
    EXPECT_THAT(touched, ElementsAre());
    EXPECT_EQ(table->cellAtIndex(0)->worldBounds().maxY(), 300);
}

struct EditBoxes : Widgets, EditBoxDelegate {
    EditBoxes() { box->setDelegate(this); }

    void editBoxEditingDidBegin(EditBox*) override { heard.emplace_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { heard.emplace_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard.push_back(text); }
    void editBoxReturn(EditBox*) override { heard.emplace_back("return"); }

    void press(std::initializer_list<Key> keys) {
        for (const Key key : keys) input.keyDown(key);
    }

    std::vector<std::string> heard;
    EditBox* box = add<EditBox>(Size{300, 50}, nullptr, TEST_FONT, 30.f);
};

TEST_F(EditBoxes, EditWholeCharactersAtTheCaret) {
    box->setMaxLength(4);
    tap({10, 10});
    // The line break and the invalid byte are left out, and c no longer fits into four characters.
    input.type("aé\n\xFF軌bc");
    input.type("full");
    // Right and Delete do nothing at the end of the text. Left and Backspace take out 軌. At the
    // start Left and Backspace do nothing, and Delete takes out a.
    press({Key::Right, Key::Delete, Key::Left, Key::Backspace, Key::Home, Key::Left, Key::Backspace, Key::Delete});
    // A tap beyond the text puts the caret at its end, without a second begin.
    tap({290, 10});
    input.type("!");
    press({Key::Enter});
    EXPECT_THAT(heard, ElementsAre("begin", "aé軌b", "aéb", "éb", "éb!", "end", "return"));
}

TEST_F(EditBoxes, HearTheKeyboardOnlyWhileFocusedAndShown) {
    input.type("a");
    box->focus();
    input.type("b");
    tap({500, 500});
    input.type("c");
    box->focus();
    // A hidden box stays silent even when focused, and the tap below goes through it as the second
    // one counted.
    scene->setVisible(false);
    input.type("d");
    tap({10, 10});
    EXPECT_EQ(box->getText(), "b");
    EXPECT_EQ(passedOn, 2);

    box->focus();
    box->removeFromParent();
    EXPECT_EQ(EditBox::focused(), nullptr);
}

}  // namespace

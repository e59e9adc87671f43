/*
 * Plays the story's scripts in the running game and checks what the player sees, hears and keeps.
 * The first two tests look at the script data alone; the others prepare a save or the shared
 * state, open the home scene and drive it by taps. Their motor is playOut, which on each pass
 * fights if there is a battle, or else notes the event and the music, has the text on screen
 * checked and taps it away. At the end it compares what was read with the script. In the save, an
 * event's flag is 1 while it is due and 2 once it has played.
 */
#include <map>

#include "Classes/battle/WeaponButton.h"
#include "Classes/home/TabBar.h"
#include "Classes/home/story/Story.h"
#include "Classes/home/story/help/HelpOverlay.h"
#include "Classes/home/story/script/Screenplay.h"
#include "Classes/toolkit/BalloonPlacement.h"
#include "engine/base/Log.h"
#include "tests/home/StoryTest.h"
#include "tests/support/Faces.h"

namespace {

using enum EventId;
using Events = std::vector<EventId>;

/// How far a tail's tip is from the figure in `frame`.
float reachOf(const engine::Rect& frame, engine::Vec2 tip) {
    const engine::Rect figure = figureIn(frame);
    // On each axis the gap is zero when the tip lies between the figure's edges, so a tip inside
    // the figure gives 0. A tip 3 to the right and 4 above gives 5.
    return std::hypot(std::max({figure.x - tip.x, 0.f, tip.x - figure.maxX()}),
                      std::max({figure.y - tip.y, 0.f, tip.y - figure.maxY()}));
}

/// The speakers' codes and the directions, which the staging and the choreography rely on.
std::string outlineOf(const Script& script) {
    std::string outline;
    for (const std::string& line : script) {
        // A direction is kept word for word, while a spoken line shrinks to its speaker's number:
        // "Well, well,7" becomes 7. Rewording a line therefore leaves the outline alone, but
        // adding, dropping or moving one changes it.
        outline +=
            (outline.empty() ? "" : " ") + (directionOf(line) ? line : intToString(toInt(speechOf(line).speaker)));
    }
    return outline;
}

TEST(ScreenplayTest, KeepsTheOutlinesThatTheCuesCountOn) {
    const std::map<EventId, std::string> outlines{
        {Event1, "2 1 2 2 9 登場 3 3 3 3 1 2 3 9 1"},
        {Event2, "2 2 9 登場1 3 3 3 3 1 1 1 登場 3 1 3 3 1 9 1"},
        {Event3, "2 2 9 登場 3 3 1 9 魔女登場 4 1 4 5 5 5 魔法陣"},
        {Event4, "3 3 9 3 3 9 3 3 2 2 1"},
        {Event5, "3 3 9 3 3 9 2 2 1"},
        {Event6, "3 1 1 魔女登場 4 1 4 4 4 4 魔女退場 1 3 1 1 1 1 1 1 1 9 1 9 1"},
        {Event7, "1 1 1 1 1 1 1 1 1 1 1 1 2 2 9 1"},
        {Event8, "2 2 魔女登場 4 4 魔法陣"},
        {Event9, "7 7 7 11 7 7 18 魔女登場 4 18 7 4 7 1 3 3 3 3 4 7 7 7 4 4 4 18 魔女退場 18 3 18 魔法陣4"},
        {Event11, "3 3 魔女登場 4 1 3 魔法陣2"},
        {Event12, "3 3 1 3 3 3 3 3 3 3 3 3 3 3 魔女登場 4 4 4 1 1 3 4 4 魔法陣3"},
        {Event13, "4 3 3 9 3 4 退場"},
        {Event90, "5 5 5 魔女退場 2 1 2 2 2 2 1"},
        {Event91, "4 1 4 4 4 4 4 4 4 4 4 6 4 6 6 6 6 6 6 1 4 1 4 9 6 6 魔女退場 1"},
        {Event92, "7 7 7 7 7 7 7 9 4 4 7 4 9 7"},
        {Event93, "4 4 4 4 4 4 魔女退場 2 2 11 12 13 14 15 16 17 1"},
    };
    for (const auto& [event, outline] : outlines) EXPECT_EQ(outlineOf(scriptOf(event)), outline);
    // Id 10 has no outline in the table above; asking for its script still gives one line, not an
    // empty script.
    EXPECT_EQ(scriptOf(static_cast<EventId>(10)), Script{"その他,1"});
}

TEST(ScreenplayTest, CutsOnlyASpeakersCodeThatIsThere) {
    // The code is what follows the last comma, provided it is a number. "Well, well,7" keeps its
    // first comma, "Yes, sir" stays whole because "sir" is no number, and the 2 in "魔法陣2" stays
    // because no comma precedes it. A line may also have a speaker and no words, as ",1" does.
    const std::tuple<const char*, SpeakerCode, const char*> cases[] = {
        {"Well, well,7", SpeakerCode::RyoshuRight, "Well, well"},
        {"Room 101,18", SpeakerCode::Party9, "Room 101"},
        {",1", SpeakerCode::Ryoshu, ""},
        {"退場", SpeakerCode::None, "退場"},
        {"魔法陣2", SpeakerCode::None, "魔法陣2"},
        {"Yes, sir", SpeakerCode::None, "Yes, sir"},
        {"", SpeakerCode::None, ""},
    };
    for (const auto& [line, speaker, text] : cases) {
        EXPECT_EQ(speechOf(line).speaker, speaker) << line;
        EXPECT_EQ(speechOf(line).text, text);
    }
}

// GoogleTest builds a new fixture for each test, so the music and the lines collected here start
// out empty in each one, but they add up over several calls of playOut within one test.
class StoryEventsTest : public StoryTest {
protected:
    /// A save in which `stage` has just been cleared for the first time.
    void clearStage(int stage, EventId event) {
        reachStage(stage);
        // Gold and gems start from zero so that the amounts stored later are exactly the rewards.
        // The flag's column is put together from the event's number: Event9 sets EVENT9_FLG.
        setInfo("GOLD = 0, JUEL = 0, EVENT" + intToString(toInt(event)) + "_FLG = 1");
    }

    // Fetched anew on each call instead of being kept, because a battle or a warp can replace the
    // home scene that owns the dialogue.
    static Dialogue& dialogue() { return home().story->events.dialogue; }
    // Being in another scene, such as a duel, counts as playing. The order matters: the home scene
    // is asked for its input lock only once it is known to be the current one.
    static bool isPlaying() { return !isHome() || home().inputBusy; }

    /// Taps in every frame and goes to the background at every line, through battles and warps, until the home scene
    /// is the player's again. Gives the events in their order.
    Events playOut() {
        // This result is dropped on purpose; the call after the loop is the one whose result is
        // checked, and it should speak for the playing alone.
        engine::takeMissing();
        Events played;
        std::optional<std::size_t> line;
        // The limit makes a stuck story fail instead of hanging the run. It counts passes and not
        // game time: a pass that fights waits a quarter of a second and still counts as one.
        for (int frame = 0; isPlaying() && frame < 400 * Driver::framesPerSecond; ++frame) {
            if (isBattle()) {
                fight();
                continue;
            }
            const EventId event = home().pendingEventId;
            // The same event is pending for many frames and is noted once. None between two events
            // is passed over, so a duel's story comes out as Event3, Event90.
            if (event != None && (played.empty() || played.back() != event)) played.push_back(event);
            if (std::exchange(line, dialogue().kaiwaIndex) != dialogue().kaiwaIndex) leaveAndComeBack();
            heard.insert(game().audio().music());
            // Reading has to come before the tap, which would turn the line away unread.
            read(event);
            tapSky();
        }
        EXPECT_FALSE(isPlaying()) << "stuck";
        EXPECT_THAT(engine::takeMissing(), testing::IsEmpty());
        // Compares order and number as well as words: a line that stayed up after its tap would be
        // read twice, and a skipped one would be absent. Either makes the lists differ.
        for (const EventId event : played) EXPECT_EQ(read_[event], linesToTap(event));
        return played;
    }

    /// The town's streets cover its signs and the tabs.
    void expectTheTownHidden() {
        const Look screen = look();
        // Gives the place of the topmost match in drawing order, counted from 1, or -1 if there is
        // none. Of 12 sprites the last one drawn gives 12 and the first gives 1, so a greater
        // number means drawn later, on top.
        const auto last = [&](const auto& isOne) {
            const auto found = std::ranges::find_if(screen.sprites.rbegin(), screen.sprites.rend(), isOne);
            return found == screen.sprites.rend() ? -1 : screen.sprites.rend() - found;
        };
        const auto named = [](std::string_view start) {
            return [start](const Look::Sprite& sprite) { return sprite.frame.starts_with(start); };
        };
        const auto isSignOrTab = [](const Look::Sprite& sprite) {
            return std::ranges::any_of(std::array{"btnShoten", "btnIdo", "btnMenu", "btnSelect"},
                                       [&](const char* start) { return sprite.frame.starts_with(start); });
        };
        // Needed for the two checks below to mean anything: without a sign or tab the place would
        // be -1, and any street at all would pass as covering it.
        EXPECT_GT(last(isSignOrTab), 0);
        EXPECT_GT(last(named("shoten1.png")), last(isSignOrTab));
        EXPECT_GT(last(named("backUnder.png")), last(isSignOrTab));
    }

    /// The ending's stage, with the maiden speaking from above the parade, and every face in view.
    void expectAStageOfItsOwn() {
        expectTheTownHidden();
        const Look screen = look();
        const std::optional<Look::Sprite> balloon = screen.sprite("hukidashiDai2.png");
        const std::optional<engine::Vec2> tip = home().help->tailTip();
        // A failed ASSERT leaves just this helper, not the test that called it; here it keeps the
        // empty optionals from being dereferenced below.
        ASSERT_TRUE(balloon && tip);
        EXPECT_THAT(hiddenFaces(screen), testing::IsEmpty());
        std::vector<Look::Sprite> paraders;
        for (const Look::Sprite& sprite : screen.sprites) {
            // Figures are told by their frame names, a "p" followed by a digit, as in
            // "p10_3_12.png". The size is tested first so that the second character exists.
            const bool isFigure = sprite.frame.size() > 1 && sprite.frame[0] == 'p' && std::isdigit(sprite.frame[1]);
            if (!isFigure) continue;
            paraders.push_back(sprite);
            EXPECT_TRUE(balloon->rect.intersection(faceIn(sprite.rect)).empty()) << sprite.frame << " is hidden";
        }
        EXPECT_EQ(paraders.size(), 10);
        // Her tail ends on her, nearer to her than to anyone else.
        const auto distance = [&tip](const Look::Sprite& figure) { return reachOf(figure.rect, *tip); };
        const auto nearest = std::ranges::min_element(paraders, {}, distance);
        // The count above is an EXPECT and lets the helper go on, so an empty parade has to be
        // caught here before the iterator is used.
        ASSERT_NE(nearest, paraders.end());
        EXPECT_TRUE(nearest->frame.starts_with("p2_")) << nearest->frame;
        EXPECT_LE(distance(*nearest), 4);
    }

    void expectTown(const std::string& music) {
        wait(1.5);
        EXPECT_EQ(home().currentTab, Tab::Town);
        EXPECT_THAT(liveTags(), testing::IsSupersetOf({HomeTag::BtnMenu1, HomeTag::BtnShoten1}));
        EXPECT_FALSE(look().sprite("p1_3_12.png")) << "the cast is still there";
        // This state outlives the home scene, so a flag left set by an event would carry over into
        // the next scene.
        EXPECT_FALSE(state().inputLock || state().mahojinEvent || state().togijoBattle);
        EXPECT_EQ(look().music, "music/" + music);
    }

    // Filled on each pass of playOut outside battles, since an event's theme may be heard for a
    // part of it only.
    std::set<std::string> heard;

private:
    void read(EventId event) {
        if (dialogue().lineAwaitsTap()) {
            read_[event].push_back(readBalloon("hukidashiB.png", 27));
            expectFacesInView(read_[event].back());
            expectTailOnSpeaker(read_[event].back());
        }
        if (dialogue().noticeAwaitsTap()) {
            // The notice is taken to be the text drawn last, so anything written over it would be
            // read in its place.
            const Look screen = look();
            const Look::Text notice = screen.texts.back();
            EXPECT_LT(notice.rect.width, screenWidth - 40) << notice.text;
            read_[event].push_back(notice.text);
            // Solid, and clear of every head.
            const std::optional<Look::Sprite> band = screen.sprite(Look::box);
            ASSERT_TRUE(band && band->rect.contains(notice.rect.centre())) << "the band can be seen through";
            for (const Look::Sprite& figure : screen.sprites) {
                const bool crosses = !band->rect.intersection(faceIn(figure.rect)).empty();
                // An underscore in the frame name marks a figure, as in "p1_3_12.png"; the band
                // itself and the scenery are passed over that way.
                EXPECT_FALSE(figure.frame.find('_') != std::string::npos && crosses)
                    << "the band crosses a face: " << notice.text;
            }
        }
        if (dialogue().lineAwaitsTap() || dialogue().noticeAwaitsTap()) {
            // Taking the last entry is fine here, because one of the branches above has just added
            // it.
            EXPECT_THAT(hiddenFaces(look()), testing::IsEmpty()) << read_[event].back();
        }
    }

    /// Neither the balloon nor its tail may hide a face on the stage.
    void expectFacesInView(const std::string& line) {
        const Look screen = look();
        const std::optional<Look::Sprite> balloon = screen.sprite("hukidashiB.png");
        const std::optional<Look::Sprite> tail = screen.sprite("hukidashiB2.png");
        ASSERT_TRUE(balloon && tail) << line;
        // The story's balloons keep the usual clear strip at their foot, where only the tail is drawn.
        const float tailRoom = BalloonShape{}.tailRoom;
        // The y axis points up, so the foot is at y. Raising y and cutting the height by the same
        // amount leaves the top edge in place: with a room of 50, a balloon from 300 to 500 has
        // its body from 350 to 500.
        const engine::Rect body{balloon->rect.x, balloon->rect.y + tailRoom, balloon->rect.width,
                                balloon->rect.height - tailRoom};
        const TailStrips strips = dialogue().pointer().tail;
        for (const Obstacle& figure : home().story->events.stage.obstacles()) {
            const bool tailCovers = std::ranges::any_of(
                strips, [&](const engine::Rect& strip) { return !strip.intersection(figure.face).empty(); });
            EXPECT_TRUE(body.intersection(figure.face).empty() && !tailCovers) << "a face is hidden by: " << line;
        }
    }

    /// The tail ends on the speaker: a few pixels from the speaker's figure, and nearer to it than to anyone else's.
    void expectTailOnSpeaker(const std::string& line) {
        const Dialogue::Pointer pointer = dialogue().pointer();
        ASSERT_TRUE(pointer.speaker) << line;
        // A voice from outside points the way to the door.
        const std::vector<const engine::Node*> inView = home().story->events.stage.figuresInView();
        // A speaker out of view has no figure for the tip to touch, so the distances below would
        // say nothing about it.
        if (std::ranges::find(inView, pointer.speaker) == inView.end()) return;
        const auto distance = [&](const engine::Node* figure) { return reachOf(figure->worldBounds(), pointer.tip); };
        const float toSpeaker = distance(pointer.speaker);
        // Of those within reach of the tip, it points at the one in front.
        constexpr float reach = 4;
        // The speaker is the first pick, and another figure must beat it. That way a tie goes to
        // the speaker.
        const engine::Node* nearest = pointer.speaker;
        float nearestDistance = toSpeaker;
        for (const engine::Node* figure : inView) {
            const float away = distance(figure);
            const bool inFront = figure->getLocalZOrder() > nearest->getLocalZOrder();
            // While the pick is farther than 4 from the tip, a closer figure replaces it. Once it
            // is within 4, distance no longer counts, and just a figure that is also within 4 and
            // drawn in front does. With the speaker at 3, a figure at 0 behind the speaker changes
            // nothing, but the same figure in front takes over and the test fails.
            const bool nearer = nearestDistance <= reach ? away <= reach && inFront : away < nearestDistance;
            if (figure != pointer.speaker && nearer) {
                nearest = figure;
                nearestDistance = away;
            }
        }
        EXPECT_LE(toSpeaker, reach) << "the tail stops short of the speaker of: " << line;
        EXPECT_EQ(nearest, pointer.speaker) << "the tail points at someone else for: " << line;
    }

    static std::vector<std::string> linesToTap(EventId event) {
        // Pairs of an event and a position in its script, counted from 0 with the directions
        // included. In Event9 position 13 is the first line of speaker 1. A change to a script
        // that shifts these lines must be followed here.
        const std::set<std::pair<EventId, int>> goByThemselves{{Event3, 10}, {Event3, 11}, {Event90, 2}, {Event9, 13}};
        std::vector<std::string> lines;
        int index = 0;
        for (const std::string& line : scriptOf(event)) {
            // The set has to be asked first, because that is where the index advances. With the
            // direction tested first, directions would not be counted and later positions would
            // slip.
            if (!goByThemselves.contains({event, index++}) && !directionOf(line)) lines.push_back(speechOf(line).text);
        }
        return lines;
    }

    void fight() {
        // Each button is looked up right before its tap, so it does no harm if the first tap takes
        // the second button away.
        for (const BattleTag tag : {BattleTag::BtnTettai, BattleTag::Buki1}) {
            if (hasButton(tag)) tapButton(tag);
        }
        wait(0.25);
    }

    // Never cleared, so playing the same event through twice in one test would double its list and
    // fail the comparison in playOut.
    std::map<EventId, std::vector<std::string>> read_;
};

struct Chapter {
    int stage;
    // The first event is the one made due in the save; a second one is the sequel that follows a
    // duel.
    Events events;
    int gold = 0;
    int gems = 0;
    std::string theme = "event.mp3";  ///< heard at its height
    std::string music = "menu.mp3";
};

// GoogleTest finds this function by the type's namespace and uses its output as the name of the
// test, such as Stage26. Names must be unique and made of letters, digits and underscores, so no
// two chapters may share a stage.
void PrintTo(const Chapter& chapter, std::ostream* out) {
    *out << "Stage" << chapter.stage;
}

class ChapterTest : public StoryEventsTest, public testing::WithParamInterface<Chapter> {};

TEST_P(ChapterTest, PlaysOnceFromItsStageBackToTheTown) {
    const Chapter& chapter = GetParam();
    clearStage(chapter.stage, chapter.events.front());
    // Starting as character 2 makes a change visible: the check below expects the Lord after a
    // duel and the Maiden without one.
    setInfo("PLAYER_ID = 2");
    // The first duel is lost, as it is meant to be, and the second won.
    if (chapter.events.front() == Event8) sql("UPDATE ITEM SET KOUGEKI = 999999, TAIKYU = 9999 WHERE ID = 1");
    startHome();

    EXPECT_EQ(playOut(), chapter.events);
    EXPECT_THAT(heard, testing::Contains("music/" + chapter.theme));
    expectTown(chapter.music);
    const bool hadDuel = chapter.events.size() > 1;
    EXPECT_EQ(home().info->playerId, hadDuel ? CharacterId::Lord : CharacterId::Maiden);

    // Starting again from the save shows that the event is marked as played there and not just in
    // memory, and that its reward was paid once.
    relaunch();
    startHome();
    EXPECT_EQ(home().pendingEventId, None);
    EXPECT_EQ(stored("EVENT" + intToString(toInt(chapter.events.front())) + "_FLG"), 2);
    EXPECT_EQ(stored("GOLD"), chapter.gold);
    EXPECT_EQ(stored("JUEL"), chapter.gems);
}

// Fields left out take the defaults of the struct, and those given must follow its order. Stage 88
// is absent because its events run on into the ending, which has a test of its own below.
const Chapter chapters[] = {
    {.stage = 11, .events = {Event1}, .gold = 100},
    {.stage = 15, .events = {Event2}, .gems = 10},
    {.stage = 26, .events = {Event3, Event90}, .gems = 10, .theme = "eventMajo.mp3"},
    {.stage = 37, .events = {Event4}},
    {.stage = 47, .events = {Event5}, .gems = 20},
    {.stage = 57, .events = {Event6}, .theme = "eventMajo.mp3", .music = "menu2.mp3"},
    {.stage = 67, .events = {Event7}, .music = "menu2.mp3"},
    {.stage = 78, .events = {Event8, Event91}, .theme = "majo.mp3", .music = "menu2.mp3"},
    {.stage = 99, .events = {Event13}, .gems = 50, .theme = "end.mp3", .music = "menu3.mp3"},
};

INSTANTIATE_TEST_SUITE_P(Story, ChapterTest, testing::ValuesIn(chapters), testing::PrintToStringParamName());

TEST_F(StoryEventsTest, TheWishLeadsThroughTheEndingToHeavensTown) {
    clearStage(88, Event9);
    startHome();
    EXPECT_EQ(playOut(), (Events{Event9, Event93}));
    EXPECT_EQ(look().music, "music/end.mp3");

    ASSERT_TRUE(waitUntil([this] { return awaitsTap(); }));
    expectTheTownHidden();
    EXPECT_THAT(turnPage(), testing::HasSubstr("Congratulations"));
    // Eight seconds of taps and a trip to the background fall in the middle of the show; its
    // figures must still be there afterwards.
    for (int frame = 0; frame < 8 * Driver::framesPerSecond; ++frame) tapSky();
    leaveAndComeBack();
    EXPECT_TRUE(look().sprite("c.png") && look().sprite("p10_3_12.png")) << "taps must not cut the show short";
    ASSERT_TRUE(waitUntil([this] { return awaitsTap(); }));
    expectAStageOfItsOwn();
    EXPECT_EQ(readOverlay().size(), 3);
    EXPECT_EQ(stored("EVENT10_FLG"), 2);
    // The ending makes the next event due but does not start it. The tap on the sign below does.
    EXPECT_EQ(stored("EVENT11_FLG"), 1);
    expectTown("end.mp3");

    tapButton(HomeTag::BtnShoten1);
    EXPECT_EQ(playOut(), (Events{Event11, Event92}));
    expectTown("menu3.mp3");
    EXPECT_EQ(stored("EVENT11_FLG"), 2);
}

TEST_F(StoryEventsTest, ThePortalIsRevealedAndThenOpensTheOtherWorld) {
    reachStage(88);
    setInfo("EVENT9_FLG = 2, EVENT10_FLG = 2, EVENT11_FLG = 2, HELP10_FLG = 2");
    startHome();
    returnFromRun(Town::Town3, 4);
    // Four wins bring two messages, one after the other. Each is looked at after one second and
    // given two more to pass.
    for (const auto& [wins, prize] : {std::pair{"3", "Punisher"}, {"4", "Portal"}}) {
        wait(1);
        const std::vector<Look::Text> texts = look().texts;
        // The texts are counted from the end. With fewer than three of them the subtraction wraps
        // to a huge index, and at() throws instead of reading past the vector.
        EXPECT_EQ(texts.at(texts.size() - 3).text, "You beat " + std::string(wins) + " people.");
        EXPECT_EQ(texts.at(texts.size() - 2).text, prize);
        EXPECT_TRUE(liveTags().empty());
        wait(2);
    }
    wait(0.3);
    EXPECT_FALSE(shows("Get!"));

    tapButton(HomeTag::BtnTogijo);
    EXPECT_EQ(playOut(), Events{Event12});
    EXPECT_EQ(home().currentTab, Tab::Stage);
    EXPECT_EQ(stored("EVENT12_FLG"), 2);
    EXPECT_EQ(stored("STAGE"), 91);
}

TEST_F(StoryEventsTest, AnEventDueAtTheArenaIsStagedInTownAndTakesNoClicks) {
    reachStage(88);
    setInfo("EVENT9_FLG = 2, EVENT10_FLG = 2");
    startHome();
    openTab(Tab::Arena);
    // Set in memory after the arena is open, so that the event falls due while the player is
    // already there.
    home().info->event11Flg = EventState::Pending;
    tapButton(HomeTag::BtnTogijo);
    EXPECT_FALSE(waitUntil([this] { return !liveTags().empty(); }, 2));
    EXPECT_EQ(home().currentTab, Tab::Town);
    EXPECT_FALSE(look().sprite("btnTogijo.png")) << "the arena would hide the castle";
    EXPECT_TRUE(shows("Message from Heaven!")) << "the messenger walked in before there was any balloon";
}

TEST_F(StoryEventsTest, AnEventThatCannotBeSavedStaysDueAndIsPaidOnceItIs) {
    clearStage(11, Event1);
    refuse("UPDATE ON INFO");
    startHome();
    wait(1);
    EXPECT_EQ(home().pendingEventId, None);
    EXPECT_TRUE(shows("Your progress could not be saved:"));
    EXPECT_EQ(stored("EVENT1_FLG"), 1);
    // Memory must agree with the refused save. Gold shown now would be paid a second time when the
    // event plays later.
    EXPECT_EQ(home().info->gold, 0) << "the reward waits with its event";

    sql("DROP TRIGGER refusal");
    tapButton(HomeTag::BtnClose);
    // With the refusal lifted, the event is still due and can be started from the town without a
    // restart.
    openTab(Tab::Town);
    tapButton(HomeTag::BtnShoten1);
    EXPECT_EQ(playOut(), Events{Event1});
    EXPECT_EQ(stored("EVENT1_FLG"), 2);
    EXPECT_EQ(stored("GOLD"), 100);
}

TEST_F(StoryEventsTest, AStageThatTheStoryOpensIsNotSelectedUntilItIsSaved) {
    reachStage(78);
    setInfo("EVENT8_FLG = 2");
    refuse("UPDATE ON INFO");
    startHome();
    wait(1);
    EXPECT_TRUE(shows("Your progress could not be saved:"));
    EXPECT_EQ(stored("STAGE"), 78);
    EXPECT_EQ(home().info->stage, 78);
    // The save, the info in memory and the selection have to stay at 78 together until 81 is
    // stored.
    EXPECT_EQ(state().selectedStage, 78) << "the map would show an area that is not open";

    sql("DROP TRIGGER refusal");
    tapButton(HomeTag::BtnClose);
    openTab(Tab::Town);
    openTab(Tab::Stage);
    EXPECT_EQ(stored("STAGE"), 81);
    EXPECT_EQ(state().selectedStage, 81);
}

TEST_F(StoryEventsTest, AFailedSaveOfTheDuelIsToldOnceItsSequelHasPlayed) {
    reachStage(27);
    startHome();
    // As the duel after event 3 leaves it when its save fails.
    state().mahojinEvent = true;
    state().untoldSaveFault = SaveFault::DiskFull;
    reloadHome();
    wait(1);
    EXPECT_FALSE(shows("Your progress could not be saved:")) << "the staging would have closed it";
    EXPECT_EQ(playOut(), Events{Event90});
    EXPECT_TRUE(shows("the disk is full."));
}

TEST_F(StoryEventsTest, TwoEventsCanPlayInOneSceneAndARewardSurvivesQuitting) {
    clearStage(15, Event2);
    // Two events are now due in the same save, and the earlier one is expected to go first.
    setInfo("EVENT1_FLG = 1");
    startHome();
    EXPECT_EQ(playOut(), Events{Event1});
    tapButton(HomeTag::BtnShoten1);
    wait(3);
    EXPECT_TRUE(shows("The stone is back"));
    EXPECT_EQ(look().music, "music/event.mp3");

    // Quits in the middle of event 2, which shows that its 10 gems are stored before it ends, next
    // to the 100 gold of event 1.
    relaunch();
    EXPECT_EQ(stored("GOLD"), 100);
    EXPECT_EQ(stored("JUEL"), 10);
}

TEST_F(StoryEventsTest, TheOpeningHoldsItsSlideUntilATapAndThenGivesTheTabsBack) {
    startHome();
    OpeningSlides& opening = home().story->opening;
    const auto step = [&](int steps) {
        for (int i = 0; i < steps; ++i) opening.showOpening();
        wait(1.6);
    };
    step(20);
    // Hidden by hand, so that finding a tab's button at the end proves that the opening brought
    // the bar back.
    home().tabBar->setVisible(false);
    ExSprite* slide = home().resourceUtil.getSprite("msgBox");
    opening.start({slide});
    step(1);
    EXPECT_FALSE(slide->isShown());
    step(3);
    tapSky();
    step(1);
    EXPECT_TRUE(slide->isShown()) << "that tap came too early";

    tapSky();
    step(1);
    EXPECT_FALSE(slide->isShown());
    EXPECT_TRUE(hasButton(HomeTag::BtnMenu1));
}

}  // namespace

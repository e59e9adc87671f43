#include "Classes/home/story/help/HelpOverlay.h"

#include <optional>

#include "BuildSettings.h"
#include "Classes/data/Transaction.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/town/TownPage.h"
#include "engine/actions/Actions.h"
#include "engine/files/Url.h"

using namespace engine::act;
using engine::Vec2;

namespace {

/// Above the veil and the ending's parade.
constexpr int frontLayer = 10;
constexpr float walkInSeconds = 0.8f;
constexpr std::uint8_t veilOpacity = 127;
constexpr std::uint8_t endingVeilOpacity = 204;
constexpr Vec2 balloonPlace{600, 159};
/// Where the tail drawn in that balloon ends, from its lower left corner.
constexpr Vec2 tailTip{232, 12};
constexpr float paradeClearance = 6;

constexpr BalloonStyle helpStyle{.frame = "hukidashiDai2.png",
                                 .fontSize = 26,
                                 .lineHeight = 34,
                                 .textOffset = {-6, 28},
                                 .markerOffset = {-40, 73},
                                 .markerRest = 1.2f};

/// The same balloon with its tail at a lower corner.
constexpr BalloonStyle withTail(const char* frame) {
    BalloonStyle style = helpStyle;
    style.frame = frame;
    return style;
}
constexpr BalloonStyle leftTailStyle = withTail("hukidashiDai2Left.png");
constexpr BalloonStyle rightTailStyle = withTail("hukidashiDai2Right.png");

}  // namespace

/// Where the guide stands, by her lower left corner, and where her balloon goes.
struct HelpOverlay::Stand {
    Vec2 guide;
    Vec2 balloon;
    const BalloonStyle* style;
    std::optional<float> balloonWidth{};
};

namespace {

using Stand = HelpOverlay::Stand;

constexpr Stand usualStand{{830, 108}, balloonPlace, &helpStyle};
// The character page has no empty corner. There she stands where a row has no words, clear of the stats and their
// bonuses, and her balloon covers whole descriptions beside her.
constexpr Stand statusStand{{590, 108}, {606, 200}, &leftTailStyle};
constexpr Stand masteryStand{{1036, 108}, {500, 208}, &rightTailStyle, 590};
constexpr float stepSeconds = 0.4f;
/// The first page of the character help that explains the mastery view, which it opens.
constexpr int masteryPage = 3;

// What the pointer picks out.
constexpr Vec2 nextArrow{275, 493};
constexpr Vec2 skillLevelButton{906, 600};
constexpr Vec2 skillPoints{767, 523};
constexpr Vec2 bondingHeart{445, 529};

struct HelpTopic {
    HelpMode mode;
    HelpState Info::*seen;
    HomeTag firstVisit;
    std::optional<HomeTag> replay{};
};

constexpr HelpTopic helpTopics[] = {
    {HelpMode::CharaHelp, &Info::help1Flg, HomeTag::BtnMenu2, HomeTag::BtnInfo},
    {HelpMode::ListHelp, &Info::help2Flg, HomeTag::BtnOtomo, HomeTag::BtnInfo2},
    {HelpMode::EquipHelp, &Info::help3Flg, HomeTag::BtnMenu3},
    {HelpMode::ArenaHelp, &Info::help4Flg, HomeTag::BtnMenu5},
    {HelpMode::MagicHelp, &Info::help8Flg, HomeTag::BtnShoten7, HomeTag::BtnInfoShop},
};

}  // namespace

bool HelpOverlay::interceptClick(HomeTag tag) {
    // The overlay clicks a button itself, to show what it does.
    if (layer_) return false;

    std::vector<HelpMode> topics = dueNotices();
    const bool hasNotice = !topics.empty();
    if (const HelpMode help = helpFor(tag); help != HelpMode::None) topics.insert(topics.begin(), help);
    if (topics.empty()) return false;

    open(topics);
    // Help lets the click through, so that it plays over the page that it explains.
    return hasNotice;
}

HelpMode HelpOverlay::helpFor(HomeTag tag) const {
    // The blacksmith has the same button, and explains himself.
    if (tag == HomeTag::BtnInfoShop && scene_.townPage->shopMode() != HomeTag::BtnShoten7) return HelpMode::None;
    for (const HelpTopic& topic : helpTopics) {
        if (tag == topic.replay || (tag == topic.firstVisit && info.*topic.seen == HelpState::NotShown))
            return topic.mode;
    }
    return HelpMode::None;
}

std::vector<HelpMode> HelpOverlay::dueNotices() const {
    std::vector<HelpMode> notices;
    if (scene_.currentTab != Tab::Stage && scene_.currentTab != Tab::Town) return notices;
    if (info.help11Flg == 1 && info.event4Flg == EventState::Seen && info.event5Flg == EventState::NotReached) {
        notices.push_back(HelpMode::Review);
    }
    if (info.event10Flg == EventState::Pending) notices.push_back(HelpMode::StoryEnd);
    return notices;
}

void HelpOverlay::markAsSeen(HelpMode topic) {
    for (const HelpTopic& help : helpTopics) {
        if (help.mode == topic) info.*help.seen = HelpState::Shown;
    }
    if (topic == HelpMode::Review) info.help11Flg = 0;
    if (topic == HelpMode::StoryEnd) {
        info.event10Flg = EventState::Seen;
        info.event11Flg = EventState::Pending;
    }
}

void HelpOverlay::open(const std::vector<HelpMode>& topics) {
    layer_ = addGroup(scene_, home_layer::veil);
    scene_.holdTouches(*layer_);
    scene_.sceneTouchOnly = true;
    baseData.inputLock = true;

    helpVeil = resourceUtil.getScreenCover();
    helpVeil->setOpacity(0);
    helpVeil->runAction(fadeTo(0.4f, veilOpacity));
    layer_->addChild(helpVeil);

    guideMaiden = addFigure(*layer_, "p2", {1136, 108}, 2.5f, frontLayer);
    guideMaiden->animate(animHomeWalkIn);
    guideMaiden->runAction(moveTo(walkInSeconds, standOf(topics.front(), 0).guide));
    after(walkInSeconds, [this, topics] { showContent(topics); });
}

void HelpOverlay::showContent(const std::vector<HelpMode>& topics) {
    kaiwaLines.clear();
    for (const HelpMode topic : topics) {
        helpMode = topic;
        firstPageOfMode_ = static_cast<int>(kaiwaLines.size());
        for (std::string& page : helpPagesOf(topic)) kaiwaLines.push_back(std::move(page));
    }
    // What cannot be stored is shown again next time. The box would cover the help, so it waits for the close.
    const bool saved = scene_.saveWithInfo([&] {
        for (const HelpMode topic : topics) markAsSeen(topic);
    });
    if (!saved) baseData.untoldSaveFault = lastSaveFault();

    const bool isNotice = helpMode == HelpMode::StoryEnd || helpMode == HelpMode::Review;
    guideMaiden->animate(isNotice ? animHomePose : animHomeTaiki);
    kaiwaIndex = 0;
    showPage();
}

HelpOverlay::Stand HelpOverlay::standOf(HelpMode mode, int page) {
    if (mode != HelpMode::CharaHelp) return usualStand;
    return page < masteryPage ? statusStand : masteryStand;
}

void HelpOverlay::takeStand(const Stand& stand) {
    if (!balloon || balloonStyle_ != stand.style) {
        if (balloon) balloon->removeFromParent();
        balloon = engine::make<SpeechBalloon>(*stand.style);
        balloonStyle_ = stand.style;
        layer_->addChild(balloon, frontLayer);
    }
    balloon->setPosition(stand.balloon);
    if (stand.balloonWidth) balloon->setWidth(*stand.balloonWidth);
    if (guideMaiden->getPosition() != stand.guide) guideMaiden->runAction(moveTo(stepSeconds, stand.guide));
}

void HelpOverlay::showPage() {
    Stand stand = standOf(helpMode, kaiwaIndex - firstPageOfMode_);
    // After the show the party stays lined up, and the maiden speaks from her place among them, above their heads.
    const std::optional<float> paradeTop = ending_.paradeTop();
    if (paradeTop) stand.guide = EndingShow::maidensPlace;
    takeStand(stand);
    if (paradeTop) balloon->setY(std::max(stand.balloon.y, *paradeTop + paradeClearance));
    balloon->setVisible(true);
    balloon->setText(kaiwaLines.at(kaiwaIndex));
    balloon->messagePlay();
    illustratePage();
}

void HelpOverlay::onTap() {
    if (awaitsTap()) turnPage();
}

bool HelpOverlay::awaitsTap() const {
    return balloon && balloon->awaitsTap() && !awaitsAnswer();
}

void HelpOverlay::turnPage() {
    if (++kaiwaIndex < std::ssize(kaiwaLines)) {
        showPage();
    } else {
        close();
    }
}

bool HelpOverlay::awaitsAnswer() const {
    return helpMode == HelpMode::Review && kaiwaIndex + 1 == std::ssize(kaiwaLines);
}

std::optional<Vec2> HelpOverlay::tailTip() const {
    if (!balloon || !balloon->isVisible() || balloonStyle_ != &helpStyle) return std::nullopt;
    return balloon->getPosition() + ::tailTip;
}

void HelpOverlay::answerReview(HomeTag tag) {
    if (tag == HomeTag::BtnReview) engine::openUrl(settings::reviewUrl);
    close();
}

void HelpOverlay::close() {
    ending_.end();
    if (layer_) layer_->removeFromParent();
    layer_ = helpVeil = nullptr;
    guideMaiden = helpPointer = nullptr;
    balloon = nullptr;
    balloonStyle_ = nullptr;
    helpMode = HelpMode::None;
    scene_.sceneTouchOnly = false;
    baseData.inputLock = false;
    scene_.tellUntoldFault();
}

void HelpOverlay::illustratePage() {
    struct Cue {
        HelpMode mode;
        int page;  ///< from the first of that mode
        void (*perform)(HelpOverlay&);
    };
    static constexpr Cue cues[] = {
        {HelpMode::CharaHelp, 1, [](HelpOverlay& help) { help.pointAt(nextArrow); }},
        {HelpMode::CharaHelp, 2, [](HelpOverlay& help) { help.helpPointer->setVisible(false); }},
        {HelpMode::CharaHelp, 3, [](HelpOverlay& help) { help.pointAt(skillLevelButton); }},
        {HelpMode::CharaHelp, masteryPage, [](HelpOverlay& help) { help.scene_.onClick(HomeTag::BtnJukuren); }},
        {HelpMode::CharaHelp, 4, [](HelpOverlay& help) { help.pointAt(skillPoints); }},
        {HelpMode::ListHelp, 2, [](HelpOverlay& help) { help.pointAt(bondingHeart); }},
        {HelpMode::Review, 2, [](HelpOverlay& help) { help.after(0.5f, [&help] { help.showReviewButtons(); }); }},
        {HelpMode::StoryEnd, 0, [](HelpOverlay& help) { help.dimForEnding(); }},
        {HelpMode::StoryEnd, 1, [](HelpOverlay& help) { help.showEnding(); }},
    };
    for (const Cue& cue : cues) {
        if (cue.mode == helpMode && cue.page == kaiwaIndex - firstPageOfMode_) cue.perform(*this);
    }
}

void HelpOverlay::pointAt(Vec2 point) {
    if (!helpPointer) {
        helpPointer = addFigure(*layer_, "effectP", point, 1.3f, frontLayer);
        helpPointer->setAnchorPoint(anchor::centre);
        helpPointer->animate(50);
    }
    helpPointer->setPosition(point);
    helpPointer->setVisible(true);
}

void HelpOverlay::showReviewButtons() {
    addButton(*layer_, "btnReview", HomeTag::BtnReview, {370, 292}, frontLayer);
    addButton(*layer_, "btnClose", HomeTag::BtnReviewClose, {390, 158}, frontLayer);
    scene_.sceneTouchOnly = false;
}

void HelpOverlay::dimForEnding() {
    // From the notice on, the ending has a stage of its own, without the town's signs and the tabs.
    helpVeil->runAction(fadeTo(1, endingVeilOpacity));
    ending_.setStage(*layer_);
}

void HelpOverlay::showEnding() {
    // The show takes the place of this page, and a hidden balloon takes no taps.
    balloon->setVisible(false);
    ending_.start(*layer_, *guideMaiden);
    after(EndingShow::seconds, [this] { turnPage(); });
}

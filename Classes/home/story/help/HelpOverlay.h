#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/home/HomePart.h"
#include "Classes/home/story/SpeechBalloon.h"
#include "Classes/home/story/help/EndingShow.h"
#include "Classes/home/story/help/HelpPages.h"

/// The maiden's help pages, and the two notices that she brings in the same way.
class HelpOverlay : public HomePart {
public:
    using HomePart::HomePart;

    /// Opens the overlay that is due with this click, if any. True when the click is to have no other effect.
    bool interceptClick(HomeTag tag);
    /// Turns the page, if it has been typed out. Past the last, the overlay closes.
    void onTap();
    /// Whether a page is typed out and waits for the tap that turns it.
    bool awaitsTap() const;

    /// Whether the review request has had its say, and can only be left by its buttons.
    bool awaitsAnswer() const;
    /// Where the tail of the usual balloon ends on the screen, while it is up.
    std::optional<engine::Vec2> tailTip() const;
    void answerReview(HomeTag tag);

    struct Stand;

private:
    HelpMode helpFor(HomeTag tag) const;
    std::vector<HelpMode> dueNotices() const;
    void markAsSeen(HelpMode topic);

    void open(const std::vector<HelpMode>& topics);
    void showContent(const std::vector<HelpMode>& topics);
    static Stand standOf(HelpMode mode, int page);
    void takeStand(const Stand& stand);
    void showPage();
    void turnPage();
    void close();

    void illustratePage();
    void pointAt(engine::Vec2 point);
    void showReviewButtons();
    void dimForEnding();
    void showEnding();

    HelpMode helpMode = HelpMode::None;  ///< of several topics, the last
    std::vector<std::string> kaiwaLines;
    int kaiwaIndex = 0;
    int firstPageOfMode_ = 0;  ///< not 0 when help pages come ahead of a notice

    engine::Node* layer_ = nullptr;  ///< the parent of all that the overlay shows; null while it is closed
    Rectangle* helpVeil = nullptr;
    AnimatedSprite* guideMaiden = nullptr;
    AnimatedSprite* helpPointer = nullptr;
    engine::Ref<SpeechBalloon> balloon;
    const BalloonStyle* balloonStyle_ = nullptr;  ///< of that balloon
    EndingShow ending_{scene_};
};

#pragma once

#include "Classes/home/HomePart.h"
#include "platform/ADFMovieReward.h"

/// The video that a player who is short of stamina may watch to start the chosen stage for free.
class RewardedVideo : public HomePart, public platform::ADFMovieRewardDelegate {
public:
    explicit RewardedVideo(MenuScene& scene);
    ~RewardedVideo() override;

    /// Plays a video, or starts to wait for one.
    void request();
    /// Goes on waiting; called once a second.
    void tick();

    void prepareSuccess(const std::string& appId, bool manualLoad) override;
    void prepareFailure(const std::string& appId, int errorCode) override;
    void startPlaying(const std::string& appId, const std::string& network) override;
    void finishedPlaying(const std::string& appId, const std::string& network) override;
    void failedPlaying(const std::string& appId, const std::string& network) override;
    void adClose(const std::string& appId, const std::string& network) override;

private:
    void buildOverlay();
    void setLoading(bool loading);
    void showDots(int count);
    void retry();
    void stopWaiting();
    void giveUp();

    Rectangle* processingOverlay = nullptr;
    Text* loadingText_ = nullptr;
    int dots_ = 0;
};

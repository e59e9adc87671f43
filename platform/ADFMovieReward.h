#pragma once

#include <string>

namespace platform {

/// Hears how a rewarded video goes, on the main thread. One that is watched gives `startPlaying`, `finishedPlaying`
/// and `adClose`; one that is closed early leaves out `finishedPlaying`. `network` names the video's source.
class ADFMovieRewardDelegate {
public:
    virtual ~ADFMovieRewardDelegate() = default;

    virtual void prepareSuccess(const std::string& appId, bool manualLoad) = 0;
    virtual void prepareFailure(const std::string& appId, int errorCode) = 0;
    virtual void startPlaying(const std::string& appId, const std::string& network) = 0;
    virtual void finishedPlaying(const std::string& appId, const std::string& network) = 0;
    virtual void failedPlaying(const std::string& appId, const std::string& network) = 0;
    virtual void adClose(const std::string& appId, const std::string& network) = 0;
};

using VideoEvent = void (ADFMovieRewardDelegate::*)(const std::string& appId, const std::string& network);

/// For a source: tells whichever delegate is registered now, if any, how its video is going.
void reportVideoEvent(const std::string& appId, VideoEvent event, const std::string& network);

/// Where rewarded videos come from.
class VideoSource {
public:
    virtual ~VideoSource() = default;

    virtual void load(const std::string& appId) = 0;
    virtual bool isPrepared(const std::string& appId) = 0;
    virtual void play(const std::string& appId) = 0;
};

/// The rewarded-video kit. The desktop has no ad network, and shows a short intermission instead.
class ADFMovieReward {
public:
    /// Starts the kit afresh for `appId`, with no delegate.
    static void initialize(const std::string& appId);

    /// The delegate must be detached before it dies. It hears at once of a video that is already prepared.
    static void setDelegate(const std::string& appId, ADFMovieRewardDelegate* delegate);
    static ADFMovieRewardDelegate* getDelegate(const std::string& appId);
    static void detachDelegate(const std::string& appId);

    static void load(const std::string& appId);
    static bool isPrepared(const std::string& appId);
    static void play(const std::string& appId);

    /// Replaces the source, which stays the caller's; null restores the desktop's.
    static void setSource(VideoSource* replacement);
};

}  // namespace platform

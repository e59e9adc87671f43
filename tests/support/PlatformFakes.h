/*
 * Replaces the URL opener, the host, the share poster and the video source with objects that
 * record what the game asks and answer from public fields. Each registers itself in its
 * constructor and hands over null in its destructor, so it must outlive the calls that it is to
 * catch. A test sets the answers, lets the game act, then reads the records or sends the results
 * itself.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/files/Url.h"
#include "platform/ADFMovieReward.h"
#include "platform/Host.h"
#include "platform/SocialShareBridge.h"

// Scripted stand-ins for the world outside the game. Each takes the place of the real thing while it lives.

struct UrlCapture {
    UrlCapture() {
        engine::setUrlOpener([this](const std::string& url) {
            // A refused address is recorded too. The answer is read at the time of the call, so a
            // test may change it between two openings.
            urls.push_back(url);
            return succeeds;
        });
    }
    ~UrlCapture() { engine::setUrlOpener(nullptr); }

    bool succeeds = true;
    std::vector<std::string> urls;
};

struct FakeHost : platform::Host {
    FakeHost() { platform::setHost(this); }
    ~FakeHost() override { platform::setHost(nullptr); }

    std::string getUUID() override {
        ++uuidRequests;
        return uuid;
    }
    std::string isAndroid7() override { return android7; }
    std::string checkTwitter() override { return twitterAnswer; }
    std::string checkLine() override { return lineAnswer; }
    void twitter(const std::string& message, const std::string& link, const std::string& imagePath) override {
        // The order within an entry is message, link, image path.
        tweets.push_back({message, link, imagePath});
    }

    std::string uuid = "test-device";
    std::string android7 = "false";
    std::string twitterAnswer = "ok";
    std::string lineAnswer = "ok";
    int uuidRequests = 0;
    std::vector<std::vector<std::string>> tweets;
};

/// Keeps each post, for the test to answer through its `onResult`.
struct FakeSharePoster : platform::SharePoster {
    struct Post {
        platform::ShareService service;
        std::string message;
        std::string imagePath;
        platform::ShareCallback onResult;
    };

    FakeSharePoster() { platform::SocialShareBridge::setPoster(this); }
    ~FakeSharePoster() override { platform::SocialShareBridge::setPoster(nullptr); }

    bool isAvailable(platform::ShareService) override { return available; }
    void postMessage(platform::ShareService service, const std::string& message, const std::string& imagePath,
                     const platform::ShareCallback& onResult) override {
        // Nothing calls the callback here: a test can hold the result back, or give it after other
        // things have happened.
        posts.push_back({service, message, imagePath, onResult});
    }

    bool available = true;
    // A further post may move the entries, so a reference to one is good only until then.
    std::vector<Post> posts;
};

/// Counts the requests, and leaves it to the test to say how the video that was last played goes.
struct FakeVideoSource : platform::VideoSource {
    using Delegate = platform::ADFMovieRewardDelegate;

    FakeVideoSource() { platform::ADFMovieReward::setSource(this); }
    ~FakeVideoSource() override { platform::ADFMovieReward::setSource(nullptr); }

    // Leaves `prepared` as it is; the test decides when a video is ready.
    void load(const std::string&) override { ++loads; }
    bool isPrepared(const std::string&) override { return prepared; }
    void play(const std::string& appId) override {
        // Later events are reported under this id, so a test calls `play`, through the game,
        // before `start`, `finish`, `fail` or `close`.
        playedAppId = appId;
        ++plays;
    }

    void start() const { report(&Delegate::startPlaying); }
    void finish() const { report(&Delegate::finishedPlaying); }
    void fail() const { report(&Delegate::failedPlaying); }
    void close() const { report(&Delegate::adClose); }

    bool prepared = true;
    int loads = 0;
    int plays = 0;
    std::string playedAppId;

private:
    void report(platform::VideoEvent event) const { platform::reportVideoEvent(playedAppId, event, "fake"); }
};

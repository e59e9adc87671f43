/*
 * Passes requests for rewarded videos to the current source, and the source's events back to the
 * delegate registered for the app id. Delegates are looked up when an event arrives, so one
 * detached in the meantime hears nothing. Unless a source is set, an intermission plays the
 * video's part.
 */
#include "platform/ADFMovieReward.h"

#include <map>

#include "engine/Director.h"
#include "platform/Intermission.h"

namespace platform {
namespace {

using Delegate = ADFMovieRewardDelegate;

std::map<std::string, Delegate*> delegates;
VideoSource* replacementSource = nullptr;

void reportPrepared(const std::string& appId) {
    if (Delegate* delegate = ADFMovieReward::getDelegate(appId)) delegate->prepareSuccess(appId, false);
}

/// Has nothing to fetch, so it is ready whenever it is not showing. It never reports from inside a request.
class IntermissionSource : public VideoSource {
public:
    void load(const std::string& appId) override {
        // The id is copied, since the caller's string may be gone when the task runs.
        engine::director().runOnMainThread([appId] { reportPrepared(appId); });
    }

    bool isPrepared(const std::string&) override { return !Intermission::isShowing(); }

    void play(const std::string& appId) override {
        // A second request during a show is dropped without any event.
        if (Intermission::isShowing()) return;
        const auto report = [appId](VideoEvent event) { reportVideoEvent(appId, event, "intermission"); };
        const auto onStart = [report] { report(&Delegate::startPlaying); };
        const auto onEnd = [report](bool watched) {
            if (watched) report(&Delegate::finishedPlaying);
            report(&Delegate::adClose);
        };
        Intermission::show(onStart, onEnd);
    }
};

VideoSource& source() {
    static IntermissionSource intermission;
    // Chosen anew for each request, so `setSource` takes effect from the next one.
    return replacementSource ? *replacementSource : intermission;
}

}  // namespace

void reportVideoEvent(const std::string& appId, VideoEvent event, const std::string& network) {
    // The event is a pointer to a member function, so one lookup serves all the events that take
    // an id and a network.
    if (Delegate* delegate = ADFMovieReward::getDelegate(appId)) (delegate->*event)(appId, network);
}

void ADFMovieReward::initialize(const std::string& appId) {
    detachDelegate(appId);
}

void ADFMovieReward::setDelegate(const std::string& appId, Delegate* delegate) {
    delegates[appId] = delegate;
    // The delegate is stored first because `reportPrepared` finds it through the map. With the
    // intermission as source, `prepareSuccess` arrives before this returns, unless one is showing.
    if (isPrepared(appId)) reportPrepared(appId);
}

Delegate* ADFMovieReward::getDelegate(const std::string& appId) {
    const auto found = delegates.find(appId);
    return found == delegates.end() ? nullptr : found->second;
}

void ADFMovieReward::detachDelegate(const std::string& appId) {
    delegates.erase(appId);
}

void ADFMovieReward::load(const std::string& appId) {
    source().load(appId);
}

bool ADFMovieReward::isPrepared(const std::string& appId) {
    return source().isPrepared(appId);
}

void ADFMovieReward::play(const std::string& appId) {
    source().play(appId);
}

void ADFMovieReward::setSource(VideoSource* replacement) {
    replacementSource = replacement;
}

}  // namespace platform

/*
 * Fills in baseData.netTime while it holds no usable time, from public time servers or from the
 * device. Each server is asked on a detached thread of its own, and the scene polls for the
 * answers, so those threads never write netTime themselves. The first valid time wins.
 */
#include "Classes/home/timers/NetworkClock.h"

#include <thread>

#include "Classes/home/MenuScene.h"
#include "engine/base/Environment.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* timeServers[] = {"0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org",     "3.pool.ntp.org",
                                       "time.nist.gov",  "ntp.nict.jp",    "time.cloudflare.com"};
constexpr float pollSeconds = 0.05f;

}  // namespace

bool NetworkClock::wantsQuery() const {
    return baseData.netTime <= 100;
}

void NetworkClock::startQueries() {
    if (!wantsQuery()) return scene_.jotaiUpdate();
    for (const char* host : timeServers) ntpdate(host);
}

void NetworkClock::startFromDevice() {
    if (!isSet(baseData.netTime)) baseData.netTime = engine::calendarTime();
    scene_.jotaiUpdate();
}

void NetworkClock::ntpdate(const std::string& host, std::uint16_t port) {
    if (!wantsQuery()) return;
    // The thread shares nothing but its answer, so it may outlive the scene.
    std::packaged_task ask(askTimeServer);
    awaitAnswer(std::make_shared<Answer>(ask.get_future()));
    const NtpQuery query{
        .host = host, .stamp = NtpStamp::Transmit, .timeOut = 2s, .printsTimeOut = false, .port = port};
    std::thread(std::move(ask), query).detach();
}

void NetworkClock::awaitAnswer(const std::shared_ptr<Answer>& answer) {
    after(pollSeconds, [this, answer] {
        // A pending answer sets the timer again for 0.05 seconds, so the scene is never blocked.
        if (answer->wait_for(0s) != std::future_status::ready) return awaitAnswer(answer);
        const std::optional<std::int64_t> time = answer->get();
        // Checked again, since another server may have answered first; an empty answer changes
        // nothing.
        if (time && wantsQuery()) baseData.netTime = *time;
    });
}

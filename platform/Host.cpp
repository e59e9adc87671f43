#include "platform/Host.h"

#include <cstdlib>
#include <random>

#include "platform/SocialShareBridge.h"

namespace platform {
namespace {

std::string availability(ShareService service) {
    return SocialShareBridge::isAvailable(service) ? "ok" : "unavailable";
}

class DesktopHost : public Host {
public:
    /// Part of the save's key, so it comes from the system and not from the game's random source, which can be seeded.
    std::string getUUID() override {
        constexpr std::string_view digits = "0123456789abcdef";
        std::random_device entropy;
        std::string identifier = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
        for (char& c : identifier) {
            if (c == 'x') c = digits[entropy() % digits.size()];
        }
        return identifier;
    }

    std::string isAndroid7() override {
        const char* answer = std::getenv("VANDREL_ANDROID7");
        return answer ? answer : "false";
    }

    std::string checkTwitter() override { return availability(ShareService::Twitter); }

    /// The LINE button posts through the share bridge's second service.
    std::string checkLine() override { return availability(ShareService::Facebook); }

    void twitter(const std::string& message, const std::string& link, const std::string& imagePath) override {
        SocialShareBridge::postMessage(ShareService::Twitter, message + " " + link, imagePath, [](ShareResult) {});
    }
};

Host* replacementHost = nullptr;

}  // namespace

Host& host() {
    static DesktopHost desktop;
    return replacementHost ? *replacementHost : desktop;
}

void setHost(Host* replacement) {
    replacementHost = replacement;
}

}  // namespace platform

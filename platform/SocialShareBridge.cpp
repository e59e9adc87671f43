/*
 * Passes each request to a poster picked afresh at every call: the one given to `setPoster`, or
 * else one that opens the service's share page in the browser.
 */
#include "platform/SocialShareBridge.h"

#include "BuildSettings.h"
#include "engine/files/Url.h"

namespace platform {
namespace {

// Encoding keeps a `&` in the message from ending the parameter: `a&b` travels as `a%26b`.
// Facebook's page is given the store's address to share, with the message as a quote.
std::string sharePage(ShareService service, const std::string& message) {
    const std::string text = engine::percentEncode(message);
    if (service == ShareService::Twitter) return "https://twitter.com/intent/tweet?text=" + text;
    return "https://www.facebook.com/sharer/sharer.php?u=" + engine::percentEncode(settings::storeUrl) +
           "&quote=" + text;
}

/// A link cannot carry the picture, and a browser does not tell what became of the page: opening it is the success.
class BrowserPoster : public SharePoster {
public:
    bool isAvailable(ShareService) override { return engine::canOpenUrls(); }

    void postMessage(ShareService service, const std::string& message, const std::string& /*imagePath*/,
                     const ShareCallback& onResult) override {
        // The result is reported before this returns, and it is never `Canceled`.
        onResult(engine::openUrl(sharePage(service, message)) ? ShareResult::Success : ShareResult::Failed);
    }
};

// Not owned, so it has to live until another call of `setPoster` takes it out of use.
SharePoster* replacementPoster = nullptr;

SharePoster& poster() {
    static BrowserPoster browser;
    return replacementPoster ? *replacementPoster : browser;
}

}  // namespace

bool SocialShareBridge::isAvailable(ShareService service) {
    return poster().isAvailable(service);
}

void SocialShareBridge::postMessage(ShareService service, const std::string& message, const std::string& imagePath,
                                    const ShareCallback& onResult) {
    poster().postMessage(service, message, imagePath, onResult);
}

void SocialShareBridge::setPoster(SharePoster* replacement) {
    replacementPoster = replacement;
}

}  // namespace platform

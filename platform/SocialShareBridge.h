#pragma once

#include <functional>
#include <string>

namespace platform {

enum class ShareService { Twitter = 0, Facebook = 1 };
enum class ShareResult { Success = 0, Failed = 1, Canceled = 2 };
using ShareCallback = std::function<void(ShareResult)>;

/// A way of posting to the social services. The desktop's opens the service's share page in the browser.
class SharePoster {
public:
    virtual ~SharePoster() = default;

    virtual bool isAvailable(ShareService service) = 0;
    virtual void postMessage(ShareService service, const std::string& message, const std::string& imagePath,
                             const ShareCallback& onResult) = 0;
};

class SocialShareBridge {
public:
    static bool isAvailable(ShareService service);

    /// `onResult` runs once, on the main thread, possibly before this returns.
    static void postMessage(ShareService service, const std::string& message, const std::string& imagePath,
                            const ShareCallback& onResult);

    /// Replaces the poster, which stays the caller's; null restores the desktop's.
    static void setPoster(SharePoster* replacement);
};

}  // namespace platform

#pragma once

#include <string>

namespace platform {

/// What the game asks of the application that hosts it. The answers are texts, as a phone's shell gives them.
class Host {
public:
    virtual ~Host() = default;

    /// A new random identifier, never empty.
    virtual std::string getUUID() = 0;

    /// "true" when sound effects must take the alternative audio path. On the desktop: $VANDREL_ANDROID7, or "false".
    virtual std::string isAndroid7() = 0;

    /// "ok" when the service can be used.
    virtual std::string checkTwitter() = 0;
    virtual std::string checkLine() = 0;

    /// Offers the user a post to Twitter.
    virtual void twitter(const std::string& message, const std::string& link, const std::string& imagePath) = 0;
};

Host& host();

/// Replaces the host, which stays the caller's; null restores the desktop's.
void setHost(Host* replacement);

}  // namespace platform

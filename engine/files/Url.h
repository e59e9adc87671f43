#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Shows `url` in the user's browser. False, with a log line, when nothing would take it.
bool openUrl(const std::string& url);

/// Whether there is anything to hand a link to.
bool canOpenUrls();

/// Replaces what opens links; null restores the desktop's own opener.
void setUrlOpener(std::function<bool(const std::string&)> opener);

/// `text` with every byte but ASCII letters, digits and "-_.~" written as "%" and two lower-case hexadecimal digits.
std::string percentEncode(std::string_view text);

}  // namespace engine

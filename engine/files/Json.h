#pragma once

#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace engine {

/// Far more than any file of ours needs, and far less than would exhaust the stack.
inline constexpr int maxJsonDepth = 256;

/// Reads standard JSON into `document`, which stays null unless the whole text can be read. Nesting deeper than
/// `maxJsonDepth` is refused. Reading stops at a zero byte, as it would at the end.
rapidjson::ParseResult parseJson(std::string_view text, rapidjson::Document& document);

/// The text as a JSON string, quotes included. Bytes above 127 pass unchanged.
std::string quoteJson(std::string_view text);

}  // namespace engine

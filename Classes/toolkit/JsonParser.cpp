#include "Classes/toolkit/JsonParser.h"

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace common {
namespace {

rapidjson::Document parse(const std::string& text, const std::string& logSuffix) {
    // The iterative parser can't be made to overflow the stack by deep nesting. Full precision is not asked for:
    // in RapidJSON 1.1 its behaviour is undefined for such a number as 0e99.
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError()) {
        engine::log("[JsonParser] parse failed: error=%s%s", rapidjson::GetParseError_En(document.GetParseError()),
                    logSuffix.c_str());
    }
    return document;
}

}  // namespace

rapidjson::Document JsonParser::parseFromString(const std::string& text) {
    return parse(text, "");
}

rapidjson::Document JsonParser::parseFromFile(const std::string& path) {
    if (!engine::files::exists(path)) {
        engine::log("[JsonParser] file not found: path=%s", path.c_str());
        return {};
    }
    return parse(engine::files::read(path).value_or(""), ", path=" + path);
}

}  // namespace common

/*
 * Both entry points share one helper, which logs a parse error and returns the document either
 * way.
 */
#include "Classes/toolkit/JsonParser.h"

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace common {
namespace {

rapidjson::Document parse(const std::string& text, const std::string& logSuffix) {
    rapidjson::Document document;
    // The document starts out null and a failed parse leaves it so; callers cannot tell that from
    // text that is itself `null`.
    if (const rapidjson::ParseResult result = engine::parseJson(text, document); !result) {
        engine::log("[JsonParser] parse failed: error=%s%s", rapidjson::GetParseError_En(result.Code()),
                    logSuffix.c_str());
    }
    return document;
}

}  // namespace

rapidjson::Document JsonParser::parseFromString(const std::string& text) {
    return parse(text, "");
}

rapidjson::Document JsonParser::parseFromFile(const std::string& path) {
    // Gives a missing file its own message, instead of a parse error.
    if (!engine::files::exists(path)) {
        engine::log("[JsonParser] file not found: path=%s", path.c_str());
        return {};
    }
    return parse(engine::files::read(path).value_or(""), ", path=" + path);
}

}  // namespace common

// A JSON text, read and walked through.

#include "Classes/toolkit/JsonParser.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

// Recurses into every array element and object member, so the call depth follows the nesting of
// the text.
void visit(const rapidjson::Value& value) {
    // The zero must stand at the reported length, since a text may hold zeros of its own.
    if (value.IsString()) fuzzing::check(value.GetString()[value.GetStringLength()] == '\0', "a text is not ended");
    if (value.IsNumber()) value.GetDouble();
    if (value.IsArray()) {
        for (const rapidjson::Value& element : value.GetArray()) visit(element);
    }
    if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            visit(member.name);
            visit(member.value);
        }
    }
}

}  // namespace

void fuzz(std::string_view input) {
    visit(common::JsonParser::parseFromString(std::string(input)));
}

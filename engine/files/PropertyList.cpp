/*
 * Turns XML property lists into a tree of values that can be queried without checks. pugixml
 * parses the text, then two functions that call each other walk its elements and copy keys, texts
 * and numbers out, so the result does not depend on the XML document. A fault in the XML or its
 * structure is thrown as one exception type, which the public parser turns into a log line and no
 * result.
 */
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

/// Far more than any real file needs, and far less than would exhaust the stack.
constexpr int maxDepth = 32;

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Blanks are trimmed first because from_chars skips none; text of blanks alone becomes empty and
// fails. The whole rest must be a number: " 12 " gives 12, while "12px" stops at the p and gives
// nothing. Infinity and NaN, which from_chars accepts, are refused.
std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);

    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <typename Kind>
const Kind& heldOrEmpty(const PropertyValue::Content& content) {
    // The accessors return references, so an absent kind needs an object that outlives the call.
    static const Kind empty;
    const Kind* held = std::get_if<Kind>(&content);
    return held ? *held : empty;
}

PropertyValue parseValue(pugi::xml_node element, int depth);

PropertyValue::Dictionary parseDictionary(pugi::xml_node element, int depth) {
    PropertyValue::Dictionary dictionary;
    // Keys and values alternate as siblings, so each step moves on by two. A last key without a
    // value passes on a null node, whose empty name parseValue rejects.
    for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key") throw Malformed("a value has no key");
        dictionary.emplace_back(key.child_value(), parseValue(key.next_sibling(), depth + 1));
    }
    return dictionary;
}

PropertyValue parseValue(pugi::xml_node element, int depth) {
    if (depth > maxDepth) throw Malformed("nested too deeply");
    const std::string_view kind = element.name();
    if (kind == "dict") return PropertyValue(parseDictionary(element, depth));
    if (kind == "array") {
        // The results are thrown away; the walk is there so that a malformed or too deeply nested
        // child still fails the whole list.
        for (const pugi::xml_node child : element.children()) parseValue(child, depth + 1);
        return {};
    }
    if (kind == "true" || kind == "false") return PropertyValue(kind == "true" ? 1.0 : 0.0);
    if (kind == "string" || kind == "data" || kind == "date") return PropertyValue(std::string(element.child_value()));
    if (kind != "integer" && kind != "real") throw Malformed("a value is absent or of an unknown kind");

    const auto number = parseNumber(element.child_value());
    if (!number) throw Malformed("a number cannot be read");
    return PropertyValue(*number);
}

}  // namespace

PropertyValue::PropertyValue(Content content) : content_(std::move(content)) {}

bool PropertyValue::isDictionary() const {
    return std::holds_alternative<Dictionary>(content_);
}

const PropertyValue& PropertyValue::operator[](std::string_view key) const {
    static const PropertyValue null;
    for (const auto& [name, value] : asDictionary()) {
        if (name == key) return value;
    }
    return null;
}

const PropertyValue::Dictionary& PropertyValue::asDictionary() const {
    return heldOrEmpty<Dictionary>(content_);
}

const std::string& PropertyValue::asString() const {
    return heldOrEmpty<std::string>(content_);
}

float PropertyValue::asFloat(float fallback) const {
    using Limits = std::numeric_limits<float>;
    const double* held = std::get_if<double>(&content_);
    // A value that is neither number nor text parses as an empty string and so ends at the
    // fallback.
    const double value = held ? *held : parseNumber(asString()).value_or(fallback);
    // Converting a double outside float's range is undefined, so 1e300 becomes the largest float
    // instead.
    return static_cast<float>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

std::optional<PropertyValue> parsePropertyList(std::string_view bytes, const std::string& name) {
    try {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
        if (!result) throw Malformed(result.description());
        return parseValue(document.child("plist").first_child(), 0);
    } catch (const Malformed& fault) {
        log("malformed property list %s: %s", name.c_str(), fault.what());
        return std::nullopt;
    }
}

std::optional<PropertyValue> readPropertyList(const std::string& name) {
    const auto bytes = files::read(name);
    if (bytes) return parsePropertyList(*bytes, name);
    reportMissing(name);
    return std::nullopt;
}

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// One value of a property list. The accessors forgive: a value of another kind gives the fallback, or nothing.
class PropertyValue {
public:
    /// Keys and their values, in the order of the file.
    using Dictionary = std::vector<std::pair<std::string, PropertyValue>>;
    using Content = std::variant<std::monostate, double, std::string, Dictionary>;

    PropertyValue() = default;
    explicit PropertyValue(Content content);

    bool isDictionary() const;

    /// The dictionary's value for `key`; a null value when there is none, so that look-ups can be chained.
    const PropertyValue& operator[](std::string_view key) const;

    const Dictionary& asDictionary() const;
    const std::string& asString() const;

    /// A string that holds nothing but a number counts as that number, and a truth value as 1 or 0.
    float asFloat(float fallback = 0) const;

private:
    Content content_;
};

/// The root value of an XML property list. A malformed one is logged under `name` and gives nothing. Arrays, which
/// no asset has, are checked and read as null.
std::optional<PropertyValue> parsePropertyList(std::string_view bytes, const std::string& name);

/// The same for a file on the search paths. An absent one is reported missing.
std::optional<PropertyValue> readPropertyList(const std::string& name);

}  // namespace engine

#include "engine/files/Json.h"

#include <array>
#include <vector>

#include <rapidjson/reader.h>

// RapidJSON 1.1's document parser and writer keep their work on stacks that begin as null pointers, and the first
// push does arithmetic on null, which is undefined. Its event reader, reading in place, touches no such stack, so the
// values are built here. That reader recurses, so the builder limits the depth.
namespace engine {
namespace {

using rapidjson::SizeType;
using rapidjson::Value;

/// Builds the values that the reader reports, bottom up: a container takes its members off the end of the list.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    explicit Builder(rapidjson::Document::AllocatorType& allocator) : allocator_(allocator) {}

    bool Null() { return add(Value()); }
    bool Bool(bool truth) { return add(Value(truth)); }
    bool Int(int number) { return add(Value(number)); }
    bool Uint(unsigned number) { return add(Value(number)); }
    bool Int64(std::int64_t number) { return add(Value(number)); }
    bool Uint64(std::uint64_t number) { return add(Value(number)); }
    bool Double(double number) { return add(Value(number)); }
    bool String(const char* text, SizeType length, bool) { return add(Value(text, length, allocator_)); }
    bool Key(const char* text, SizeType length, bool copy) { return String(text, length, copy); }

    bool StartObject() { return ++depth_ <= maxJsonDepth; }
    bool StartArray() { return ++depth_ <= maxJsonDepth; }

    bool EndObject(SizeType members) {
        Value object(rapidjson::kObjectType);
        const auto first = values_.end() - static_cast<std::ptrdiff_t>(2 * std::size_t{members});
        for (auto member = first; member != values_.end(); member += 2)
            object.AddMember(member[0], member[1], allocator_);
        return close(first, std::move(object));
    }

    bool EndArray(SizeType elements) {
        Value array(rapidjson::kArrayType);
        array.Reserve(elements, allocator_);
        const auto first = values_.end() - static_cast<std::ptrdiff_t>(elements);
        for (auto element = first; element != values_.end(); ++element) array.PushBack(*element, allocator_);
        return close(first, std::move(array));
    }

    /// The one value that is left when the text has been read.
    Value& root() { return values_.back(); }

private:
    bool add(Value value) {
        values_.push_back(std::move(value));
        return true;
    }

    bool close(std::vector<Value>::iterator first, Value container) {
        values_.erase(first, values_.end());
        --depth_;
        return add(std::move(container));
    }

    rapidjson::Document::AllocatorType& allocator_;
    std::vector<Value> values_;
    int depth_ = 0;
};

}  // namespace

rapidjson::ParseResult parseJson(std::string_view text, rapidjson::Document& document) {
    document.SetNull();
    std::string copy(text);
    rapidjson::InsituStringStream stream(copy.data());
    Builder builder(document.GetAllocator());
    rapidjson::Reader reader;
    // Not at full precision: in RapidJSON 1.1 that is undefined for such a number as 0e99.
    const rapidjson::ParseResult result = reader.Parse<rapidjson::kParseInsituFlag>(stream, builder);
    if (result) static_cast<Value&>(document).Swap(builder.root());
    return result;
}

std::string quoteJson(std::string_view text) {
    static constexpr std::array<char, 32> shortForms = [] {
        std::array<char, 32> forms{};
        forms['\b'] = 'b';
        forms['\f'] = 'f';
        forms['\n'] = 'n';
        forms['\r'] = 'r';
        forms['\t'] = 't';
        return forms;
    }();
    constexpr char hex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char letter : text) {
        const auto code = static_cast<unsigned char>(letter);
        if (letter == '"' || letter == '\\') {
            quoted += {'\\', letter};
        } else if (code >= shortForms.size()) {
            quoted += letter;
        } else if (shortForms[code] != 0) {
            quoted += {'\\', shortForms[code]};
        } else {
            quoted += {'\\', 'u', '0', '0', hex[code >> 4], hex[code & 15]};
        }
    }
    return quoted += '"';
}

}  // namespace engine

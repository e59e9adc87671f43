/*
 * Carries out one text command on the driver and answers with one JSON object. runCommand creates
 * a Call, carryOut splits the line and finds the handler, and the handler reads its argument from
 * the Call and may leave rows or a look there for writeResults. Failures travel as exceptions up
 * to runCommand, which turns them into an answer, so the caller can go on with the next line. The
 * write overloads choose the JSON form by the C++ type.
 */
#include "tools/drive/Commands.h"

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"
#include "tools/drive/Driver.h"

namespace {

using Json = rapidjson::Writer<rapidjson::StringBuffer>;

// Stands for an SQL null as well as for numbers that JSON cannot express.
void write(Json& json, std::nullptr_t) {
    json.Null();
}
void write(Json& json, bool value) {
    json.Bool(value);
}
void write(Json& json, int value) {
    json.Int(value);
}
void write(Json& json, std::int64_t value) {
    json.Int64(value);
}

void write(Json& json, double value) {
    // JSON has neither NaN nor infinity, and the writer refuses them, which would leave a key
    // without its value.
    if (!std::isfinite(value)) return write(json, nullptr);
    json.Double(value);
}

void write(Json& json, const std::string& text) {
    // JSON can't hold bytes that are not UTF-8, and the round trip replaces them.
    const std::string valid = engine::encodeUtf8(engine::decodeUtf8(text));
    // The length is passed along, so a zero byte within the text does not cut it short.
    json.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void write(Json& json, const SqlValue& value) {
    // The overload follows from the type that the value holds at the moment, so each type SqlValue
    // can hold needs a fitting one.
    std::visit([&json](const auto& content) { write(json, content); }, value);
}

void write(Json& json, const engine::Rect& rect) {
    json.StartArray();
    // A rectangle becomes [x, y, width, height] in whole numbers, rounded to the nearest: 12.6
    // gives 13.
    for (const float measure : {rect.x, rect.y, rect.width, rect.height}) json.Int64(std::llround(measure));
    json.EndArray();
}

// Declared ahead of the templates, which find only overloads visible at their own definition. The
// bodies have to come later because they call member.
void write(Json& json, const Look::Button& button);
void write(Json& json, const Look::Text& text);
void write(Json& json, const Look::Sprite& sprite);

template <class Element>
void write(Json& json, const std::vector<Element>& list) {
    json.StartArray();
    for (const Element& element : list) write(json, element);
    json.EndArray();
}

template <class Value>
void member(Json& json, const char* key, const Value& value) {
    // A key must be followed by exactly one value, so a write overload may not return without
    // writing.
    json.Key(key);
    write(json, value);
}

void write(Json& json, const Look::Button& button) {
    json.StartObject();
    member(json, "tag", button.tag);
    member(json, "tag2", button.tag2);
    member(json, "enabled", button.enabled);
    member(json, "rect", button.rect);
    json.EndObject();
}

// Gives objects such as {"text": "Shop", "rect": [10, 20, 80, 24]}; only the first key differs
// between texts and sprites.
void writePlaced(Json& json, const char* key, const std::string& what, const engine::Rect& rect) {
    json.StartObject();
    member(json, key, what);
    member(json, "rect", rect);
    json.EndObject();
}

void write(Json& json, const Look::Text& text) {
    writePlaced(json, "text", text.text, text.rect);
}
void write(Json& json, const Look::Sprite& sprite) {
    writePlaced(json, "frame", sprite.frame, sprite.rect);
}

/// One command being carried out, and what it has to tell beyond its success.
struct Call {
    /// Throws unless the argument is exactly that many numbers.
    template <std::size_t count, class Number = float>
    std::array<Number, count> numbers() const {
        std::istringstream words(argument);
        std::array<Number, count> values{};
        // Once a read fails, the stream stays failed, so a single test after the loop is enough.
        for (Number& value : values) words >> value;
        std::string extra;
        // For two numbers "10 20" passes, while "10", "10 x" and "10 20 30" throw.
        if (!words || words >> extra) throw std::runtime_error("expected " + std::to_string(count) + " number(s)");
        return values;
    }

    const std::string& text() const {
        // Blanks count as an argument, so they can be typed.
        if (argument.empty()) throw std::runtime_error("expected an argument");
        return argument;
    }

    Driver& driver;
    std::string argument{};
    // Empty unless the command sets it. That tells a query without rows, answered with an empty
    // list, from a command that has no rows to give.
    std::optional<std::vector<SqlRow>> rows{};
    std::optional<Look> look{};
};

void tap(Call& call) {
    const auto [x, y] = call.numbers<2>();
    call.driver.tap({x, y});
}

void drag(Call& call) {
    const auto [fromX, fromY, toX, toY] = call.numbers<4>();
    call.driver.drag({fromX, fromY}, {toX, toY});
}

void press(Call& call) {
    static const std::map<std::string, engine::Key> keys{
        {"escape", engine::Key::Escape},       {"enter", engine::Key::Enter},   {"space", engine::Key::Space},
        {"backspace", engine::Key::Backspace}, {"delete", engine::Key::Delete}, {"left", engine::Key::Left},
        {"right", engine::Key::Right},         {"home", engine::Key::Home},     {"end", engine::Key::End},
    };
    // Names must match exactly, in lower case.
    const auto key = keys.find(call.text());
    if (key == keys.end()) throw std::runtime_error("unknown key: " + call.argument);
    call.driver.press(key->second);
}

void carryOut(Call& call, const std::string& line) {
    // Every handler has the same signature and takes what it needs from the Call. A new command
    // needs just an entry here, unless it brings back a new kind of result.
    static const std::map<std::string, void (*)(Call&)> commands{
        {"sql", [](Call& c) { c.rows = c.driver.sql(c.text()); }},
        {"start", [](Call& c) { c.driver.start(); }},
        {"wait", [](Call& c) { c.driver.wait(c.numbers<1, double>()[0]); }},
        {"tap", tap},
        {"drag", drag},
        {"type", [](Call& c) { c.driver.type(c.text()); }},
        {"key", press},
        {"background", [](Call& c) { c.driver.background(); }},
        {"foreground", [](Call& c) { c.driver.foreground(); }},
        {"shot", [](Call& c) { c.driver.shot(c.text()); }},
        {"look", [](Call& c) { c.look = c.driver.look(); }},
    };

    std::istringstream words(line);
    std::string name;
    // In "type" followed by two blanks and "hi", the name ends at the first blank, which is
    // dropped, and the argument keeps the second. Without an argument the stream is at its end and
    // the argument stays empty.
    words >> name;
    // Only one blank is skipped, since a typed text may begin with more.
    std::getline(words.ignore(), call.argument);
    // Lines that end in CR LF would otherwise carry the CR into typed text, key names and paths.
    if (call.argument.ends_with('\r')) call.argument.pop_back();

    const auto command = commands.find(name);
    if (command == commands.end()) throw std::runtime_error("unknown command: " + name);
    command->second(call);
}

void writeResults(Json& json, const Call& call) {
    if (call.rows) member(json, "rows", *call.rows);
    if (!call.look) return;
    member(json, "scene", call.look->scene);
    member(json, "music", call.look->music);
    member(json, "buttons", call.look->buttons);
    member(json, "texts", call.look->texts);
    member(json, "sprites", call.look->sprites);
}

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    // Lives outside the try block, since the answer is written from it whether or not the command
    // succeeded.
    Call call{driver};
    std::optional<std::string> error;
    try {
        carryOut(call, line);
    } catch (const std::exception& failure) {
        error = failure.what();
    }

    rapidjson::StringBuffer answer;
    Json json(answer);
    json.StartObject();
    member(json, "ok", !error);
    if (error) member(json, "error", *error);
    writeResults(json, call);
    // Asked after failed commands too, so that what went missing is told in the answer to the
    // command just run.
    if (const auto missing = engine::takeMissing(); !missing.empty()) member(json, "missing", missing);
    json.EndObject();
    // The writer adds no line breaks and escapes those within strings, which keeps the answer to
    // one line.
    return answer.GetString();
}

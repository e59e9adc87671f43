/*
 * Keeps named texts in a JSON object on disk. New values gather in memory until a flush, which
 * reads the file afresh, lays them over what it finds and replaces the file whole. Look-ups prefer
 * the waiting values and otherwise parse the file at each call.
 */
#include "engine/files/KeyValueStore.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string>;

constexpr char storeName[] = "settings.json";

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

/// Nothing when the file is there but is not an object of texts.
std::optional<Entries> load(const fs::path& file) {
    std::error_code ignored;
    // Only a name that does not exist counts as an empty store. The link itself is examined, so a
    // dangling one goes on to the read, fails there and gives nothing.
    if (fs::symlink_status(file, ignored).type() == fs::file_type::not_found) return Entries{};

    // An absolute name keeps the search paths out of it. A failed read becomes empty text, which
    // is not JSON and so ends as nothing.
    const std::string json = files::read(fs::absolute(file)).value_or("");
    rapidjson::Document document;
    if (!parseJson(json, document) || !document.IsObject()) return std::nullopt;

    Entries entries;
    for (const auto& member : document.GetObject()) {
        if (!member.value.IsString()) return std::nullopt;
        entries[textOf(member.name)] = textOf(member.value);
    }
    return entries;
}

/// One entry a line.
std::string toJson(const Entries& entries) {
    std::string json = "{";
    for (const char* separator = "\n    "; const auto& [key, value] : entries) {
        json.append(separator).append(quoteJson(key)).append(": ").append(quoteJson(value));
        separator = ",\n    ";
    }
    return json.append(entries.empty() ? "}\n" : "\n}\n");
}

std::string unreadable(const fs::path& file) {
    return file.string() +
           " is damaged or unreadable: restore it from a backup, or move its directory away to start afresh";
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) {}

bool KeyValueStore::isReadable() const {
    return load(file_).has_value();
}

std::string KeyValueStore::getString(const std::string& key) const {
    if (const auto changed = changes_.find(key); changed != changes_.end()) return changed->second;
    auto entries = load(file_);
    if (!entries) throw std::runtime_error(unreadable(file_));
    // The map is a temporary copy, so the empty entry made for an absent key never reaches the
    // file.
    return (*entries)[key];
}

void KeyValueStore::setString(const std::string& key, std::string value) {
    changes_[key] = std::move(value);
}

bool KeyValueStore::flush() {
    if (changes_.empty()) return true;
    auto entries = load(file_);
    if (!entries) {
        log("%s", unreadable(file_).c_str());
        return false;
    }
    for (const auto& [key, value] : changes_) (*entries)[key] = value;
    if (!files::writeAtomically(file_, toJson(*entries))) return false;
    changes_.clear();
    return true;
}

KeyValueStore& keyValueStore() {
    static KeyValueStore store{fs::path()};
    // The one object is reassigned in place when the directory changes: references handed out
    // earlier then speak for the new file, and changes not yet flushed are dropped.
    if (fs::path file = files::writableDirectory() / storeName; file != store.file()) {
        store = KeyValueStore(std::move(file));
    }
    return store;
}

}  // namespace engine

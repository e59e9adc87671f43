// The settings file. One that can be read keeps what it holds through a change.

#include <stdexcept>

#include "engine/files/KeyValueStore.h"
#include "tests/fuzz/Fuzzing.h"

void fuzz(std::string_view input) {
    const std::string file = fuzzing::place("settings.json", input);
    engine::KeyValueStore store(file);
    std::string identifier;
    try {
        identifier = store.getString("UUID");
    } catch (const std::runtime_error&) {
        return;
    }
    store.setString("fuzzed", std::string(input.substr(0, 8)));
    fuzzing::check(store.flush(), "a store that could be read cannot be written");
    const engine::KeyValueStore again(file);
    fuzzing::check(again.getString("UUID") == identifier && again.getString("fuzzed") == input.substr(0, 8),
                   "what was flushed does not come back");
}

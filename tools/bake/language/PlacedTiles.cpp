#include "tools/bake/language/PlacedTiles.h"

namespace bake {

const PlacedTiles::Drawn& PlacedTiles::get(const Key& key, const std::function<Drawn()>& draw) {
    Entry& entry = entryFor(key);
    const std::lock_guard lock(entry.mutex);
    if (!entry.drawn) entry.drawn = draw();
    return *entry.drawn;
}

PlacedTiles::Entry& PlacedTiles::entryFor(const Key& key) {
    const std::lock_guard lock(mutex_);
    return entries_[key];
}

}  // namespace bake

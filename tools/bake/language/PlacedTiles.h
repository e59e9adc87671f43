#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <tuple>

#include "tools/bake/language/Library.h"
#include "tools/bake/paint/Drawing.h"
#include "tools/bake/paint/Lettering.h"

namespace bake {

/// One tile of a picture, drawn.
struct Tile {
    Cells cells;
    std::vector<Label> labels;
    Box reach;  ///< Larger than the cells when something was cut off.
};

using Recolours = std::map<const Ramp*, const Ramp*>;

/// The tiles that `place` has asked for, so that each is drawn once for all pictures and threads.
class PlacedTiles {
public:
    using Key = std::tuple<const Picture*, int, Recolours>;

    struct Drawn {
        Tile tile;
        std::set<std::string> files;  ///< Those that it takes definitions from.
    };

    /// Calls `draw` if nobody has yet, or waits for whoever is at it. `draw` must not ask for a tile in turn.
    const Drawn& get(const Key& key, const std::function<Drawn()>& draw);

private:
    struct Entry {
        std::mutex mutex;
        std::optional<Drawn> drawn;
    };

    Entry& entryFor(const Key& key);

    std::mutex mutex_;
    std::map<Key, Entry> entries_;
};

}  // namespace bake

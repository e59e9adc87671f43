#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "tools/bake/language/Source.h"
#include "tools/bake/language/Value.h"
#include "tools/bake/paint/Colour.h"

namespace bake {

struct NamedRamp {
    Location at;
    Ramp tones;
};

struct Part {
    Location at;
    const Statement* source = nullptr;
    Bindings constants;  ///< Its file's variables.
};

/// A frame, a strip, a loose image or a bitmap font. Its source draws one tile.
struct Picture {
    enum class Kind { Frame, LooseImage, Font };

    Location at;
    const Statement* source = nullptr;
    Bindings constants;
    Bindings settings;
    std::string name;
    Kind kind = Kind::Frame;
    Step pixels{};  ///< Of one tile's canvas.
    Step points{};  ///< Of one tile in the game.
    int scale = 1;
    int columns = 1;
    int rows = 1;
    std::vector<std::string> sheets;
    std::u32string characters;  ///< Of a font, one for each tile.

    int tileCount() const { return columns * rows; }
    bool bleeds() const { return settings.isOn("bleed") || settings.isOn("wrap"); }
};

/// Who is asking for a name: the file of the statement, then the file of the picture being drawn.
using Askers = std::array<std::string_view, 2>;

/// Definitions by name. Files may reuse a name: an asker's own file wins, then the common folder.
template <typename T>
class Names {
public:
    void add(const std::string& name, T definition) { definitions_[name].push_back(std::move(definition)); }
    const std::map<std::string, std::deque<T>>& all() const { return definitions_; }

    bool isDefinedIn(const std::string& name, const std::string& file) const {
        const T* found = definitions_.contains(name) ? findIn(definitions_.at(name), file) : nullptr;
        return found != nullptr;
    }

    const T* find(const std::string& name, const Askers& askers) const {
        const auto entry = definitions_.find(name);
        if (entry == definitions_.end()) return nullptr;
        const std::deque<T>& candidates = entry->second;
        if (candidates.size() == 1) return &candidates.front();
        for (std::string_view file : askers) {
            if (const T* own = findIn(candidates, file)) return own;
        }
        for (const T& candidate : candidates) {
            if (std::filesystem::path(candidate.at.file).parent_path().filename() == "common") return &candidate;
        }
        throw std::runtime_error("'" + name + "' is defined at both " + candidates[0].at.text() + " and " +
                                 candidates[1].at.text());
    }

private:
    static const T* findIn(const std::deque<T>& candidates, std::string_view file) {
        for (const T& candidate : candidates) {
            if (candidate.at.file == file) return &candidate;
        }
        return nullptr;
    }

    std::map<std::string, std::deque<T>> definitions_;
};

/// All that the sources define.
struct Library {
    Names<NamedRamp> ramps;
    Names<Part> parts;
    Names<Picture> pictures;
    std::filesystem::path fontDirectory;
    std::deque<Block> sources;  ///< Owns the statements that the definitions point to.

    /// Adds the definitions of one file. Throws at its first fault.
    void read(std::string_view text, const std::string& file);
    /// In the order of their files and lines.
    std::vector<const Picture*> allPictures() const;
    std::filesystem::path fontFile(const std::string& name) const;
};

}  // namespace bake

// A ".fnt" file cuts characters from a picture that lies beside it:
//
//     font image=number.png lineHeight=40
//     glyph code=48 x=0 y=0 width=24 height=32 left=0 top=4 advance=22
//
// `left` and `top` place the glyph from the pen and down from the top of the line.

#include <unordered_map>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/WordLines.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// Every whole number up to this bound is exact in a float, so a character code survives being
// parsed as one.
constexpr float largestNumber = 0x10FFFF;

// Gives the text after `name=` in the first word that has it. The '=' must follow the name
// directly, so asking for `x` can't match a longer key that starts with x. A missing key and an
// empty value both give an empty view.
std::string_view field(const WordLine& line, std::string_view name) {
    for (const std::string_view word : line.words) {
        if (word.starts_with(name) && word.substr(name.size()).starts_with('=')) return word.substr(name.size() + 1);
    }
    return {};
}

/// Its baseline is the bottom of the line. A character that it lacks takes no room.
class BitmapFont final : public Font {
public:
    float ascent() const override { return lineHeight_; }
    float lineHeight() const override { return lineHeight_; }
    float advance(char32_t code) override { return entries_[code].advance; }
    // The picture exists at one size only, so scale and blur are ignored. Looking up an unknown
    // code adds an empty entry, which has no texture and an advance of 0.
    const Glyph& glyph(char32_t code, float, float) override { return entries_[code].glyph; }

    // Must succeed before any `readGlyph`, which uses both the line height and the picture. A
    // missing or malformed line height becomes 0 and is then rejected.
    bool readHeader(const WordLine& line, const std::filesystem::path& directory) {
        lineHeight_ = parseNumber(field(line, "lineHeight"), largestNumber).value_or(0);
        const std::string_view image = field(line, "image");
        if (line.words.front() != "font" || lineHeight_ <= 0 || image.empty()) return false;
        picture_ = SpriteFrame::whole(director().textures().load(directory / image));
        return picture_.texture;
    }

    bool readGlyph(const WordLine& line) {
        bool complete = line.words.front() == "glyph";
        // A bad field only clears `complete` and reads as 0, so that the rest can be worked out
        // and one test at the end decides.
        const auto number = [&](std::string_view name) {
            const std::optional<float> value = parseNumber(field(line, name), largestNumber);
            complete &= value.has_value();
            return value.value_or(0);
        };
        const float code = number("code");
        const Rect cut{number("x"), number("y"), number("width"), number("height")};
        // Turns the file's downward `top` into a height above the baseline, which is the line's
        // bottom. With a line height of 40, top 4 and height 32, the lower edge lies at 40 - 4 -
        // 32 = 4.
        const Rect area{number("left"), lineHeight_ - number("top") - cut.height, cut.width, cut.height};
        Entry entry{{picture_.texture, area, picture_.toUv(cut)}, number("advance")};
        const bool inside = picture_.rect.contains({cut.x, cut.y}) && picture_.rect.contains({cut.maxX(), cut.maxY()});
        // A glyph without pixels, such as a space, may have its cut anywhere. A negative code must
        // be turned away here, as converting it to `char32_t` below would be undefined.
        if (!complete || code < 0 || !(inside || cut.empty())) return false;
        entries_[static_cast<char32_t>(code)] = std::move(entry);
        return true;
    }

private:
    struct Entry {
        Glyph glyph;
        float advance = 0;
    };

    SpriteFrame picture_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Entry> entries_;
};

struct BitmapFonts {
    std::unordered_map<std::string, std::shared_ptr<Font>> loaded;
};

std::shared_ptr<Font> readBitmapFont(const std::string& file) {
    if (!files::require(file)) return nullptr;
    const std::string text = files::read(file).value_or("");
    const std::vector<WordLine> lines = splitWordLines(text);
    auto font = std::make_shared<BitmapFont>();
    // There must be a header and at least one glyph, and a single bad line rejects the whole font.
    bool sound = lines.size() > 1 && font->readHeader(lines.front(), std::filesystem::path(file).parent_path());
    for (std::size_t i = 1; sound && i < lines.size(); ++i) sound = font->readGlyph(lines[i]);
    if (sound) return font;
    log("cannot read the font %s", file.c_str());
    return nullptr;
}

}  // namespace

std::shared_ptr<Font> loadBitmapFont(const std::string& file) {
    // The entry is made, as null, before the file is read. A font that fails therefore stays null
    // in the cache, and later calls return that without reading or logging again.
    const auto [entry, isNew] = director().cache<BitmapFonts>().loaded.try_emplace(file);
    if (isNew) entry->second = readBitmapFont(file);
    return entry->second;
}

}  // namespace engine

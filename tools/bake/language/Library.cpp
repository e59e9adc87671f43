/*
 * Turns source text into the named ramps, parts and pictures of a library, without drawing
 * anything. Each text is parsed into a block that the library keeps, then its top level is run
 * once, and parts and pictures point back into that block for their bodies. Common picture
 * settings apply from the line that sets them, so the order of lines matters.
 */
#include "tools/bake/language/Library.h"

#include <cstdio>
#include <tuple>

#include "engine/files/TextureArchive.h"
#include "engine/text/Utf8.h"
#include "tools/bake/language/Runner.h"

namespace bake {
namespace {

/// A frame's name gives its tiles, as in `hero_3_12`.
void countTiles(Picture& picture) {
    if (picture.kind == Picture::Kind::Font) {
        picture.characters = engine::decodeUtf8(picture.settings.text("chars", "0123456789"));
        picture.columns = static_cast<int>(picture.characters.size());
    } else if (const std::size_t mark = picture.name.find('_'); mark != std::string::npos) {
        // Reading starts at the first underscore: hero_3_12 has 3 columns and 12 rows, hero_3
        // keeps its single row, and big_hero_3 meets no number there and is refused.
        if (std::sscanf(&picture.name[mark], "_%3d_%3d", &picture.columns, &picture.rows) < 1) picture.columns = 0;
    }
    if (picture.columns < 1 || picture.rows < 1) {
        throw std::runtime_error("an underscore makes a strip: NAME_COLUMNS or NAME_COLUMNS_ROWS");
    }
}

/// Runs the top level of a file.
class Declarer : public Runner {
public:
    explicit Declarer(Library& library) : library_(library) {}
    void declare(const Block& file) { runScoped(file); }

private:
    bool perform(const Statement& statement) override {
        if (statement.head == "ramp") {
            declareRamp(statement);
        } else if (statement.head == "part") {
            declarePart(statement);
        } else if (statement.head == "picture" || statement.head == "font") {
            declarePicture(statement);
        } else if (statement.head == "pictures") {
            // Replaces the earlier common settings as a whole, and reaches only the pictures
            // declared after it.
            commonSettings_ = environment_.evaluate(statement.settings);
        } else {
            throw std::runtime_error("'" + statement.head + "' must be indented under a part or a picture");
        }
        return true;
    }

    // Refuses a second definition in the same file only. A name shared between files is left for
    // Names::find to settle.
    template <typename T>
    std::string freshName(const Names<T>& names, const Statement& statement) {
        std::string name = environment_.interpolate(statement.argument(0));
        if (names.isDefinedIn(name, statement.at.file)) throw std::runtime_error("'" + name + "' is defined twice");
        return name;
    }

    void declareRamp(const Statement& statement) {
        Ramp tones = rampAround(parseColour(statement.argument(1)));
        // With a single colour, rampAround supplies all the tones. With more, each tone has its
        // own argument, starting with tone 0 at argument 1.
        if (statement.arguments.size() > 2) {
            for (int tone = 0; tone < toneCount; ++tone) tones[tone] = parseColour(statement.argument(1 + tone));
        }
        library_.ramps.add(freshName(library_.ramps, statement), {statement.at, tones});
    }

    void declarePart(const Statement& statement) {
        library_.parts.add(freshName(library_.parts, statement), {statement.at, &statement, environment_.variables});
    }

    void declarePicture(const Statement& statement) {
        Picture picture{statement.at, &statement, environment_.variables, commonSettings_};
        picture.settings.bindAll(environment_.evaluate(statement.settings));
        picture.name = environment_.interpolate(statement.argument(0));
        if (picture.name.ends_with(".png")) picture.kind = Picture::Kind::LooseImage;
        // Comes after the test for .png, so a font stays a font whatever its name. The kind must
        // be settled before countTiles, which reads it.
        if (statement.head == "font") picture.kind = Picture::Kind::Font;
        const Value sheets = picture.settings.get("sheets", std::string(none));
        if (picture.kind == Picture::Kind::Frame && sheets.isTrue()) {
            for (std::size_t i = 0; i < sheets.size(); ++i) picture.sheets.push_back(sheets[i].text());
        }
        // Counting comes first because measure is stricter with pictures of more than one tile.
        countTiles(picture);
        measure(picture);
        library_.pictures.add(picture.name, picture);
    }

    /// The size is either `WIDTH HEIGHT` in pixels or `WIDTHxHEIGHT` in points.
    void measure(Picture& picture) {
        const int scale = picture.scale = picture.settings.integer("scale", 1);
        if (scale < 1 || scale > 64) throw std::runtime_error("the scale is a whole number from 1 to 64");
        Step& points = picture.points;
        const std::string size = environment_.interpolate(picture.source->argument(1));
        // A size such as 32x20 is taken as points. Otherwise two numbers of pixels are evaluated,
        // so 32 20 at scale 2 comes to 64 by 40 points.
        if (std::sscanf(size.c_str(), "%5dx%5d", &points.x, &points.y) != 2) {
            const Value pixels = environment_.evaluate(std::span(picture.source->arguments).subspan(1));
            if (pixels.size() != 2) throw std::runtime_error("'" + pixels.text() + "' is not a width and a height");
            points = {pixels[0].integer() * scale, pixels[1].integer() * scale};
        }
        // A last pixel that is only partly shown suits a backdrop, but would thin a panel's outline.
        const int partial = picture.bleeds() ? scale - 1 : 0;
        // At scale 2, a width of 33 points gives (33 + 1) / 2 = 17 pixels if the picture bleeds
        // and 33 / 2 = 16 if not.
        picture.pixels = {(points.x + partial) / scale, (points.y + partial) / scale};
        if (std::min(picture.pixels.x, picture.pixels.y) < 1 ||
            std::max(picture.pixels.x, picture.pixels.y) > engine::maxTextureSide) {
            throw std::runtime_error("no picture can have this size");
        }
        if (picture.tileCount() > 1 && (points.x % scale != 0 || points.y % scale != 0)) {
            throw std::runtime_error("a strip's tile must be a whole number of pixels");
        }
    }

    Library& library_;
    Bindings commonSettings_;
};

}  // namespace

void Library::read(std::string_view text, const std::string& file) {
    // The block is stored before it is run, since definitions hold pointers to its statements. A
    // deque that grows at its end leaves its elements in place, so the pointers into earlier
    // blocks survive.
    Declarer(*this).declare(sources.emplace_back(parseSource(text, file)));
}

std::vector<const Picture*> Library::allPictures() const {
    std::vector<const Picture*> all;
    for (const auto& [name, namesakes] : pictures.all()) {
        for (const Picture& picture : namesakes) all.push_back(&picture);
    }
    // Within one line, which is a loop, shorter names first puts 9 before 10.
    const auto place = [](const Picture* p) {
        return std::tuple(std::string_view(p->at.file), p->at.line, p->name.size());
    };
    // The map yields names alphabetically, and the stable sort keeps that order for names of equal
    // length on one line, such as cup10 and cup11.
    std::stable_sort(all.begin(), all.end(), [&](const Picture* a, const Picture* b) { return place(a) < place(b); });
    return all;
}

std::filesystem::path Library::fontFile(const std::string& name) const {
    static const std::map<std::string, std::string> files{
        {"rounded", "rounded-mplus-1p-medium.ttf"},
        {"condensed", "RobotoCondensed-Regular.ttf"},
        {"slab", "RobotoSlab-Regular.ttf"},
        {"medium", "Roboto-Medium.ttf"},
    };
    if (!files.contains(name)) throw std::runtime_error("the fonts are rounded, condensed, slab and medium");
    return fontDirectory / files.at(name);
}

}  // namespace bake

/*
 * Turns rendered pictures and particle sources into the bytes of output files, keyed by their
 * paths; nothing is written to disk here. A sheet becomes one or more texture archives and a
 * property list that says where each frame lies. A font becomes a texture and a text file of
 * glyphs, and each particle system becomes a property list. Sheets and fonts both leave the
 * packing to `packAtlas`.
 */
#include "tools/bake/output/Formats.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <sstream>

#include <pugixml.hpp>

#include "tools/bake/output/Atlas.h"

namespace bake {
namespace {

class PropertyListWriter {
public:
    pugi::xml_node root() const { return root_; }

    // A property list dictionary has its keys and values as alternating siblings. The value's node
    // is returned empty for the caller to fill, and nothing may be added to the dictionary between
    // the two.
    static pugi::xml_node add(pugi::xml_node dictionary, const std::string& key, const char* type) {
        dictionary.append_child("key").text() = key.c_str();
        return dictionary.append_child(type);
    }

    std::string text() const {
        std::ostringstream text;
        document_.save(text, "");
        return text.str();
    }

private:
    // The document must be declared before the root, which is made from it.
    pugi::xml_document document_;
    pugi::xml_node root_ = document_.append_child("plist").append_child("dict");
};

void describeFrame(pugi::xml_node frame, const Picture& picture, Box place, int scale) {
    const auto add = [&](const char* key, int value) { PropertyListWriter::add(frame, key, "integer").text() = value; };
    add("x", place.left);
    add("y", place.top);
    add("width", place.width());
    add("height", place.height());
    add("scale", scale);
    const Step points{picture.points.x * picture.columns, picture.points.y * picture.rows};
    // The size in points is usually the size in texels times the scale, and is written only where
    // it is not. A picture 51 points wide with 26 texels at scale 2 would come to 52, so it gets a
    // `pointWidth` of 51.
    if (points.x != place.width() * scale) add("pointWidth", points.x);
    if (points.y != place.height() * scale) add("pointHeight", points.y);
}

bool isNumber(const std::string& text) {
    double number = 0;
    // The number must reach to the end of the text: `1.5` counts, but `1.5 2` and `12px` do not.
    return !text.empty() &&
           std::from_chars(text.data(), text.data() + text.size(), number).ptr == text.data() + text.size();
}

using Properties = std::map<std::string, std::string>;

/// Each line is a key and then its value. `like OTHER`, there or after the name, fills in the keys not given.
Properties readSystem(const Statement& system, const std::map<std::string, Properties>& earlier) {
    Properties properties;
    const auto read = [&](const Location& at, std::span<const std::string> words) {
        if (words.size() < 2) throw SourceError(at, "a key lacks its value");
        std::string value = words[1];
        for (const std::string& word : words.subspan(2)) value += ' ' + word;
        if (words[0] != "like") {
            properties[words[0]] = value;
        } else if (earlier.contains(value)) {
            // Inserting leaves existing keys alone, and a key given later overwrites, so a
            // system's own keys win wherever its `like` stands. Of two `like` lines, the first
            // wins where both have a key.
            properties.insert(earlier.at(value).begin(), earlier.at(value).end());
        } else {
            throw SourceError(at, "no system '" + value + "' comes before this one");
        }
    };
    // The first two words are `system` and the name; anything after them is read like a line of
    // the body.
    if (system.words.size() > 2) read(system.at, std::span(system.words).subspan(2));
    for (const Statement& line : system.body) read(line.at, line.words);
    return properties;
}

/// The pictures of each page, by index. A scene inflates only the pages that it draws. The pictures of one source
/// tend to be drawn together, so they share pages, and a source of many large pictures (every hero, say) fills
/// several.
std::vector<std::vector<std::size_t>> planPages(const std::vector<const Picture*>& pictures,
                                                const std::vector<Bitmap>& bitmaps) {
    // The limit counts the pictures' own texels, without rings or savings from equal pictures. A
    // single picture above it still gets a page.
    constexpr std::size_t pageTexels = 64 * 1024;
    struct Source {
        std::string file;
        std::size_t page;
        std::size_t texels;
    };
    // For each source file, this holds the page now being filled and the texels on it. Earlier
    // pages of that source are not gone back to.
    std::vector<Source> sources;
    std::vector<std::vector<std::size_t>> pages;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The conversion comes before the multiplication so that the product is not worked out as
        // an `int`.
        const auto texels = static_cast<std::size_t>(bitmaps[i].width()) * bitmaps[i].height();
        auto source = std::ranges::find(sources, pictures[i]->at.file, &Source::file);
        if (source == sources.end()) {
            // The page number is taken just before the page is added, so it is the index of the
            // new one. If a source has pictures of 40000, 20000 and 10000 texels, the first two
            // share a page, and the third would make 70000, over 65536, and starts another.
            source = sources.insert(source, {pictures[i]->at.file, pages.size(), 0});
            pages.emplace_back();
        } else if (source->texels + texels > pageTexels) {
            *source = {source->file, pages.size(), 0};
            pages.emplace_back();
        }
        source->texels += texels;
        pages[source->page].push_back(i);
    }
    return pages;
}

}  // namespace

Files sheetFiles(const std::string& name, const std::vector<const Picture*>& pictures, const Renderings& renderings,
                 const engine::TextureKey& key) {
    std::map<std::string, const Picture*> named;
    std::vector<Bitmap> bitmaps;
    for (const Picture* picture : pictures) {
        // Frames are looked up by name in the property list, so a sheet cannot hold two pictures
        // of one name.
        const auto [entry, fresh] = named.emplace(picture->name, picture);
        if (!fresh) {
            throw SourceError(picture->at, "the sheet " + name + " already has " + picture->name + " from " +
                                               entry->second->at.text());
        }
        bitmaps.push_back(joinTiles(*picture, renderings.at(picture)));
    }

    Files files;
    // Both lists go by the index of the picture, while the pages are filled in an order of their
    // own.
    std::vector<Box> places(pictures.size());
    std::vector<std::string> archives(pictures.size());
    const std::vector<std::vector<std::size_t>> pages = planPages(pictures, bitmaps);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        std::vector<Bitmap> pageBitmaps;
        for (std::size_t i : pages[page]) pageBitmaps.push_back(bitmaps[i]);
        // A page that does not fit has no one culprit, so the fault is laid at its last picture.
        // No page is empty, since `planPages` puts a picture on each one that it adds.
        const Atlas atlas = blaming(pictures[pages[page].back()]->at, [&] { return packAtlas(pageBitmaps); });
        // For a sheet called `menu`, the archives are `menu.pvr.ccz`, `menu-2.pvr.ccz` and so on.
        const std::string archive = name + (page == 0 ? "" : "-" + std::to_string(page + 1)) + ".pvr.ccz";
        for (std::size_t slot = 0; slot < pages[page].size(); ++slot) {
            places[pages[page][slot]] = atlas.places[slot];
            // A frame on the first page names no texture; only those on later pages do.
            if (page > 0) archives[pages[page][slot]] = archive;
        }
        files["sheets/" + archive] = engine::encodeTextureArchive(toImage(atlas.bitmap), key);
    }

    PropertyListWriter list;
    const pugi::xml_node frames = PropertyListWriter::add(list.root(), "frames", "dict");
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const pugi::xml_node frame = PropertyListWriter::add(frames, pictures[i]->name + ".png", "dict");
        describeFrame(frame, *pictures[i], places[i], renderings.at(pictures[i]).scale);
        if (!archives[i].empty()) PropertyListWriter::add(frame, "texture", "string").text() = archives[i].c_str();
    }
    files["sheets/" + name + ".plist"] = list.text();
    return files;
}

Files looseImageFiles(const Picture& picture, const Rendering& rendering) {
    // A loose image has no list beside it to state its scale, so it is brought to its full size in
    // points.
    const Bitmap image = enlarge(joinTiles(picture, rendering), rendering.scale, picture.points.x * picture.columns,
                                 picture.points.y * picture.rows);
    return {{picture.name, engine::encodePng(toImage(image))}};
}

Files fontFiles(const Picture& picture, const Rendering& rendering) {
    std::vector<Bitmap> glyphs;
    std::vector<Box> inks;
    for (int i = 0; i < picture.tileCount(); ++i) {
        const Bitmap tile = tileInPoints(picture, rendering, i);
        // Each glyph is cut down to its ink, and the ink's box is kept because its top is needed
        // below to put the glyph back at its height in the line.
        inks.push_back(tile.setBounds());
        glyphs.push_back(crop(tile, inks.back()));
    }
    const Atlas atlas = packAtlas(glyphs);

    std::ostringstream text;
    text << "font image=" << picture.name << ".png lineHeight=" << picture.points.y << '\n';
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Box& place = atlas.places[i];
        // A blank such as the space has no ink to measure and moves on by half a tile: 10 for
        // tiles 20 points wide, plus the spacing.
        const int width = place.empty() ? picture.points.x / 2 : place.width();
        // The conversion makes the character appear as its code number. As the empty margin on the
        // left is cut off, `left` is 0 and the advance is the width of the ink plus the spacing.
        text << "glyph code=" << static_cast<unsigned>(picture.characters[i]) << " x=" << place.left
             << " y=" << place.top << " width=" << place.width() << " height=" << place.height()
             << " left=0 top=" << inks[i].top << " advance=" << width + picture.settings.integer("spacing", 0) << '\n';
    }
    return {{"fonts/" + picture.name + ".fnt", text.str()},
            {"fonts/" + picture.name + ".png", engine::encodePng(toImage(atlas.bitmap))}};
}

Files particleFiles(const Block& systems) {
    Files files;
    std::map<std::string, Properties> earlier;
    for (const Statement& system : systems) {
        if (system.head != "system") throw SourceError(system.at, "expected 'system NAME'");
        const std::string& name = system.argument(0);
        const Properties properties = readSystem(system, earlier);
        PropertyListWriter list;
        for (const auto& [key, value] : properties) {
            // The number check picks only the type; the value itself is written just as it stands
            // in the source.
            PropertyListWriter::add(list.root(), key, isNumber(value) ? "real" : "string").text() = value.c_str();
        }
        files["particle/" + name + ".plist"] = list.text();
        // Stored once complete, a system can be used by later ones but not by itself. It includes
        // what it took over, so a chain of `like` carries everything along.
        earlier[name] = properties;
    }
    return files;
}

}  // namespace bake

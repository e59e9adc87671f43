/*
 * Turns the marks in a tile's source into strokes, stamps and labels. A stroke gets its style from
 * flags and settings, then its paint, then its region, which the context's transform takes onto
 * the canvas. If the context has a model, the stroke goes there as a solid or a marking instead of
 * straight into the drawing. Pixel grids and placed pictures become stamps, and labels gather in a
 * list of their own. Colour words share one lookup, which also applies the context's recolours.
 */
#include <cctype>

#include "tools/bake/language/Interpreter.h"

namespace bake {
namespace {

/// The colours that letters stand for in every hand-set grid.
const std::map<char, std::string> usualLetters{
    {'k', "ink0"},  {'w', "white3"}, {'r', "red2"},  {'m', "red1"},  {'y', "gold3"}, {'g', "gold2"},
    {'c', "teal3"}, {'b', "blue2"},  {'s', "skin2"}, {'S', "skin1"}, {'p', "pink3"},
};

bool isToneDigit(char mark) {
    return mark >= '0' && mark < '0' + toneCount;
}

// With both flags present, '^' wins over '&'.
Host hostOf(const Statement& statement) {
    if (statement.hasFlag('^')) return Host::EarlierPart;
    return statement.hasFlag('&') ? Host::AllDrawn : Host::Anything;
}

Surface surfaceOf(const Statement& statement, const Bindings& settings, int light) {
    Surface surface{.bevel = settings.integer("bevel", 1), .light = light};
    // Among the three form flags, and among tone digits, the last one stands. Shifts add up
    // instead: each '>' is one tone up and each '<' one down.
    for (char flag : statement.flags) {
        if (isToneDigit(flag)) surface.fixedTone = flag - '0';
        if (flag == '*') surface.form = Surface::Form::Shiny;
        if (flag == '=') surface.form = Surface::Form::Plate;
        if (flag == '%') surface.form = Surface::Form::Chiselled;
        surface.toneShift += (flag == '>') - (flag == '<');
    }
    return surface;
}

Stroke styleOf(const Statement& statement, const Bindings& settings, int light) {
    Stroke stroke{.surface = surfaceOf(statement, settings, light),
                  .host = settings.find("on") ? Host::EarlierPart : hostOf(statement),
                  .hostName = settings.text("on"),
                  .name = settings.text("as"),
                  .opacity = settings.number("alpha", 1),
                  .dots = settings.number("dots", 1),
                  .grain = settings.number("grain", 1)};
    if (const Value* soft = settings.find("soft")) stroke.softness = std::clamp(soft->integer(), 0, 128);
    const bool solid = stroke.opacity >= 1 && !stroke.softness && stroke.dots >= 1 && stroke.grain >= 1;
    // Only a solid stroke that is tied to no host counts as a part of its own, with a separation
    // and an outline that '~' and '!' can switch off. With alpha=0.5 or on=NAME it gets neither.
    const bool ownPart = solid && stroke.host == Host::Anything;
    stroke.separated = ownPart && !statement.hasFlag('~');
    stroke.outlined = ownPart && !statement.hasFlag('!');
    // A glow or a speckle has no form for the light to fall on.
    const bool formless = stroke.softness || stroke.dots < 1 || stroke.grain < 1;
    // A tone set by a flag is kept. One written with the colour still replaces this default,
    // because choosePaint runs later.
    if (formless && stroke.host == Host::Anything && !stroke.surface.fixedTone) stroke.surface.fixedTone = BaseTone;
    return stroke;
}

// Each word is a row, so a grid may stand on the statement's own line, on the lines indented under
// it, or on both, in that order.
std::vector<std::string> rowsOf(const Statement& statement, std::size_t first) {
    std::vector<std::string> rows(statement.arguments.begin() + static_cast<std::ptrdiff_t>(first),
                                  statement.arguments.end());
    for (const Statement& line : statement.body) rows.insert(rows.end(), line.words.begin(), line.words.end());
    return rows;
}

}  // namespace

void Interpreter::paint(const Statement& statement, const Value& head, const Bindings& settings) {
    settings.allowOnly({"align", "alpha", "as", "bands", "bevel", "bold", "depth", "dir", "dither", "dots", "font",
                        "grain", "on", "radial", "soft", "spacing"});
    if (!statement.body.empty()) throw SourceError(statement.body.front().at, "this line is indented too far");
    // The light is mirrored with the figure.
    const int light = context_.transform.determinant() < 0 ? -context_.light : context_.light;
    // One mirroring makes the determinant negative and flips the light; a second one cancels it.
    // The style has to come before choosePaint, which may overrule its tone, separation and
    // outline.
    Stroke stroke = styleOf(statement, settings, light);
    choosePaint(stroke, statement, head, settings);

    double depth = 0;
    const Region region = readRegion(statement.arguments, settings, &depth);
    stroke.regions.push_back(onCanvas(region));
    // A stroke with no host becomes a solid of its own, and one with a host is added as a marking
    // to a solid already there, so the order of statements matters. The `depth` setting shifts the
    // depth of the first shape, which decides what covers what.
    if (context_.model) {
        const auto add = stroke.host == Host::Anything ? &Model::addSolid : &Model::addMarking;
        (context_.model->*add)({std::move(stroke)}, depth + settings.number("depth", 0), context_.stance.side);
        return;
    }
    // The mirrored copy joins the same stroke as a second region, so both halves share one paint
    // and one style.
    if (statement.hasFlag('|')) stroke.regions.push_back(onCanvas(region, mirrorAboutAxis()));
    context_.drawing->push_back(std::move(stroke));
}

// Picks the paint by the number of words in the head: several are the stops of a gradient, while
// one is darken, lighten, erase or a colour. Those three words are tested first, so a ramp with
// such a name cannot be reached alone.
void Interpreter::choosePaint(Stroke& stroke, const Statement& statement, const Value& head, const Bindings& settings) {
    const std::string word = head.text();
    if (head.size() > 1) {
        const std::vector<Rgba> stops = coloursOf(head, statement.at);
        // A single stop that is not fully opaque costs the whole stroke its separation and
        // outline.
        if (!std::all_of(stops.begin(), stops.end(), [](Rgba stop) { return stop.opaque(); })) {
            stroke.separated = stroke.outlined = false;
        }
        stroke.paint = Gradient{stops, settings.integer("bands", 0), settings.number("dither", 0),
                                Point::towards(settings.number("dir", 90)), settings.isOn("radial")};
    } else if (word == "darken" || word == "lighten") {
        stroke.paint = Retone{word == "darken" ? -1 : 1};
    } else if (word == "erase") {
        stroke.paint = Erase{};
    } else {
        const Colour colour = colourOf(word, statement.at);
        // The paint points at the ramp's tones, which belong to the library, so the library must
        // outlive the stroke.
        stroke.paint = colour.ramp;
        if (colour.tone) stroke.surface.fixedTone = colour.tone;
    }
}

// Splits the words at each ";" into shapes: "e 0 0 4 4 ; -e 0 0 2 2" gives two, the second cut out
// of the first. Empty stretches between separators are skipped.
Region Interpreter::readRegion(std::span<const std::string> words, const Bindings& settings, double* depth) {
    Region region;
    while (!words.empty()) {
        const std::size_t length = std::find(words.begin(), words.end(), ";") - words.begin();
        // Only the first shape gets the depth pointer; later ones are flattened too, but their
        // depths are not used.
        if (length > 0) region.push_back(readShape(words.first(length), settings, region.empty() ? depth : nullptr));
        // The limit matters for the last shape, where no ";" follows and length + 1 would step
        // past the end.
        words = words.subspan(std::min(words.size(), length + 1));
    }
    return region;
}

// Needs at least one word, which readRegion ensures. A leading '-' or '&' sets the mode and is cut
// off before the letter is read.
Shape Interpreter::readShape(std::span<const std::string> words, const Bindings& settings, double* depth) {
    Shape::Mode mode = Shape::Mode::Add;
    if (words[0].starts_with('-')) mode = Shape::Mode::Subtract;
    if (words[0].starts_with('&')) mode = Shape::Mode::Intersect;
    const std::string letter = words[0].substr(mode == Shape::Mode::Add ? 0 : 1);
    const Value values = environment_.evaluate(words.subspan(1));
    Shape shape;
    if (letter == "text") {
        // Text takes its words, x, y and size. It is not flattened, so in a model the caller's
        // depth stays as it was, at 0 in paint.
        Wording wording = wordingOf(values[0].text(), settings);
        wording.size = values[3].number();
        shape = letterShape(wording);
        shape.transform(Transform::translation({values[1].number(), values[2].number()}));
    } else {
        ShapeTerms terms{letter, values.numbers()};
        // Must precede makeShape: flattening replaces the three-number points in `terms` with flat
        // ones.
        const double distance = context_.model ? context_.model->flatten(terms, context_.stance) : 0;
        if (depth) *depth = distance;
        shape = makeShape(terms, environment_.random);
    }
    shape.mode = mode;
    return shape;
}

// Works on its own copy of the region, which lets paint use the same region again for the mirrored
// half. `first` acts in the statement's own coordinates, before the context's transform.
Region Interpreter::onCanvas(Region region, const Transform& first) const {
    for (Shape& shape : region) shape.transform(context_.transform * first);
    return region;
}

void Interpreter::stampPixels(const Statement& statement, const Bindings& settings) {
    const std::size_t coordinates = context_.model ? 3 : 2;
    Value position;
    // Arguments are taken until there are enough coordinates, so a position may be one word or
    // several. `next` then stands at the word that names the ramps.
    std::size_t next = 0;
    while (position.size() < coordinates) position.append(environment_.evaluate(statement.argument(next++)));
    // The settings double as the grid's own letters, which is why their names are not checked
    // against a list here.
    const Cells cells = readPixels(statement, next, settings);
    const auto stampAt = [&](Point corner) {
        context_.drawing->emplace_back(
            Stamp{cells, context_.transform * Transform::translation(corner), hostOf(statement)});
    };
    // On a flat canvas the position is the grid's top left corner. On a model it is the centre: a
    // grid of 5 by 3 starts at -2.5, -1.5.
    if (!context_.model) return stampAt(position.point());
    pin(position, settings, true, [&] {
        // For the mirrored half `side` is -1, which turns the grid over as well.
        context_.transform = context_.transform * Transform::scaling(context_.stance.side, 1);
        stampAt({-cells.width() / 2.0, -cells.height() / 2.0});
    });
}

// Makes one cell for each character. Digits run through the tones of the first ramp and go on into
// the next: the digit equal to toneCount is tone 0 of the second.
Cells Interpreter::readPixels(const Statement& statement, std::size_t rampsAt, const Bindings& letters) {
    const Value ramps = environment_.evaluate(statement.argument(rampsAt));
    const auto wordFor = [&](char mark) {
        const int digit = mark - '0';
        if (digit >= 0 && digit <= 9) return ramps[digit / toneCount].text() + std::to_string(digit % toneCount);
        // The statement's own letters come before the usual ones, so a grid can give 'k' another
        // colour. Digits are handled earlier and cannot be given one this way.
        if (const Value* own = letters.find({&mark, 1})) return own->text();
        if (!usualLetters.contains(mark))
            throw std::runtime_error(std::string("no colour is given for '") + mark + "'");
        return usualLetters.at(mark);
    };
    const std::vector<std::string> rows = rowsOf(statement, rampsAt + 1);
    std::size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());

    Cells cells(static_cast<int>(width), static_cast<int>(rows.size()));
    // Each mark is looked up once and then reused. The dot is entered beforehand as an empty cell,
    // so it never needs a colour.
    std::map<char, Cell> known{{'.', {}}};
    cells.box().forEach([&](int x, int y) {
        // Rows shorter than the widest are filled up with dots on the right.
        const char mark = x < std::ssize(rows[y]) ? rows[y][x] : '.';
        if (!known.contains(mark)) {
            const Colour colour = colourOf(wordFor(mark), statement.at);
            known[mark] = Cell::of(*colour.ramp, colour.tone.value_or(BaseTone));
            known[mark].outlined = !statement.hasFlag('!');
        }
        cells.at(x, y) = known[mark];
    });
    return cells;
}

void Interpreter::placePicture(const Statement& statement, const Bindings& settings) {
    settings.allowOnly({"tile"});
    const std::string name = environment_.interpolate(statement.argument(0));
    const Picture* picture = lookUp(library_.pictures, name, statement.at);
    if (!picture) throw std::runtime_error("there is no picture '" + name + "'");
    if (statement.arguments.size() > 1) throw std::runtime_error("a picture is placed with @x,y");

    const int number = static_cast<int>(cycle(settings.integer("tile", 0), picture->tileCount()));
    const auto drawAnew = [&] { return drawPlaced(*picture, number); };
    // The recolours are part of the key because they change the cells. The transform is not, since
    // it is applied to the stamp afterwards.
    auto [tile, files] = placed_ ? placed_->get({picture, number, context_.recolours}, drawAnew) : drawAnew();
    // A tile that is shared still brings the files it was drawn from, so this tile's list stays
    // complete.
    files_.merge(files);
    // The picture brings its own outline.
    auto& cells = tile.cells;
    cells.box().forEach([&](int x, int y) { cells.at(x, y).outlined = false; });
    context_.drawing->emplace_back(Stamp{std::move(cells), context_.transform, hostOf(statement)});
    // Labels are not in the cells. They move to this tile's list, and only their anchor follows
    // the transform, not their size.
    for (Label& label : tile.labels) {
        label.anchor = context_.transform(label.anchor);
        labels_.push_back(std::move(label));
    }
}

// The inner run inherits the recolours and the nesting depth, but starts with its own transform
// and light.
PlacedTiles::Drawn Interpreter::drawPlaced(const Picture& picture, int tile) const {
    std::set<std::string> files;
    // What it places in turn is not shared, or pictures that place each other would wait for ever.
    Interpreter inner(library_, picture, files, nullptr);
    inner.context_.recolours = context_.recolours;
    inner.context_.depth = context_.depth;
    // Braces evaluate from left to right, so drawing has filled `files` before it is handed over.
    return {inner.draw(tile), std::move(files)};
}

void Interpreter::addLabel(const Statement& statement, const Bindings& settings) {
    settings.allowOnly({"align", "bold", "edge", "edgeColour", "fill", "fit", "font", "shadow", "spacing"});
    const Value terms = environment_.evaluate(statement.arguments);
    // The arguments are the text, x, y and size. A colour without a digit takes the base tone in
    // the fill but the line tone in the edge.
    Label label{.wording = wordingOf(terms[0].text(), settings),
                .anchor = context_.transform({terms[1].number(), terms[2].number()}),
                .fill = coloursOf(settings.get("fill", std::string("white3")), statement.at),
                .edgeColour = coloursOf(settings.get("edgeColour", std::string("ink")), statement.at, LineTone).front(),
                .edge = std::min(settings.number("edge", 2), 32.0),
                .shadow = std::min(settings.integer("shadow", 0), 32),
                .maxWidth = settings.number("fit", 0) * picture_.scale};
    label.wording.size = terms[3].number();
    labels_.push_back(std::move(label));
}

// Leaves the size unset; both callers fill it in from their own arguments.
Wording Interpreter::wordingOf(const std::string& text, const Bindings& settings) {
    static const std::map<std::string, double> alignments{{"left", 0}, {"centre", 0.5}, {"right", 1}};
    const auto alignment = alignments.find(settings.text("align", "centre"));
    if (alignment == alignments.end()) throw std::runtime_error("text is aligned left, centre or right");
    return {.text = text,
            .font = library_.fontFile(settings.text("font", "rounded")),
            .align = alignment->second,
            .spacing = settings.number("spacing", 0),
            .bold = std::clamp(settings.number("bold", 0), 0.0, 32.0)};
}

// Goes through lookUp, so a ramp that is found also puts its file on the tile's list.
const Ramp* Interpreter::findRamp(const std::string& name, const Location& at) {
    const NamedRamp* ramp = lookUp(library_.ramps, name, at);
    return ramp ? &ramp->tones : nullptr;
}

Interpreter::Colour Interpreter::writtenColour(const std::string& word, const Location& at) {
    // The whole word is tried first, so a ramp that is itself named red2 wins over tone 2 of red.
    if (const Ramp* ramp = findRamp(word, at)) return {ramp};
    if (word.size() > 1 && isToneDigit(word.back())) {
        const std::string stem = word.substr(0, word.size() - 1);
        // The stem may be a variable that holds a ramp's name; otherwise it is the name itself.
        std::string name = environment_.variables.text(stem, stem);
        // The variable may hold a tone too. If coat is blue3 and no ramp has that name, coat2
        // becomes tone 2 of blue: the digit in the word wins.
        if (!name.empty() && !findRamp(name, at) && isToneDigit(name.back())) name.pop_back();
        if (const Ramp* ramp = findRamp(name, at)) return {ramp, word.back() - '0'};
    }
    throw std::runtime_error("'" + word + "' is not a ramp");
}

Interpreter::Colour Interpreter::colourOf(const std::string& word, const Location& at) {
    Colour colour = writtenColour(word, at);
    // Replaced once, not repeatedly, so two ramps can be swapped with each other. The key is the
    // ramp itself and not its name, which keeps namesakes from different files apart.
    if (context_.recolours.contains(colour.ramp)) colour.ramp = context_.recolours.at(colour.ramp);
    return colour;
}

std::vector<Rgba> Interpreter::coloursOf(const Value& words, const Location& at, Tone usualTone) {
    std::vector<Rgba> colours;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Colour colour = colourOf(words[i].text(), at);
        // `usualTone` counts only for words without a digit of their own.
        colours.push_back((*colour.ramp)[colour.tone.value_or(usualTone)]);
    }
    return colours;
}

Outline Interpreter::outlineOf(const Value& word, const Location& at) {
    if (!word.isTrue()) return {};
    // Tested before any ramp lookup, so "self" means the stroke's own ramp even if a ramp has that
    // name.
    if (word.text() == "self") return {Outline::Kind::OwnRamp};
    return {Outline::Kind::Colour, coloursOf(word, at, LineTone).front()};
}

}  // namespace bake

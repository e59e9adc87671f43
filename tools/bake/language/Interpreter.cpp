/*
 * Runs the statements of a picture and records what they draw, before a Canvas paints it as one
 * tile. perform runs a statement, twice if it is mirrored; performOnce sorts its settings and
 * picks a keyword, a part or a painted shape. The work happens inside within, which applies
 * placement, recolours and layers, while preserving puts context and variables back afterwards.
 * Drawings collect in context_.drawing, which capture redirects for a layer or a pin. Inside a
 * model, placement changes the stance instead of the transform.
 */
#include "tools/bake/language/Interpreter.h"

#include "engine/text/Utf8.h"
#include "tools/bake/paint/Canvas.h"

namespace bake {
namespace {

// Settings that are handled alike for every kind of statement. sort looks here first, so a setting
// of such a name never recolours a ramp.
const std::set<std::string> placementSettings{"about", "alpha",   "at",  "flip", "flipy", "haze",
                                              "layer", "outline", "rot", "seed", "sun",   "zoom"};

constexpr int deepestNesting = 200;

/// Points inside a mask, no two closer than `gap`, from the top down so that nearer things are drawn later.
Path scatterOver(const Mask& mask, int count, double gap, Random& random) {
    Path free, chosen;
    mask.forEachSet([&](int x, int y) { free.push_back({static_cast<double>(x), static_cast<double>(y)}); });
    constexpr int triesForEach = 30;
    // Thirty draws for each wanted point bound the loop, so a wide gap in a small mask yields
    // fewer points than count instead of running on.
    for (int tries = count * triesForEach; tries > 0 && std::ssize(chosen) < count && !free.empty(); --tries) {
        const Point point = free[random.below(free.size())];
        const auto crowds = [&](Point other) { return (other - point).length() < gap; };
        if (gap <= 0 || std::none_of(chosen.begin(), chosen.end(), crowds)) chosen.push_back(point);
    }
    std::stable_sort(chosen.begin(), chosen.end(), [](Point a, Point b) { return a.y < b.y; });
    return chosen;
}

}  // namespace

Interpreter::Interpreter(const Library& library, const Picture& picture, std::set<std::string>& files,
                         PlacedTiles* placed)
    : library_(library), picture_(picture), files_(files), placed_(placed) {
    files_.insert(picture.at.file);
}

Tile Interpreter::draw(int tile) {
    Bindings& variables = environment_.variables = picture_.constants;
    variables.bind("W", picture_.pixels.x);
    variables.bind("H", picture_.pixels.y);
    variables.bind("side", 1);
    variables.bind("tile", tile);
    variables.bind("col", tile % picture_.columns);
    variables.bind("row", tile / picture_.columns);
    if (!picture_.characters.empty()) variables.bind("char", engine::encodeUtf8(picture_.characters.substr(tile, 1)));

    return blaming(picture_.at, [&] {
        Settings settings = sort(picture_.settings, picture_.at);
        settings.own.allowOnly({"bleed", "chars", "scale", "sheets", "spacing", "wrap"});
        const Outline outline =
            outlineOf(settings.placement.get("outline", std::string(picture_.bleeds() ? none : "ink")), picture_.at);
        // The picture's outline goes round the finished canvas below. Left in the placement, it
        // would also make within wrap the whole body in an outlined layer.
        settings.placement.bind("outline", std::string(none));

        Canvas canvas(picture_.pixels.x, picture_.pixels.y, picture_.settings.isOn("wrap"));
        canvas.draw(capture([&] { within(settings, picture_.at, [this] { runScoped(picture_.source->body); }); }));
        canvas.drawOutline(outline);
        return Tile{canvas.cells(), labels_, canvas.reach()};
    });
}

// A setting named like a ramp may mean a recolouring, so a parameter must not share its name with
// a ramp of the same file or of one ending in palette.art. Ramps of other files do not count.
void Interpreter::checkVariable(const std::string& name, const Location& at) {
    const NamedRamp* ramp = library_.ramps.all().contains(name) ? lookUp(library_.ramps, name, at) : nullptr;
    if (ramp && (ramp->at.file == at.file || ramp->at.file.ends_with("palette.art"))) {
        throw std::runtime_error("'" + name + "' is a ramp, and so cannot be a variable");
    }
}

bool Interpreter::perform(const Statement& statement) {
    const bool performed = performOnce(statement);
    // A flat part and its mirror image are shaded as one, so `paint` sees to those itself.
    const bool flatPart = !context_.model && paints(statement);
    if (!statement.hasFlag('|') || flatPart) return performed;
    preserving([&] {
        // Multiplying lets mirrors nest: a mirrored statement in a mirrored group runs with side
        // 1, -1, -1 and 1. In a model the side is all that changes; elsewhere transform and light
        // turn with it.
        context_.stance.side *= -1;
        if (!context_.model) {
            context_.transform = context_.transform * mirrorAboutAxis();
            context_.light *= -1;
        }
        environment_.variables.bind("side", context_.stance.side);
        performOnce(statement);
    });
    return performed;
}

Interpreter::Keyword Interpreter::keywordOf(const Statement& statement) {
    static const std::map<std::string, Keyword> keywords{
        {"clip", &Interpreter::runClip},       {"content", &Interpreter::runContent},
        {"group", &Interpreter::runGroup},     {"label", &Interpreter::addLabel},
        {"model", &Interpreter::runModel},     {"pin", &Interpreter::runPin},
        {"place", &Interpreter::placePicture}, {"px", &Interpreter::stampPixels},
        {"repeat", &Interpreter::runRepeat},   {"scatter", &Interpreter::runScatter},
    };
    return keywords.contains(statement.head) ? keywords.at(statement.head) : nullptr;
}

bool Interpreter::paints(const Statement& statement) const {
    const bool onlyPart =
        library_.parts.all().contains(statement.head) && !library_.ramps.all().contains(statement.head);
    return !keywordOf(statement) && !onlyPart && !statement.arguments.empty() && isShapeLetter(statement.arguments[0]);
}

bool Interpreter::performOnce(const Statement& statement) {
    Settings settings = sort(environment_.evaluate(statement.settings), statement.at);
    if (const Keyword keyword = keywordOf(statement)) {
        within(settings, statement.at, [&] { (this->*keyword)(statement, settings.own); });
        return true;
    }
    const Value head = environment_.evaluate(statement.head);
    // A false head skips the statement. The result tells whether anything was performed: a part
    // missing under the ? flag also gives false, and without the flag is an error.
    if (!head.isTrue()) return false;
    if (!paints(statement)) {
        const Part* part = lookUp(library_.parts, head.text(), statement.at);
        if (!part && !statement.hasFlag('?')) throw std::runtime_error("there is no part '" + head.text() + "'");
        if (part) within(settings, statement.at, [&] { call(*part, statement, settings.own); });
        return part != nullptr;
    }
    // One part can be made translucent without a layer.
    settings.own.bind("alpha", settings.placement.get("alpha", 1.0));
    // With alpha moved to the shape's own settings, 1 here keeps within from opening a layer for
    // it.
    settings.placement.bind("alpha", 1.0);
    within(settings, statement.at, [&] { paint(statement, head, settings.own); });
    return true;
}

Interpreter::Settings Interpreter::sort(const Bindings& settings, const Location& at) {
    Settings sorted;
    for (const auto& [name, value] : settings) {
        if (placementSettings.contains(name)) {
            sorted.placement.bind(name, value);
            continue;
        }
        // A single word given to a ramp's name recolours it; a number or a list under the same
        // name stays an ordinary setting. With a ramp leaf, leaf=gold recolours and leaf=3 does
        // not.
        const bool recolours = value.size() == 1 && !value.isNumber() && value.isTrue() && findRamp(name, at);
        (recolours ? sorted.recolours : sorted.own).bind(name, value);
    }
    return sorted;
}

void Interpreter::preserving(const Action& action) {
    if (context_.depth > deepestNesting) throw std::runtime_error("a part or a picture draws itself without end");
    // Context holds the drawing, model and content pointers along with the transform, so restoring
    // it ends every change an action made there. Variables bound meanwhile are cut off by count.
    // The random sequence is not put back and runs on.
    const Context outer = context_;
    const std::size_t variables = environment_.variables.size();
    ++context_.depth;
    action();
    environment_.variables.truncate(variables);
    context_ = outer;
}

void Interpreter::within(const Settings& settings, const Location& at, const Action& action) {
    const Bindings& placement = settings.placement;
    const Value* seed = placement.find("seed");
    const Random outerRandom = environment_.random;
    // A seed gives the action a sequence of its own, and the outer one goes on afterwards from
    // where it was. Changes inside a seeded statement thus leave the random choices after it as
    // they were.
    if (seed) environment_.random = Random(seed->integer());
    preserving([&] {
        applyPlacement(placement);
        applyRecolours(settings.recolours, at);
        Layer layer{.outline = outlineOf(placement.get("outline", std::string(none)), at),
                    .opacity = placement.number("alpha", 1)};
        if (const Value* haze = placement.find("haze")) {
            layer.hazeColour = coloursOf((*haze)[0], at).front();
            layer.haze = std::clamp((*haze)[1].number(), 0.0, 1.0);
        }
        // Without any of these the action draws straight into the current drawing. Inside a model
        // a layer throws, so a haze above 0 or an outline is an error there.
        const bool apart =
            placement.isOn("layer") || layer.opacity < 1 || layer.haze > 0 || layer.outline.kind != Outline::Kind::None;
        apart ? drawLayer(std::move(layer), action) : action();
    });
    if (seed) environment_.random = outerRandom;
}

void Interpreter::applyPlacement(const Bindings& placement) {
    if (placement.size() == 0) return;
    context_.light = placement.integer("sun", context_.light);
    const Value* at = placement.find("at");
    const Value zoom = placement.get("zoom", 1.0);
    if (context_.model) {
        if (at) context_.stance.origin = context_.stance.place(at->numbers());
        context_.stance.zoom *= zoom.number();
        return;
    }
    const Point centre{picture_.pixels.x / 2.0, picture_.pixels.y / 2.0};
    const Point pivot = placement.get("about", at ? Point{} : centre).point();
    const Transform scaling = Transform::scaling(zoom[0].number() * (placement.isOn("flip") ? -1 : 1),
                                                 zoom.cycled(1).number() * (placement.isOn("flipy") ? -1 : 1));
    // The factors apply from right to left: pivot to the origin, scale, rotate, then move to `at`
    // or back. In a picture 32 wide, zoom 2 about the centre takes x 20 to 4, 8 and 24. With `at`,
    // the pivot is the origin unless `about` says otherwise, so the local origin lands on `at`.
    context_.transform = context_.transform * Transform::translation(at ? at->point() : pivot) *
                         Transform::rotation(placement.number("rot", 0)) * scaling * Transform::translation(pivot * -1);
}

void Interpreter::applyRecolours(const Bindings& recolours, const Location& at) {
    auto composed = context_.recolours;
    // Colours are looked up while context_.recolours still holds the outer set, so entries of one
    // statement do not affect each other.
    for (const auto& [name, value] : recolours) composed[findRamp(name, at)] = colourOf(value.text(), at).ramp;
    context_.recolours = std::move(composed);
}

Drawing Interpreter::capture(const Action& action) {
    Drawing drawing;
    preserving([&] {
        context_.drawing = &drawing;
        action();
    });
    return drawing;
}

void Interpreter::drawLayer(Layer layer, const Action& action) {
    if (context_.model) throw std::runtime_error("a model has no layers; put the layer around it, or in a pin");
    layer.drawing = capture(action);
    context_.drawing->push_back(std::move(layer));
}

void Interpreter::runAt(Point point, const Bindings& variables, const Block& block) {
    preserving([&] {
        context_.transform = context_.transform * Transform::translation(point);
        runWith(variables, block);
    });
}

Transform Interpreter::mirrorAboutAxis() const {
    return Transform::mirror(environment_.variables.number("axis", picture_.pixels.x / 2.0));
}

void Interpreter::call(const Part& part, const Statement& statement, const Bindings& settings) {
    const Statement& definition = *part.source;
    std::vector<std::string> parameters(definition.arguments.begin() + 1, definition.arguments.end());
    // Settings follow the positional parameters, so extra arguments fill them in turn: a part with
    // parameters a and b and a setting c takes up to three arguments.
    for (const Setting& setting : definition.settings) parameters.push_back(setting.name);
    if (statement.arguments.size() > parameters.size()) {
        throw std::runtime_error("too many arguments for the part at " + part.at.text());
    }
    Bindings given = settings;
    for (std::size_t i = 0; i < statement.arguments.size(); ++i) {
        // Evaluated before anything of the part is bound, so arguments mean what they mean to the
        // caller.
        given.bind(parameters[i], environment_.evaluate(statement.arguments[i]));
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        blaming(part.at, [&] { checkVariable(parameters[i], part.at); });
        if (i + 1 < definition.arguments.size() && !given.find(parameters[i])) {
            throw std::runtime_error("the part at " + part.at.text() + " needs '" + parameters[i] + "'");
        }
    }

    environment_.variables.bindAll(part.constants);
    environment_.variables.bindAll(given);
    // Defaults come last and one at a time, so each can use the arguments and the defaults before
    // it.
    for (const Setting& setting : definition.settings) {
        if (given.find(setting.name)) continue;
        environment_.variables.bind(setting.name,
                                    blaming(part.at, [&] { return environment_.evaluate(setting.text); }));
    }
    // Chains the caller's block to the content of the call around it. The link lives until call
    // returns, and within then restores the former pointer.
    const Content content{&statement.body, context_.content};
    context_.content = &content;
    runScoped(definition.body);
}

void Interpreter::runGroup(const Statement& statement, const Bindings& settings) {
    runWith(settings, statement.body);
}

void Interpreter::runContent(const Statement&, const Bindings& settings) {
    const Content* content = context_.content;
    if (!content) throw std::runtime_error("only a part has content");
    // While the block runs, content means that of the part around the caller. Otherwise a block
    // with a content statement of its own would run itself again and again.
    context_.content = content->outer;
    runWith(settings, *content->block);
}

void Interpreter::runRepeat(const Statement& statement, const Bindings& settings) {
    settings.allowOnly({});
    const Value terms = environment_.evaluate(statement.arguments);
    const Point step = terms.size() > 1 ? Point{terms[1].number(), terms[2].number()} : Point{};
    // With the terms 3, 4 and 0 the copies stand at x 0, 4 and 8, and i runs from 0 to 2. Without
    // a step they all share one place.
    for (int i = 0; i < checkedCount(terms[0].number()); ++i) {
        Bindings counter;
        counter.bind("i", i);
        runAt(step * i, counter, statement.body);
    }
}

void Interpreter::runScatter(const Statement& statement, const Bindings& settings) {
    settings.allowOnly({"gap"});
    constexpr int farthest = 2048;
    const int count = checkedCount(environment_.evaluate(statement.argument(0)).number());
    // The region is cut far beyond the canvas, since the transform may bring points from outside
    // into the picture.
    const Mask area =
        cut(cover({readRegion(std::span(statement.arguments).subspan(1), settings)}, Box{}.grown(farthest)));
    int index = 0;
    // All points are chosen before the first block runs, so random draws in the block do not move
    // them. i counts in sorted order, from the top down.
    for (Point point : scatterOver(area, count, settings.number("gap", 0), environment_.random)) {
        Bindings variables;
        variables.bind("i", index++);
        variables.bind("spot", point);
        runAt(point, variables, statement.body);
    }
}

void Interpreter::runClip(const Statement& statement, const Bindings& settings) {
    settings.allowOnly({"on"});
    Layer layer{.hostName = settings.text("on"), .clip = onCanvas(readRegion(statement.arguments, settings))};
    // An empty region or a named host ties the clip to an earlier part. The & flag is looked at
    // last and so wins over both.
    if (layer.clip.empty() || !layer.hostName.empty()) layer.host = Host::EarlierPart;
    if (statement.hasFlag('&')) layer.host = Host::AllDrawn;
    drawLayer(std::move(layer), [&] { runScoped(statement.body); });
}

void Interpreter::runModel(const Statement& statement, const Bindings& settings) {
    settings.allowOnly({"tilt"});
    Model model(environment_.evaluate(statement.argument(0)).number(), settings.number("tilt", 0.25));
    context_.model = &model;
    // A model starts with a fresh stance and side 1 even inside a mirrored group, where the
    // transform already does the mirroring.
    context_.stance = {};
    environment_.variables.bind("side", 1);
    runScoped(statement.body);
    model.drawInto(*context_.drawing);
}

void Interpreter::runPin(const Statement& statement, const Bindings& settings) {
    settings.allowOnly({"depth"});
    pin(environment_.evaluate(statement.arguments), settings, statement.hasFlag('^'),
        [&] { runScoped(statement.body); });
}

void Interpreter::pin(const Value& point, const Bindings& settings, bool marking, const Action& action) {
    Model* model = context_.model;
    if (!model) throw std::runtime_error("only a model has pins");
    const Model::Projection place = model->project(point.numbers(), context_.stance);
    Drawing drawing = capture([&] {
        // With no model set, the action works on a flat transform moved to the projected point,
        // and layers are allowed in it. capture then restores the model's context, whose stance
        // still gives the side below.
        context_.model = nullptr;
        context_.transform = context_.transform * Transform::translation(place.point);
        action();
    });
    const double depth = place.depth + settings.number("depth", 0);
    (model->*(marking ? &Model::addMarking : &Model::addSolid))(std::move(drawing), depth, context_.stance.side);
}

}  // namespace bake

#pragma once

#include <functional>

#include "tools/bake/language/Library.h"
#include "tools/bake/language/Model.h"
#include "tools/bake/language/PlacedTiles.h"
#include "tools/bake/language/Runner.h"

namespace bake {

/// Runs the source of one tile. Its members are spread over Interpreter.cpp (structure) and Painting.cpp (marks).
class Interpreter : private Runner {
public:
    /// Adds each file that the tile takes a definition from to `files`. Without `placed`, a picture is drawn anew
    /// each time that it is placed.
    Interpreter(const Library& library, const Picture& picture, std::set<std::string>& files, PlacedTiles* placed);

    Tile draw(int tile);

private:
    using Action = std::function<void()>;
    using Keyword = void (Interpreter::*)(const Statement&, const Bindings& settings);

    /// The block given to the part being run, and to the parts around that one.
    struct Content {
        const Block* block;
        const Content* outer;
    };

    /// What a statement inherits from those around it.
    struct Context {
        Transform transform;
        int light = 1;
        Recolours recolours;
        Drawing* drawing = nullptr;
        Model* model = nullptr;
        Stance stance;
        const Content* content = nullptr;
        int depth = 0;
    };

    /// A statement's settings, sorted by what they are for.
    struct Settings {
        Bindings placement;
        Bindings recolours;
        Bindings own;
    };

    struct Colour {
        const Ramp* ramp = nullptr;
        std::optional<int> tone;
    };

    bool perform(const Statement& statement) override;
    void checkVariable(const std::string& name, const Location& at) override;
    static Keyword keywordOf(const Statement& statement);
    /// Tells a colour with its shapes from a part with its arguments.
    bool paints(const Statement& statement) const;
    bool performOnce(const Statement& statement);
    Settings sort(const Bindings& settings, const Location& at);
    void within(const Settings& settings, const Location& at, const Action& action);
    void preserving(const Action& action);
    void applyPlacement(const Bindings& placement);
    void applyRecolours(const Bindings& recolours, const Location& at);
    void drawLayer(Layer layer, const Action& action);
    Drawing capture(const Action& action);
    void runAt(Point point, const Bindings& variables, const Block& block);
    Transform mirrorAboutAxis() const;

    void call(const Part& part, const Statement& statement, const Bindings& settings);
    void runGroup(const Statement& statement, const Bindings& settings);
    void runContent(const Statement& statement, const Bindings& settings);
    void runRepeat(const Statement& statement, const Bindings& settings);
    void runScatter(const Statement& statement, const Bindings& settings);
    void runClip(const Statement& statement, const Bindings& settings);
    void runModel(const Statement& statement, const Bindings& settings);
    void runPin(const Statement& statement, const Bindings& settings);
    void pin(const Value& point, const Bindings& settings, bool marking, const Action& action);

    void paint(const Statement& statement, const Value& head, const Bindings& settings);
    void choosePaint(Stroke& stroke, const Statement& statement, const Value& head, const Bindings& settings);
    void stampPixels(const Statement& statement, const Bindings& settings);
    Cells readPixels(const Statement& statement, std::size_t rampsAt, const Bindings& letters);
    void placePicture(const Statement& statement, const Bindings& settings);
    PlacedTiles::Drawn drawPlaced(const Picture& picture, int tile) const;
    void addLabel(const Statement& statement, const Bindings& settings);
    Wording wordingOf(const std::string& text, const Bindings& settings);
    /// In a model, `depth` gets the depth of the first shape.
    Region readRegion(std::span<const std::string> words, const Bindings& settings, double* depth = nullptr);
    Shape readShape(std::span<const std::string> words, const Bindings& settings, double* depth);
    Region onCanvas(Region region, const Transform& first = {}) const;

    template <typename T>
    const T* lookUp(const Names<T>& names, const std::string& name, const Location& at) {
        const T* found = names.find(name, {at.file, picture_.at.file});
        if (found) files_.insert(found->at.file);
        return found;
    }
    const Ramp* findRamp(const std::string& name, const Location& at);
    /// The ramp before any recolouring.
    Colour writtenColour(const std::string& word, const Location& at);
    Colour colourOf(const std::string& word, const Location& at);
    std::vector<Rgba> coloursOf(const Value& words, const Location& at, Tone usualTone = BaseTone);
    Outline outlineOf(const Value& word, const Location& at);

    const Library& library_;
    const Picture& picture_;
    std::set<std::string>& files_;
    PlacedTiles* placed_;
    Context context_;
    std::vector<Label> labels_;
};

}  // namespace bake

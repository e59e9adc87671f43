/*
 * Turns property lists and scripts into checked `ParticleConfig` values. Both formats end up as a
 * key with words, which `applySetting` looks up in `settings` and hands to the `read` overload for
 * the field's type. Faults are thrown as `Malformed`, gain their key or line on the way up, and
 * end in `checkedOrLogged`. One fault costs the whole file: the caller gets an empty list, not the
 * emitters read so far.
 */
#include "engine/particles/ParticleFiles.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <stdexcept>
#include <variant>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/files/WordLines.h"

namespace engine {
namespace {

using Config = ParticleConfig;
using Words = std::span<const std::string_view>;

// Applies to every number in either format, and keeps the casts to whole numbers within range.
constexpr float largestNumber = 10000;
constexpr std::size_t mostEmitters = 64;

/// What is wrong with a file. It doesn't leave this module.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string inQuotes(std::string_view word) {
    return '"' + std::string(word) + '"';
}

// Ties a key to a member of the config. The member's type, held in the variant, decides how the
// words are read.
struct Setting {
    std::string_view key;
    std::variant<float Config::*, int Config::*, bool Config::*, Varied Config::*, Vec2 Config::*, Tint Config::*,
                 Blend Config::*, std::string Config::*>
        field;
};

// A new field can't be set from a file until it has a row here. A field of a new type also needs a
// place in the variant and a `read` overload.
constexpr auto settings = std::to_array<Setting>({
    {"capacity", &Config::capacity},
    {"texture", &Config::texture},
    {"blend", &Config::blend},
    {"duration", &Config::duration},
    {"rate", &Config::rate},
    {"life", &Config::life},
    {"startSize", &Config::startSize},
    {"endSize", &Config::endSize},
    {"gravity", &Config::gravity},
    {"speed", &Config::speed},
    {"angle", &Config::angle},
    {"startSpin", &Config::startSpin},
    {"endSpin", &Config::endSpin},
    {"startColor", &Config::startColor},
    {"endColor", &Config::endColor},
    {"delay", &Config::delay},
    {"burst", &Config::burst},
    {"fadeIn", &Config::fadeIn},
    {"fadeOut", &Config::fadeOut},
    {"ease", &Config::ease},
    {"offset", &Config::offset},
    {"spread", &Config::spread},
    {"drift", &Config::drift},
    {"drag", &Config::drag},
    {"radius", &Config::radius},
    {"endRadius", &Config::endRadius},
    {"orbit", &Config::orbit},
    {"flatten", &Config::flatten},
    {"spokes", &Config::spokes},
    {"stretch", &Config::stretch},
    {"squash", &Config::squash},
    {"align", &Config::align},
    {"colorVariance", &Config::colorVariance},
});

/// Reads a number for each target; all but the first `required` may be left out.
void readNumbers(Words words, std::size_t required, std::initializer_list<float*> targets) {
    // Targets without a word keep what they held. After "life 1 0.5", a second "life 2" leaves the
    // variance at 0.5.
    if (words.size() < required || words.size() > targets.size()) throw Malformed("wrong number of values");
    const auto* target = targets.begin();
    for (const std::string_view word : words) {
        const std::optional<float> number = parseNumber(word, largestNumber);
        if (!number) throw Malformed(inQuotes(word) + " is not a number within the limits");
        **target++ = *number;
    }
}

void read(Words words, float& value) {
    readNumbers(words, 1, {&value});
}

// Serves `int` and `bool` alike. The cast drops the fraction, so 2.9 becomes 2, while for a `bool`
// anything but 0 is true, even 0.5.
template <std::integral Whole>
void read(Words words, Whole& value) {
    float number = 0;
    read(words, number);
    value = static_cast<Whole>(number);
}

void read(Words words, Varied& value) {
    readNumbers(words, 1, {&value.value, &value.variance});
}

void read(Words words, Vec2& value) {
    readNumbers(words, 2, {&value.x, &value.y});
}

void read(Words words, Tint& value) {
    // Three words leave the alpha as it was, which is 1 unless it was set earlier.
    readNumbers(words, 3, {&value.r, &value.g, &value.b, &value.a});
}

void read(Words words, std::string& value) {
    // Words are split at blanks, so a name that contains one is refused here.
    if (words.size() != 1) throw Malformed("expected one name");
    value = words.front();
}

void read(Words words, Blend& value) {
    std::string name;
    read(words, name);
    if (name != "additive" && name != "normal") throw Malformed("unknown blending " + inQuotes(name));
    value = name == "additive" ? Blend::Additive : Blend::Normal;
}

void applySetting(Config& config, std::string_view key, Words values) {
    const auto* setting = std::ranges::find(settings, key, &Setting::key);
    if (setting == settings.end()) throw Malformed("unknown setting " + inQuotes(key));
    // The lambda is compiled once per member type, which picks the `read` overload. A key given
    // twice is simply read twice, and the later words win.
    std::visit([&](auto field) { read(values, config.*field); }, setting->field);
}

// Runs when an emitter is complete, so settings may come in any order. A rate of 0 passes if there
// is a burst, and the reverse.
void check(const Config& config) {
    if (config.texture.empty()) throw Malformed("an emitter has no texture");
    // The easing raises to this power: 0 would hold a particle at its start values, and a negative
    // power would grow without bound towards the end of life.
    if (config.rate < 0 || config.burst < 0 || config.delay < 0 || config.ease <= 0) {
        throw Malformed("rate, burst and delay can't be negative, and ease must be positive");
    }
    if (config.rate == 0 && config.burst == 0) throw Malformed("an emitter has neither a rate nor a burst");
}

/// Calls `visit` with the first word of each line and the rest, and adds the line's place to what it complains of.
template <class Visit>
void forEachLine(const std::string& file, Visit visit) {
    if (!files::require(file)) throw Malformed(file + " is not there");
    // The words of each line point into `text`, so it has to live until the loop is done.
    const std::string text = files::read(file).value_or("");
    for (const WordLine& line : splitWordLines(text)) {
        try {
            // `front` needs no check, because a `WordLine` has at least one word.
            visit(line.words.front(), Words(line.words).subspan(1));
        } catch (const Malformed& fault) {
            throw Malformed(file + ", line " + std::to_string(line.number) + ": " + fault.what());
        }
    }
}

/// Each material as the emitter that begins with it.
using Materials = std::map<std::string, Config, std::less<>>;

Materials readMaterials(const std::string& file) {
    Materials materials;
    forEachLine(file, [&](std::string_view name, Words words) {
        if (words.empty()) throw Malformed("a material has no texture");
        // A name listed twice uses the same entry: the later texture wins, but the earlier
        // blending stays if the later line gives none.
        Config& material = materials[std::string(name)];
        material.texture = words.front();
        if (words.size() > 1) read(words.subspan(1), material.blend);
    });
    return materials;
}

// Reads blocks that run from "emitter" and a material to "end", with settings between them. `open`
// tells which kind of line may come next, so an "emitter" inside a block is refused as an unknown
// setting.
std::vector<Config> readEmitters(const std::string& script, const Materials& materials) {
    std::vector<Config> emitters;
    bool open = false;
    forEachLine(script, [&](std::string_view key, Words values) {
        if (open) {
            open = key != "end";
            if (open) applySetting(emitters.back(), key, values);
            return;
        }
        if (key != "emitter" || values.size() != 1) throw Malformed("expected \"emitter\" and a material");
        const auto material = materials.find(values.front());
        if (material == materials.end()) throw Malformed("unknown material " + inQuotes(values.front()));
        if (emitters.size() == mostEmitters) throw Malformed("too many emitters");
        // The material is copied, so settings in this block don't reach another emitter that
        // begins with the same material.
        emitters.push_back(material->second);
        open = true;
    });
    // Catches a last block without its "end" as well as a script with no blocks at all.
    if (open || emitters.empty()) throw Malformed("it ends too soon");
    return emitters;
}

Config readProperties(const PropertyValue& root) {
    Config config;
    for (const auto& [key, value] : root.asDictionary()) {
        constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
        // A value without text is taken as a number and written out, so that both kinds go through
        // the same word readers.
        const std::string text =
            value.asString().empty() ? std::to_string(value.asFloat(notANumber)) : value.asString();
        const std::vector<WordLine> lines = splitWordLines(text);
        try {
            // Text of no line or of several is passed on as no words, which each reader refuses. A
            // value can therefore not be cut short unnoticed.
            applySetting(config, key, lines.size() == 1 ? Words(lines.front().words) : Words());
        } catch (const Malformed& fault) {
            throw Malformed(key + ": " + fault.what());
        }
    }
    return config;
}

// Takes the reading as a function so that its faults arise inside the `try`. Exceptions other than
// `Malformed` pass through.
template <class Read>
std::vector<Config> checkedOrLogged(const std::string& file, Read readConfigs) {
    try {
        std::vector<Config> emitters = readConfigs();
        std::ranges::for_each(emitters, check);
        return emitters;
    } catch (const Malformed& fault) {
        log("cannot read the particles %s: %s", file.c_str(), fault.what());
        return {};
    }
}

}  // namespace

std::vector<ParticleConfig> readParticlePropertyList(const std::string& file) {
    // One property list describes one emitter, so the result has one entry or none.
    const std::optional<PropertyValue> root = readPropertyList(file);
    if (!root) return {};
    return checkedOrLogged(file, [&] { return std::vector{readProperties(*root)}; });
}

std::vector<ParticleConfig> readParticleScript(const std::string& script, const std::string& materials) {
    // An absent script ends here, before the materials are opened. Absent materials are a fault
    // instead, and are logged under the script's name.
    if (!files::require(script)) return {};
    return checkedOrLogged(script, [&] { return readEmitters(script, readMaterials(materials)); });
}

}  // namespace engine

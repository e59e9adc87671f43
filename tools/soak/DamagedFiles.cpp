/*
 * Feeds damaged copies of the game's assets to the engine's own readers and counts how many still
 * gave something to show. For each kind of file, `readDamagedFiles` first proves that an undamaged
 * one works, then repeatedly picks a file, puts a damaged copy in front of it, uses it in a fresh
 * engine and removes the copy. Either outcome is only counted. The same seed makes the same
 * choices over the same assets.
 */
#include <algorithm>
#include <stdexcept>

#include "BuildSettings.h"
#include "Classes/toolkit/AudioManager.h"
#include "Classes/toolkit/JsonParser.h"
#include "Classes/toolkit/ResourceUtil.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "tests/support/EngineStage.h"
#include "tests/support/TempDirectory.h"
#include "tools/soak/Damage.h"
#include "tools/soak/Soak.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr char materials[] = "particle3D/materials/mp1.material";

/// The game comes with no JSON file, so this stands in for one. It is an audio list too.
constexpr char jsonFile[] = "json/sample.json";
// Holds what a parser treats specially: escapes with a surrogate pair, exponents, negative
// numbers, the largest unsigned 64-bit integer, and empty or nested lists and objects.
constexpr char jsonSample[] = R"({"name": "Zo\u00eb \ud83d\ude00\n", "level": 12, "rates": [0.5, -1.25e-3, 1e10],
    "BGM": {"town": ["music/menu.mp3", 1.5, 60], "title": "music/top.mp3"}, "SE": {"tap": "sound/btn"},
    "gear": [{"id": 18446744073709551615, "worn": true}, {"id": -41, "worn": false, "parts": [[], [null, {}]]}]})";

void playAndDraw(EngineStage& stage, float seconds) {
    constexpr int drawings = 4;
    for (int drawing = 0; drawing < drawings; ++drawing) {
        // The time is split evenly, so 2 seconds are drawn at every half second. With 0 seconds
        // the same moment is drawn four times.
        stage.play(seconds / drawings);
        engine::DrawList().addTree(*stage.scene, stage.director.view().designSize.height);
    }
}

// Each of these reads a file, shows what it got, and says whether that was anything.

bool useSheet(EngineStage& stage, const std::string& file) {
    // A page of a sheet, such as sheets/share-2.pvr.ccz, is read through the sheet's list.
    const std::string plist = file.substr(0, file.find_first_of(".-")) + ".plist";
    ResourceUtil resources;
    resources.loadSheets(plist);
    const engine::PropertyValue sheet = engine::readPropertyList(plist).value_or(engine::PropertyValue());
    for (const auto& entry : sheet["frames"].asDictionary()) {
        const std::string& name = entry.first;
        if (const engine::SpriteFrame* frame = stage.director.frames().find(name)) {
            stage.add<engine::Sprite>()->setSpriteFrame(*frame);
        }
        // Frames of an animation share the part before the first underscore: walk_01 and walk_02
        // both ask for walk. A name without an underscore is used whole.
        if (AnimatedSprite* strip = resources.getAnimatedSprite(name.substr(0, name.find('_')))) {
            stage.scene->addChild(strip);
            strip->animate(50);
        }
    }
    playAndDraw(stage, 0.2f);
    // The scene has children only if a frame or a strip was found.
    return !stage.scene->getChildren().empty();
}

bool usePicture(EngineStage& stage, const std::string& file) {
    engine::Texture* texture = stage.director.textures().load(file);
    stage.add<engine::Sprite>()->setSpriteFrame(engine::SpriteFrame::whole(texture));
    // This also runs when no texture was loaded, so drawing has to cope with that too.
    playAndDraw(stage, 0);
    return texture != nullptr;
}

bool useLabel(EngineStage& stage, engine::Label& label) {
    label.setShadow({.blur = 2});
    playAndDraw(stage, 0);
    return label.getContentSize().width > 0;
}

std::string manyCharacters() {
    // Accents, a symbol, kana and a line break, followed by the 95 printable ASCII characters, so
    // that many different glyphs are looked up.
    std::string text = "ëñ×ゆうしゃ\n";
    for (char letter = ' '; letter <= '~'; ++letter) text += letter;
    return text;
}

bool useTrueTypeFont(EngineStage& stage, const std::string& file) {
    return useLabel(stage, *stage.add<engine::Label>(manyCharacters(), file, 30.f));
}

bool useBitmapFont(EngineStage& stage, const std::string& file) {
    return useLabel(stage, *stage.add<engine::BitmapLabel>(manyCharacters(), file));
}

bool useParticles(EngineStage& stage, const engine::Ref<engine::ParticleSystem>& system) {
    stage.scene->addChild(system);
    system->start();
    playAndDraw(stage, 2);
    return system->hasEmitters();
}

bool useParticleFile(EngineStage& stage, const std::string& file) {
    return useParticles(stage, engine::ParticleSystem::fromPropertyList(file));
}

bool useParticleScript(EngineStage& stage, const std::string& file) {
    // Here the script may be damaged while the materials are real; `useMaterials` has it the other
    // way round. So a refusal can be put down to one file.
    return useParticles(stage, engine::ParticleSystem::fromScript(file, materials));
}

bool useMaterials(EngineStage& stage, const std::string& file) {
    return useParticles(stage, engine::ParticleSystem::fromScript("particle3D/scripts/higi.pu", file));
}

bool useJson(EngineStage&, const std::string& file) {
    AudioManager::getInstance()->readAudioListFile(file);
    // The manager is shared by the whole process, so it is dropped to keep one file's list from
    // reaching the next.
    AudioManager::deleteInstance();
    return !common::JsonParser::parseFromFile(file).IsNull();
}

struct Reader {
    const char* name;
    const char* folder;
    const char* extension;
    bool (*use)(EngineStage& stage, const std::string& file);
};

// `name` begins the key in the tally, as in pictures-used. An empty folder takes in PNG files from
// anywhere, those beside sheets and fonts included. The slash keeps particle/ from matching
// particle3D/.
constexpr Reader readers[] = {
    {"sheets", "sheets/", ".plist", useSheet},
    {"archives", "sheets/", ".pvr.ccz", useSheet},
    {"pictures", "", ".png", usePicture},
    {"truetype-fonts", "fonts/", ".ttf", useTrueTypeFont},
    {"bitmap-fonts", "fonts/", ".fnt", useBitmapFont},
    {"particle-files", "particle/", ".plist", useParticleFile},
    {"particle-scripts", "particle3D/", ".pu", useParticleScript},
    {"materials", "particle3D/", ".material", useMaterials},
    {"json", "json/", ".json", useJson},
};

/// The real assets, with room in front of them for a damaged copy of one.
class Assets {
public:
    Assets() {
        const fs::path real = engine::files::bundledAssets();
        samples_.write(jsonFile, jsonSample);
        // The order matters: a damaged copy has to be found before the real file of the same name.
        engine::files::setSearchPaths({damaged_.path(), samples_.path(), real, real / "particle3D/textures"});
        for (const auto& entry : fs::recursive_directory_iterator(real))
            names_.push_back(entry.path().lexically_relative(real));
        // A directory is listed in no particular order. Unsorted, the same seed could pick other
        // files on another machine.
        std::ranges::sort(names_);
    }

    std::vector<std::string> filesFor(const Reader& reader) const {
        std::vector<std::string> files = names_;
        std::erase_if(files, [&](const std::string& name) {
            return !name.starts_with(reader.folder) || !name.ends_with(reader.extension);
        });
        if (files.empty()) throw std::runtime_error(std::string("the assets have no ") + reader.name);
        return files;
    }

    void damage(const std::string& file, Chance& chance) {
        // This reads through the search paths too, so the last copy must be gone by now, or damage
        // would pile up on damage.
        std::string bytes = damaged(engine::files::read(file).value(), chance);
        if (file.ends_with(".png")) resealPng(bytes);
        // Logged before the file is used, so if a reader brings the process down, the log still
        // names the file.
        engine::log("damaged %s", damaged_.write(file, bytes).c_str());
    }

    void restore(const std::string& file) { fs::remove(damaged_.path() / file); }

private:
    TempDirectory damaged_;
    TempDirectory samples_;
    std::vector<std::string> names_{jsonFile};
};

/// Each file gets an engine of its own, whose caches know nothing yet.
bool isUsable(const Reader& reader, const std::string& file) {
    EngineStage stage;
    stage.director.textures().setArchiveKey(settings::textureKey);
    return reader.use(stage, file);
}

}  // namespace

Tally readDamagedFiles(std::uint32_t seed, int files) {
    Chance chance(seed);
    Assets assets;
    Tally tally;
    for (const Reader& reader : readers) {
        const std::vector<std::string> originals = assets.filesFor(reader);
        // If the real file were refused as well, the refusals counted below would say nothing
        // about damage.
        if (!isUsable(reader, originals.front())) throw std::runtime_error("cannot use the real " + originals.front());
        // Files are drawn with repetition, so `files` is the number of tries for each reader. With
        // 100, the nine readers add 900 to the tally.
        for (int count = 0; count < files; ++count) {
            const std::string& file = chance.among(originals);
            assets.damage(file, chance);
            ++tally[reader.name + std::string(isUsable(reader, file) ? "-used" : "-refused")];
            assets.restore(file);
        }
    }
    return tally;
}

}  // namespace soak

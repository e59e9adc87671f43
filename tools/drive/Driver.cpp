/*
 * Runs the game inside this process, with its surroundings replaced: silent audio, a calendar
 * clock driven by frames, a URL opener that only takes notes and, if wanted, seeded random
 * numbers. The constructor installs these, start launches the game, and from then on step advances
 * it one frame at a time. Touches, keys and typing take one frame, a wait as many as fit. The
 * replacements hold for the whole process, so one game can run at a time, and the destructor
 * removes them.
 */
#include "tools/drive/Driver.h"

#include <cmath>
#include <stdexcept>

#include "Classes/common/DeviceId.h"
#include "Classes/data/BaseData.h"
#include "Classes/data/VandrelDB.h"
#include "Classes/shell/GameApp.h"
#include "engine/Director.h"
#include "engine/audio/SilentAudio.h"
#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Url.h"
#include "engine/widgets/EditBox.h"

namespace {

/// A year: far beyond any use, and far within what the frame counter holds.
constexpr double longestWait = 365.0 * 24 * 60 * 60;

// Hands the path through so that the check can sit in an initializer. If it throws, the
// constructor's body does not run, and the running game keeps its clock and search paths.
const std::filesystem::path& whileNoGameRuns(const std::filesystem::path& save) {
    if (engine::Director::exists()) throw std::logic_error("a game is running in this process already");
    return save;
}

}  // namespace

Driver::Driver(const Options& options)
    : saveDirectory_(whileNoGameRuns(options.save)),
      audio_(&engine::useSilentAudio()),
      makeRenderer_(options.renderer),
      application_(std::make_unique<GameApp>()) {
    engine::files::setSearchPaths({engine::files::bundledAssets()});
    engine::setUrlOpener([this](const std::string& url) {
        openedUrls_.push_back(url);
        return true;
    });
    if (options.seed) engine::seedRandom(*options.seed);
    // Read once, so real time has no further influence. After framesPerSecond frames the clock is
    // one second on.
    const std::int64_t epoch = options.clock.value_or(engine::calendarTime());
    engine::setCalendarClock([this, epoch] { return epoch + frames_ / framesPerSecond; });
}

Driver::~Driver() {
    // The director was launched with the application, so it goes first. The clock and the URL
    // opener hold `this` and must be gone before the object is.
    director_.reset();
    application_.reset();
    engine::setAudioBackend(nullptr);
    engine::setCalendarClock(nullptr);
    engine::setRandomSource(nullptr);
    engine::setUrlOpener(nullptr);
    engine::takeMissing();
}

std::vector<SqlRow> Driver::sql(const std::string& statement) {
    // Opens the save if the game has not done so, which lets a query run before start.
    if (!BaseData::shared()->dbHandle) {
        ensureUUID(VandrelDB::opensWith);
        VandrelDB().onCreate();
    }
    return BaseData::shared()->dbHandle->query(statement);
}

void Driver::start() {
    if (director_) throw std::runtime_error("the game has been started already");
    auto director = std::make_unique<engine::Director>(makeRenderer_);
    if (!director->launch(*application_)) throw std::runtime_error("the game could not start");
    // Kept only after a successful launch; until then game() goes on throwing and start may be
    // tried again.
    director_ = std::move(director);
}

engine::Director& Driver::game() {
    if (!director_) throw std::runtime_error("the game has not been started");
    return *director_;
}

void Driver::wait(double seconds) {
    // NaN needs its own test, as it passes both comparisons.
    if (std::isnan(seconds) || seconds < 0 || seconds > longestWait) throw std::runtime_error("cannot wait that long");
    // Rounded to the nearest frame, so less than half a frame runs none.
    for (auto frames = std::llround(seconds * framesPerSecond); frames > 0; --frames) step();
}

void Driver::step() {
    // Fetched before the counter moves, so a game that has not been started throws without the
    // clock advancing.
    engine::Director& director = game();
    ++frames_;
    director.step(1.f / framesPerSecond);
}

void Driver::tap(engine::Vec2 point) {
    drag(point, point);
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to) {
    // In the background the touch is dropped, but the frame still passes.
    if (!game().inBackground()) {
        engine::Input& input = game().input();
        input.touchDown(from);
        // A tap arrives here with equal points and makes no move.
        if (to != from) input.touchMove(to);
        input.touchUp(to);
    }
    step();
}

void Driver::type(const std::string& text) {
    engine::Director& director = game();
    // Tested before the background is, so a missing focus is an error there too.
    if (!engine::EditBox::focused()) throw std::runtime_error("no text box has the focus");
    if (!director.inBackground()) director.input().type(text);
    step();
}

void Driver::press(engine::Key key) {
    if (!game().inBackground()) {
        engine::Input& input = game().input();
        input.keyDown(key);
        input.keyUp(key);
    }
    step();
}

void Driver::background() {
    game().enterBackground();
}

void Driver::foreground() {
    game().enterForeground();
}

void Driver::shot(const std::filesystem::path& file) {
    if (!engine::files::writeAtomically(std::filesystem::absolute(file), engine::encodePng(game().screenshot()))) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Look Driver::look() {
    Look look = lookAtScreen(game());
    // The director does not supply the music; it comes from the silent audio installed by the
    // constructor.
    look.music = audio_->music();
    return look;
}

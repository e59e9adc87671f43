/*
 * Carries the scene through its frames: `step` runs posted tasks, the scheduler and the audio, and
 * `draw` records the scene and the overlay and draws them if the picture has changed. A scene
 * change or a release is only noted when it is asked for, and `settle` carries it out between
 * callbacks. So `settle` belongs after a callback, not within one.
 */
#include "engine/Director.h"

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/base/Memory.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

Director* current = nullptr;

}  // namespace

Director& director() {
    if (!current) throw std::logic_error("no director is running");
    return *current;
}

Director::Director(RendererFactory makeRenderer)
    : makeRenderer_(std::move(makeRenderer)), input_([this] { settle(); }), overlay_(make<Node>()) {
    // A constructor that throws runs no destructor, so the first director stays `current`.
    if (current) throw std::logic_error("a director is running already");
    current = this;
    overlay_->setPlane(Plane::Overlay);
}

Director::~Director() {
    // `current` stays set to the end, so that `director()` still works while nodes and caches go.
    // Tasks still waiting are dropped without being run.
    posted_.clear();
    dismiss(std::exchange(nextScene_, nullptr));
    dismiss(std::exchange(scene_, nullptr));
    dismiss(overlay_);
    overlay_->removeAllChildren();
    caches_.clear();
    scheduler_.clear();
    settle();
    current = nullptr;
}

bool Director::exists() {
    return current != nullptr;
}

bool Director::launch(Application& application) {
    application_ = &application;
    view_.surface = application.surfaceAttributes();
    const bool launched = application.didFinishLaunching();
    settle();
    return launched;
}

void Director::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    input_.cancelTouch();
    if (application_) application_->didEnterBackground();
    settle();
}

void Director::enterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    redraw();
    if (application_) application_->willEnterForeground();
    settle();
}

void Director::step(float seconds) {
    if (inBackground_) return;
    settle();
    runPostedTasks();
    scheduler_.step(seconds);
    updateAudio(seconds);
    settle();
}

bool Director::draw() {
    Renderer& target = renderer();
    drawList_.writeInto(target.lendVertexMemory());
    record();
    const PictureChange change =
        target.needsRedraw() ? PictureChange{} : lastFrame_.changeFrom(drawList_, view_.designSize);
    const bool drawing = change.extent != PictureChange::Extent::None;
    if (drawing) {
        lastFrame_.drawing(drawList_, change);
        target.draw(drawList_, change.parts);
    }
    drawList_.clear();
    return drawing;
}

Image Director::screenshot() {
    const Size size = view_.designSize;
    ColorLayer backing(black, 255, size);
    drawList_.addTree(backing, size.height);
    record();
    Image image = renderer().drawToImage(drawList_, static_cast<int>(size.width), static_cast<int>(size.height));
    drawList_.clear();
    return image;
}

void Director::record() {
    if (scene_) drawList_.addTree(*scene_, view_.designSize.height);
    drawList_.addTree(*overlay_, view_.designSize.height);
}

void Director::replaceScene(Ref<Scene> scene) {
    // The last request before the change wins, and a null one takes a waiting change back. The
    // caller may still be using the scene passed over, so it is kept for now.
    if (nextScene_) keepUntilFrameEnd(nextScene_);
    nextScene_ = std::move(scene);
    updateHalt();
}

void Director::pause() {
    paused_ = true;
    updateHalt();
}

void Director::resume() {
    paused_ = false;
    updateHalt();
}

void Director::stopFrameLoop() {
    stopped_ = true;
    updateHalt();
}

void Director::startFrameLoop() {
    stopped_ = false;
    updateHalt();
}

void Director::updateHalt() {
    // A waiting change halts the old scene too. Pause and stop have a flag each, so `resume` does
    // not undo `stopFrameLoop`.
    scheduler_.setSceneHalted(paused_ || stopped_ || nextScene_);
}

void Director::runOnMainThread(std::function<void()> task) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Director::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(postedMutex_);
        // The tasks run without the lock, so one of them may post another, which then waits for
        // the next step.
        tasks.swap(posted_);
    }
    for (auto& task : tasks) {
        // The task and what it captured are destroyed before `settle` runs.
        std::exchange(task, nullptr)();
        settle();
    }
}

Renderer& Director::renderer() {
    if (!renderer_ && makeRenderer_) renderer_ = makeRenderer_(view_);
    if (!renderer_) throw std::logic_error("this director has no renderer");
    return *renderer_;
}

void Director::settle() {
    const bool changing = nextScene_;
    if (changing) {
        // `scene_` is the new scene already while the old one is cleaned up.
        dismiss(std::exchange(scene_, std::exchange(nextScene_, nullptr)));
        updateHalt();
        scene_->setPlane(Plane::Scene);
    }
    scheduler_.sweep();
    while (!keptUntilFrameEnd_.empty()) {
        // Destroying an object may add another to the list, so each is taken out first and let go
        // only after the pop.
        const Ref<Counted> last = std::move(keptUntilFrameEnd_.back());
        keptUntilFrameEnd_.pop_back();
    }
    if (!changing) return;
    // This has to follow the releases above, as until then the old scene still holds its textures.
    textures_.removeUnused();
    // The old scene's pictures and nodes leave much of the heap free, which the allocator would otherwise keep.
    returnFreeMemory();
}

void Director::dismiss(Ref<Node> root) {
    if (!root) return;
    root->setPlane(Plane::None);
    root->cleanup();
    scheduler_.sweep();
}

}  // namespace engine

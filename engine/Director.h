#pragma once

#include <mutex>
#include <typeindex>

#include "engine/Application.h"
#include "engine/actions/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/render/Caches.h"
#include "engine/render/DrawList.h"
#include "engine/render/LastFrame.h"
#include "engine/scene/Scene.h"

namespace engine {

/// One running engine: the scene, its time, its input and its caches. There is one at a time, found by `director()`.
/// Whoever owns it calls `step` and `draw`: a window in real time, or a driver as fast as it likes.
class Director {
public:
    /// The renderer is made when something is first drawn; a game that is never drawn needs no factory.
    explicit Director(RendererFactory makeRenderer = {});
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static bool exists();

    // For the owner.

    /// Runs the application's launch handler. The application must outlive the director's last `step`.
    bool launch(Application& application);
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return inBackground_; }

    /// Advances everything by one frame. In the background no time passes.
    void step(float seconds);
    /// Draws the current frame, which the renderer's `present` then shows, unless it would show exactly what the
    /// window shows already. Says whether it drew.
    bool draw();
    /// Makes the next `draw` draw even a frame that is the same: the window has lost its picture.
    void redraw() { lastFrame_.forget(); }
    /// The current frame at the design resolution.
    Image screenshot();
    bool hasEnded() const { return ended_; }

    // For the application.

    View& view() { return view_; }
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// Null until the first scene runs.
    Scene* runningScene() const { return scene_; }
    /// The change comes after the callback that asked for it, and before any further action, touch or draw of the
    /// old scene, which is then destroyed. Outside any callback it comes with the next `step`.
    void replaceScene(Ref<Scene> scene);

    /// A tree in front of the scene that outlasts scene changes and goes on while the scene is paused or stopped.
    Node& overlay() { return *overlay_; }

    // The scene's time passes only while it is neither paused nor stopped.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopFrameLoop();
    void startFrameLoop();

    /// Asks the owner to close the application.
    void end() { ended_ = true; }

    /// Runs `task` at the start of the next frame. The one call that any thread may make.
    void runOnMainThread(std::function<void()> task);
    void keepUntilFrameEnd(Ref<Counted> object) { keptUntilFrameEnd_.push_back(std::move(object)); }

    Scheduler& scheduler() { return scheduler_; }
    Input& input() { return input_; }
    TextureCache& textures() { return textures_; }
    FrameCache& frames() { return frames_; }
    Renderer& renderer();
    /// Pixels of the window per point; 1 while there is none.
    float pixelScale() const { return renderer_ ? renderer_->pixelScale() : 1; }

    /// The one `Cache` of this director, made on first use and destroyed with it.
    template <class Cache>
    Cache& cache() {
        std::shared_ptr<void>& slot = caches_[typeid(Cache)];
        if (!slot) slot = std::make_shared<Cache>();
        return *static_cast<Cache*>(slot.get());
    }

private:
    void runPostedTasks();
    /// Carries out a scene change that was asked for, and frees what was only kept for the sake of a callback.
    void settle();
    void dismiss(Ref<Node> root);
    void updateHalt();
    void record();

    RendererFactory makeRenderer_;
    std::unique_ptr<Renderer> renderer_;
    View view_;
    float frameInterval_ = 1.f / 60;
    Application* application_ = nullptr;

    TextureCache textures_;
    FrameCache frames_{textures_};
    std::unordered_map<std::type_index, std::shared_ptr<void>> caches_;
    Scheduler scheduler_;
    Input input_;
    DrawList drawList_;
    LastFrame lastFrame_;

    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    Ref<Node> overlay_;
    std::vector<Ref<Counted>> keptUntilFrameEnd_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;

    bool paused_ = false;
    bool stopped_ = false;
    bool inBackground_ = false;
    bool ended_ = false;
};

Director& director();

}  // namespace engine

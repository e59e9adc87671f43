#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what the director runs, and the base of the game's scenes.
class Scene : public Node {
public:
    /// The second half of construction, in which virtual calls work.
    virtual bool init() { return true; }

    /// Constructs and initialises a scene; null when `init` fails.
    template <class Kind>
    static Ref<Kind> build() {
        Ref<Kind> scene = make<Kind>();
        return static_cast<Scene&>(*scene).init() ? scene : Ref<Kind>();
    }

    /// A fresh scene with `content` as its only child.
    static Ref<Scene> holding(Node* content) {
        Ref<Scene> scene = make<Scene>();
        scene->addChild(content);
        return scene;
    }
};

}  // namespace engine

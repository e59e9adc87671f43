#pragma once

#include <memory>

#include "engine/particles/Emitter.h"
#include "engine/scene/Node.h"

namespace engine {

/// The emitters of one effect, back to front.
using ParticleDesign = std::vector<EmitterDesign>;

/// An effect that plays about the node's position. The node's own colour, opacity and anchor have no bearing on it.
/// The system keeps its node's timers to itself; actions are free for others to use.
class ParticleSystem : public Node {
public:
    enum class PositionType {
        /// Particles stay behind on the screen when the system moves.
        Free,
        /// Particles follow the system.
        Relative
    };

    /// One emitter, free and already started.
    explicit ParticleSystem(const ParticleConfig& config);
    /// Not yet started.
    explicit ParticleSystem(std::shared_ptr<const ParticleDesign> design);

    // A file that can't be read is logged, and gives a system that shows nothing.

    /// One emitter, free and already started.
    static Ref<ParticleSystem> fromPropertyList(const std::string& file);
    /// The emitters of a ".pu" script, relative and waiting for `start`.
    static Ref<ParticleSystem> fromScript(const std::string& script, const std::string& materials);

    /// Plays the effect from its beginning, without the particles that it had.
    void start();
    /// Emits no more; the living particles finish.
    void stop() { emitting_ = false; }
    /// False for a system whose file could not be read.
    bool hasEmitters() const { return !emitters_.empty(); }
    std::size_t getParticleCount() const;

    void setPositionType(PositionType type) { positionType_ = type; }
    /// Overrides the blending of every emitter.
    void setBlend(Blend blend) { blend_ = blend; }

    void update(float seconds) override;
    void draw(DrawList& list, const Transform& transform) override;

protected:
    void onEnter() override;

private:
    /// A hidden system lets its time pass without particles.
    void emit();
    bool isIdle() const { return !emitting_ && getParticleCount() == 0; }

    std::shared_ptr<const ParticleDesign> design_;
    std::vector<Emitter> emitters_;
    double time_ = 0;
    bool emitting_ = false;
    PositionType positionType_ = PositionType::Free;
    std::optional<Blend> blend_;
};

}  // namespace engine

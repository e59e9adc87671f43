#pragma once

#include <optional>
#include <vector>

#include "engine/particles/ParticleConfig.h"

namespace engine {

/// An emitter's settings with their texture loaded.
struct EmitterDesign {
    explicit EmitterDesign(ParticleConfig settings);

    ParticleConfig config;
    Ref<Texture> texture;
};

/// The living particles of one design. A particle's place and look follow from its seed and its age, so they are
/// worked out only when it is drawn, and a frame that is not drawn just counts births and deaths.
class Emitter {
public:
    /// The design must outlive the emitter.
    explicit Emitter(const EmitterDesign& design) : design_(&design) {}

    /// Forgets the particles and goes back to time zero.
    void rewind(std::uint32_t seed);

    void removeDead(double time);
    /// Gives birth to the particles that are due by `time`, and marks them with `origin`.
    void emitUntil(double time, Vec2 origin);
    /// Passes over those particles instead.
    void skipUntil(double time) { emitted_ = dueBy(time); }
    bool isSpent(double time) const;

    std::size_t particleCount() const { return particles_.size(); }

    /// How the system wants its emitters drawn.
    struct Showing {
        double time;
        /// When set, each particle sets out from where this map takes its origin.
        std::optional<Transform> fromOrigin;
        std::optional<Blend> blend;
    };

    void draw(DrawList& list, const Transform& transform, const Showing& showing) const;

private:
    struct Particle {
        double birth;
        float life;
        std::uint32_t seed;
        std::uint32_t serial;
        Vec2 origin;
    };

    std::int64_t dueBy(double time) const;

    const EmitterDesign* design_;
    std::vector<Particle> particles_;
    std::int64_t emitted_ = 0;
    std::uint32_t seed_ = 0;
};

}  // namespace engine

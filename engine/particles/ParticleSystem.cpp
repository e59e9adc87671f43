/*
 * Plays the emitters of a shared design on one clock, `time_`. `start` rewinds them and asks for
 * updates; `update` buries the dead, emits, and stops the updates once nothing lives or is to
 * come. Designs are kept in the `ParticleLibrary`, so systems made from the same files share
 * settings and textures but have seeds of their own.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <map>

#include "engine/Director.h"
#include "engine/particles/ParticleFiles.h"

namespace engine {
namespace {

using SharedDesign = std::shared_ptr<const ParticleDesign>;

struct ParticleLibrary {
    /// By file and material file.
    std::map<std::pair<std::string, std::string>, SharedDesign> designs;
    /// Particles have chances of their own, so that an effect never changes the course of a game.
    std::uint32_t nextSeed = 1;
};

ParticleLibrary& library() {
    return director().cache<ParticleLibrary>();
}

SharedDesign designOf(const std::vector<ParticleConfig>& configs) {
    return std::make_shared<const ParticleDesign>(configs.begin(), configs.end());
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config) : ParticleSystem(designOf({config})) {
    start();
}

// Each emitter points at its element of `*design_`, so `design_` has to be initialised first and
// the design must not change afterwards.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleDesign> design)
    : design_(std::move(design)), emitters_(design_->begin(), design_->end()) {}

Ref<ParticleSystem> ParticleSystem::fromPropertyList(const std::string& file) {
    SharedDesign& design = library().designs[{file, ""}];
    // An empty design is what a failed read leaves, so the file is tried again at the next
    // request.
    if (!design || design->empty()) design = designOf(readParticlePropertyList(file));
    auto system = make<ParticleSystem>(design);
    system->start();
    return system;
}

Ref<ParticleSystem> ParticleSystem::fromScript(const std::string& script, const std::string& materials) {
    SharedDesign& design = library().designs[{script, materials}];
    if (!design || design->empty()) design = designOf(readParticleScript(script, materials));
    auto system = make<ParticleSystem>(design);
    system->setPositionType(PositionType::Relative);
    return system;
}

void ParticleSystem::start() {
    for (Emitter& emitter : emitters_) emitter.rewind(library().nextSeed++);
    time_ = 0;
    emitting_ = true;
    // Outside a running scene `onEnter` does this later, as `emitting_` already makes the system
    // count as busy.
    if (isRunning()) scheduleUpdate();
}

std::size_t ParticleSystem::getParticleCount() const {
    std::size_t count = 0;
    for (const Emitter& emitter : emitters_) count += emitter.particleCount();
    return count;
}

void ParticleSystem::onEnter() {
    if (!isIdle()) scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    time_ += seconds;
    // The dead go first to make room under `capacity` for this frame's births.
    for (Emitter& emitter : emitters_) emitter.removeDead(time_);
    if (emitting_) emit();
    if (isIdle()) unscheduleAll();
}

void ParticleSystem::emit() {
    if (isVisible()) {
        const Vec2 origin = worldTransform().origin;
        for (Emitter& emitter : emitters_) emitter.emitUntil(time_, origin);
    } else {
        for (Emitter& emitter : emitters_) emitter.skipUntil(time_);
    }
    // Judged after emitting, so that a burst is born before its emitter counts as spent. With no
    // emitters this is false at once, and the system falls idle.
    emitting_ = !std::ranges::all_of(emitters_, [this](const Emitter& emitter) { return emitter.isSpent(time_); });
}

void ParticleSystem::draw(DrawList& list, const Transform& transform) {
    if (getParticleCount() == 0) return;
    Emitter::Showing showing{time_, std::nullopt, blend_};
    if (positionType_ == PositionType::Free) showing.fromOrigin = worldTransform().inverse();
    for (const Emitter& emitter : emitters_) emitter.draw(list, transform, showing);
}

}  // namespace engine

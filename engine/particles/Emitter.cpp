/*
 * Counts the births and deaths of particles and works out their looks from a seed and an age.
 * `emitUntil` compares the total due at a time with `emitted_` and stores little more than birth,
 * life and seed for each newcomer. `draw` rebuilds a `Fate` from that seed and asks it for place
 * and colour, so nothing is moved from frame to frame. The scheme holds as long as a `Fate` makes
 * its draws in the same order each time.
 */
#include "engine/particles/Emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"

namespace engine {
namespace {

/// A well-mixed function of its argument (the finaliser of MurmurHash3).
std::uint32_t scramble(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x85EBCA6Bu;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35u;
    return bits ^ bits >> 16;
}

/// The chances of one particle: the same seed always gives the same run of them.
class Chances {
public:
    explicit Chances(std::uint32_t seed) : state_(seed) {}

    /// From -`variance` to `variance`.
    float within(float variance) {
        constexpr std::uint32_t goldenStep = 0x9E3779B9u;
        state_ += goldenStep;
        // The 32 bits scaled by 2^-31 run from 0 to 2, and less 1 from -1 to 1. A draw is used up
        // even when `variance` is 0, so giving a setting some variance doesn't shift the draws
        // after it.
        return variance * (static_cast<float>(scramble(state_)) * 0x1p-31f - 1);
    }
    float pick(Varied varied) { return varied.value + within(varied.variance); }

    /// An end value, which may ask to stay at `start`.
    float pickEnd(Varied end, float start) { return end.value == ParticleConfig::sameAsStart ? start : pick(end); }

private:
    std::uint32_t state_;
};

float mix(float from, float to, float progress) {
    return from + (to - from) * progress;
}

Vec2 heading(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

/// All that chance decided for one particle, from which its place and look at any age follow.
class Fate {
public:
    // The order of the draws below is part of the result: moving one changes every later value for
    // the same seed. The config is kept by reference and must outlive the `Fate`.
    Fate(const ParticleConfig& config, float life, std::uint32_t seed, std::uint32_t serial)
        : config_(config), life_(life) {
        Chances chances(seed);
        start_ = config.offset + Vec2{chances.within(config.spread.x), chances.within(config.spread.y)};
        angle_ = chances.pick(config.angle);
        if (config.spokes > 0) {
            const auto spokes = static_cast<std::uint32_t>(config.spokes);
            // With 4 spokes, serial 5 gets 360 * 1 / 4, a quarter turn on top of its own angle.
            angle_ += 360 * static_cast<float>(serial % spokes) / static_cast<float>(spokes);
        }
        speed_ = chances.pick(config.speed);
        orbit_ = chances.pick(config.orbit);
        startRadius_ = chances.pick(config.radius);
        endRadius_ = chances.pickEnd(config.endRadius, startRadius_);
        startSize_ = chances.pick(config.startSize);
        endSize_ = chances.pickEnd(config.endSize, startSize_);
        startSpin_ = chances.pick(config.startSpin);
        // The start's chance deviation carries over to the end. With a start of 10 drawn as 13 and
        // an end of 100 without variance, the end is 103, so the turn is still 90.
        endSpin_ = startSpin_ - config.startSpin.value + chances.pick(config.endSpin);
        const float variance = config.colorVariance;
        tintShift_ = {chances.within(variance), chances.within(variance), chances.within(variance)};
    }

    /// From a unit square about the origin to the particle's picture.
    Transform placeAt(float age) const {
        // A size drawn below zero would mirror the picture, so it stops at 0.
        const float size = std::max(0.f, mix(startSize_, endSize_, eased(age)));
        const Vec2 position = positionAt(age);
        const Vec2 along = heading(courseAt(age, position) - mix(startSpin_, endSpin_, age / life_));
        // The picture's two axes. `stretch` lengthens the first alone, while `squash` scales the
        // vertical part of both after the turn, as if the turned picture were tilted away.
        return {Vec2{along.x, along.y * config_.squash} * (size * config_.stretch),
                Vec2{-along.y, along.x * config_.squash} * size, position};
    }

    Rgba colorAt(float age) const {
        const float progress = age / life_;
        float fade = 1;
        // With a life of 2 and a `fadeIn` of 0.25, age 0.25 is progress 0.125 and gives half the
        // alpha. At birth a `fadeIn` of 0 fails the test and so is not divided by.
        if (progress < config_.fadeIn) fade *= progress / config_.fadeIn;
        if (1 - progress < config_.fadeOut) fade *= (1 - progress) / config_.fadeOut;

        const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255); };
        const Tint& from = config_.startColor;
        const Tint& to = config_.endColor;
        return {byte(mix(from.r, to.r, progress) + tintShift_.r), byte(mix(from.g, to.g, progress) + tintShift_.g),
                byte(mix(from.b, to.b, progress) + tintShift_.b), byte(mix(from.a, to.a, progress) * fade)};
    }

private:
    float eased(float age) const {
        const float progress = std::min(age / life_, 1.f);
        // An `ease` of 2 has covered 0.75 of the way at half the life. Progress is capped at 1
        // because `pow` of a negative base with a fractional exponent is not a number.
        return config_.ease == 1 ? progress : 1 - std::pow(1 - progress, config_.ease);
    }

    Vec2 positionAt(float age) const {
        // The integral of a speed that decays by e^(-drag * age). With a drag of 2 the distance
        // after one second is that of 0.43 seconds at full speed, and it approaches 0.5. `expm1`
        // keeps precision when the drag is tiny.
        const float coasted = config_.drag > 0 ? -std::expm1(-config_.drag * age) / config_.drag : age;
        const float distance = mix(startRadius_, endRadius_, eased(age)) + speed_ * coasted;
        const Vec2 outward = heading(angle_ + orbit_ * age) * distance;
        // `flatten` presses the circling path alone; drift and gravity are added afterwards at
        // full height.
        return start_ + Vec2{outward.x, outward.y * config_.flatten} + config_.drift * age +
               config_.gravity * (age * age / 2);
    }

    /// The direction of travel in degrees for a particle that is aligned with it, and otherwise 0.
    float courseAt(float age, Vec2 position) const {
        if (!config_.align) return 0;
        constexpr float glance = 1.f / 60;
        // The course is the step since a sixtieth of a second ago. This works at birth too,
        // because the path's formula can be followed to a slightly negative age.
        const Vec2 step = position - positionAt(age - glance);
        return std::atan2(step.y, step.x) / radians(1);
    }

    const ParticleConfig& config_;
    float life_;
    Vec2 start_;
    float angle_, speed_, orbit_;
    float startRadius_, endRadius_;
    float startSize_, endSize_;
    float startSpin_, endSpin_;
    Tint tintShift_;
};

}  // namespace

EmitterDesign::EmitterDesign(ParticleConfig settings) : config(std::move(settings)) {
    if (!config.texture.empty()) texture = director().textures().load(config.texture);
    if (texture) texture->setFilter(Filter::Linear);
}

void Emitter::rewind(std::uint32_t seed) {
    particles_.clear();
    emitted_ = 0;
    // Mixed first, because particle seeds come from `seed_ + serial`. With plain seeds 1 and 2,
    // the second particle of one run would equal the first of the next.
    seed_ = scramble(seed);
}

void Emitter::removeDead(double time) {
    std::erase_if(particles_, [time](const Particle& particle) { return time - particle.birth >= particle.life; });
}

std::int64_t Emitter::dueBy(double time) const {
    const ParticleConfig& config = design_->config;
    double elapsed = time - config.delay;
    if (elapsed < 0) return 0;
    if (config.duration >= 0) elapsed = std::min<double>(elapsed, config.duration);
    // A total since time zero rather than a share per frame, so rounding doesn't pile up. With
    // delay 1, burst 5 and rate 10, time 1.25 gives 5 + 2 = 7. The tolerance lets a birth count
    // that rounding put just short of its moment.
    return config.burst + static_cast<std::int64_t>((elapsed + timeTolerance) * config.rate);
}

void Emitter::emitUntil(double time, Vec2 origin) {
    const ParticleConfig& config = design_->config;
    const std::int64_t due = dueBy(time);
    for (; emitted_ < due && std::ssize(particles_) < config.capacity; ++emitted_) {
        // Zero or less for the burst, which is born at `delay`. After a burst of 5 at rate 10,
        // serial 5 is the first of the stream and is born 0.1 seconds later, so a long frame still
        // spaces its births evenly.
        const std::int64_t streamed = emitted_ + 1 - config.burst;
        const double birth = config.delay + (streamed > 0 ? static_cast<double>(streamed) / config.rate : 0);
        const auto serial = static_cast<std::uint32_t>(emitted_);
        const std::uint32_t seed = scramble(seed_ + serial);
        // Life has a run of chances of its own, from the inverted seed, so it is known without
        // building the whole `Fate`.
        const float life = Chances(~seed).pick(config.life);
        // A particle whose life already ended within a long frame is not stored. The birth is held
        // to `time`, as the tolerance can put it slightly ahead and the age would be negative.
        if (life > 0 && time - birth < life) particles_.push_back({std::min(birth, time), life, seed, serial, origin});
    }
    // Births that found no room under `capacity` are dropped here, not made up later.
    emitted_ = due;
}

bool Emitter::isSpent(double time) const {
    const ParticleConfig& config = design_->config;
    // Without a rate there is just the burst, which is due at `delay`. Ask after emitting for the
    // same time, or the burst may be lost.
    if (config.rate <= 0) return time >= config.delay;
    return config.duration >= 0 && time >= config.delay + config.duration;
}

void Emitter::draw(DrawList& list, const Transform& transform, const Showing& showing) const {
    if (!design_->texture) return;
    constexpr Rect unitSquare{-0.5f, -0.5f, 1, 1};
    constexpr Rect wholeTexture{0, 0, 1, 1};
    const Blend blend = showing.blend.value_or(design_->config.blend);
    for (const Particle& particle : particles_) {
        const Fate fate(design_->config, particle.life, particle.seed, particle.serial);
        const auto age = static_cast<float>(showing.time - particle.birth);
        Transform place = fate.placeAt(age);
        // The place is relative to the emitter, so the point of birth is added in the node's own
        // coordinates. Born at x 100 with an unturned, unscaled node now at 130, the particle is
        // shifted by -30.
        if (showing.fromOrigin) place.origin += showing.fromOrigin->apply(particle.origin);
        list.addQuad(design_->texture, blend, transform * place, unitSquare, wholeTexture, fate.colorAt(age));
    }
}

}  // namespace engine

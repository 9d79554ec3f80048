/*
 * Simulates the particles of one system and turns them into quads. Each advance creates those born
 * since the last one and drops the expired; a particle keeps only its starting values, and its
 * place, size and colour are computed from its age when it is added. Time spent unseen is
 * therefore caught up in one step. Advance has to come before addTo, which otherwise shows the
 * state of an earlier moment.
 */
#include "engine/render/passes/ParticleCloud.h"

#include <cmath>

#include "engine/render/passes/QuadBatch.h"
#include "engine/scene/GameObject.h"

namespace vexa {
namespace {

template <class T>
T keyAt(const std::vector<T>& keys, float progress) {
    // With three keys, a progress of 0.75 gives position 1.5, halfway between the last two. The
    // keys must not be empty, and progress must lie within 0 and 1.
    const float position = progress * float(keys.size() - 1);
    const auto before = std::size_t(position);
    return mix(keys[before], keys[std::min(before + 1, keys.size() - 1)], position - float(before));
}

/// Calls `visit(time)` for each `first + n * period` after `from` and up to `to`.
template <class Visitor>
void forEachBeat(double first, double period, double from, double to, Visitor visit) {
    // The start is left out and the end included, so spans that follow on each other neither
    // repeat nor lose a beat. With first 1, period 0.5 and a span from 1 to 2, the beats are 1.5
    // and 2.
    for (double n = std::max(0.0, std::floor((from - first) / period) + 1); first + n * period <= to; ++n)
        visit(float(first + n * period));
}

/// A picture stands for a ball, whose front is nearer than its middle. Drawn there, at the same size on screen, it is
/// not cut off by the ground or hidden in the body that it surrounds.
void bringForward(Vec3& center, float& radius, const View& view) {
    // At distance 10 a radius of 2 gives 0.8: the picture moves to distance 8 and shrinks to 1.6.
    // The share never falls below a half, and nearClip guards the division when the eye is at the
    // centre.
    const float share = std::max(0.5f, 1 - radius / std::max(glm::distance(center, view.eye), view.nearClip));
    center = mix(view.eye, center, share);
    radius *= share;
}

}  // namespace

ParticleCloud& ParticleCloud::of(ParticleSystem& system) {
    if (!system.cloud_) system.cloud_ = std::make_unique<ParticleCloud>(system);
    return *system.cloud_;
}

// Seeded without drawing from a shared generator, so that being looked at changes nothing else.
ParticleCloud::ParticleCloud(const ParticleSystem& system)
    : system_(system),
      random_(system.order() * 7919 + std::uint64_t(system.plays_)),
      lastPosition_(system.object().position()) {}

int ParticleCloud::size() const {
    std::size_t count = 0;
    for (const auto& particles : particles_) count += particles.size();
    return int(count);
}

void ParticleCloud::advance() {
    const std::vector<Emitter>& emitters = system_.effect->emitters;
    const float now = system_.time_;
    particles_.resize(emitters.size());
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        emit(emitters[i], particles_[i]);
        // Held particles outlive their life for as long as the system emits. After that, those
        // past it go at once.
        if (emitters[i].hold && now < system_.emitsUntil_) continue;
        std::erase_if(particles_[i], [&](const Particle& particle) { return now >= particle.birth + particle.life; });
    }
    // Only now may these move on, because emit and spawn measure from the previous draw.
    emittedTo_ = now;
    lastPosition_ = system_.object().position();
}

void ParticleCloud::emit(const Emitter& emitter, std::vector<Particle>& particles) {
    const ParticleEffect& effect = *system_.effect;
    // Births so long ago that even the longest life is over are skipped, unless the particles are
    // held.
    const float from = emitter.hold ? emittedTo_ : std::max(emittedTo_, system_.time_ - emitter.life.max);
    const float to = std::min(system_.time_, system_.emitsUntil_);
    const auto burst = [&](float birth) {
        // A burst is spread evenly round the ring: four particles get shares 0, 0.25, 0.5 and
        // 0.75, a quarter turn apart.
        for (int i = 0; i < emitter.burst; ++i)
            particles.push_back(spawn(emitter, birth, float(i) / float(emitter.burst)));
    };
    // Looping effects repeat the burst once each duration, but a held one must not pile up and
    // bursts a single time.
    if (effect.loop && effect.duration > 0 && !emitter.hold) {
        forEachBeat(emitter.delay, effect.duration, from, to, burst);
    } else if (from < emitter.delay && emitter.delay <= to) {
        burst(emitter.delay);
    }
    if (emitter.rate <= 0) return;
    forEachBeat(emitter.delay, 1 / emitter.rate, from, effect.loop ? to : std::min(to, emitter.delay + effect.duration),
                [&](float birth) { particles.push_back(spawn(emitter, birth, random_.value())); });
}

ParticleCloud::Particle ParticleCloud::spawn(const Emitter& emitter, float birth, float ringShare) {
    const auto pick = [&](Spread spread) { return mix(spread.min, spread.max, random_.value()); };
    Particle particle{system_.object().transform()};
    // A birth at 1.025 between draws at 1.0 and 1.1 starts a quarter of the way along the object's
    // path, so a fast object leaves no clumps. Rotation and scale are the present ones.
    const float sinceLastDraw = clamp01((birth - emittedTo_) / (system_.time_ - emittedTo_));
    particle.source.position = mix(lastPosition_, particle.source.position, sinceLastDraw);

    const Vec3 radial(std::sin(ringShare * 2 * pi), 0, std::cos(ringShare * 2 * pi));
    const Vec3 scatter{pick({-1, 1}), pick({-1, 1}), pick({-1, 1})};
    particle.start = emitter.offset + emitter.box * scatter + radial * emitter.ring;

    // An even choice of the cosine, not of the angle, spreads directions evenly over the cap of
    // the cone. A cone of 60 picks from 0.5 to 1, and one of 0 gives straight ahead.
    const float along = pick({std::cos(glm::radians(emitter.cone)), 1}), around = pick({0, 2 * pi});
    const Vec3 inCone(Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.0f, 1 - along * along)), along);
    particle.velocity = lookRotation(emitter.direction) * inCone * pick(emitter.speed) + radial * emitter.outward;
    particle.birth = birth;
    particle.life = pick(emitter.life);
    particle.size = pick(emitter.size);
    particle.angle = pick(emitter.angle);
    particle.spin = pick(emitter.spin);
    return particle;
}

void ParticleCloud::addTo(QuadBatch& quads, const View& view) const {
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        if (!particles_[i].empty()) addParticles(system_.effect->emitters[i], particles_[i], quads, view);
    }
}

void ParticleCloud::addParticles(const Emitter& emitter, const std::vector<Particle>& particles, QuadBatch& quads,
                                 const View& view) const {
    const QuadBatch::Picture picture = quads.picture(emitter.picture);
    const Transform& current = system_.object().transform();
    for (const Particle& particle : particles) {
        const Transform& source = emitter.follow ? current : particle.source;
        // The age of a held particle starts over after each life: 5 elapsed with a life of 2 gives
        // 1. Orbit and spin use the elapsed time instead and so run on without a jump.
        const float elapsed = std::max(0.0f, system_.time_ - particle.birth), age = std::fmod(elapsed, particle.life);
        const float progress = age / particle.life;
        const float pace = std::exp(-emitter.drag * age);
        // This sums up a speed that decays by drag, so the way travelled nears velocity / drag.
        // Without drag it is plain speed times age.
        Vec3 local = particle.start + particle.velocity * (emitter.drag > 0 ? (1 - pace) / emitter.drag : age);
        if (emitter.orbit != 0) local = aroundAxis(axis::up, emitter.orbit * elapsed) * local;
        const Vec3 fall = axis::up * (-emitter.gravity * age);
        // Fall is a speed, so half of it times the age is the drop: gravity 10 gives 5 after 1. It
        // is added after the source's rotation, to point down in the world.
        Vec3 center = source.apply(local) + fall * (age / 2 * source.scale.y);
        float halfWidth = particle.size * keyAt(emitter.growth, progress) * source.scale.x / 2;
        if (!view.sees(center, halfWidth * (1 + emitter.stretch))) continue;
        // This changes both the centre and the width, so it has to come before the axes are
        // scaled.
        if (emitter.facing == Facing::Camera) bringForward(center, halfWidth, view);

        const Vec3 heading = source.rotation * particle.velocity * pace + fall;
        const auto [right, up] = QuadBatch::axes(emitter.facing, view, source.rotation, heading);
        const float angle = glm::radians(particle.angle + particle.spin * elapsed);
        const float cosine = std::cos(angle) * halfWidth, sine = std::sin(angle) * halfWidth;
        Color color = keyAt(emitter.colors, progress) * system_.tint;
        color.a *= keyAt(emitter.fade, progress);
        // The axes are turned within their plane first and only the second is stretched, so the
        // stretch turns with the picture.
        quads.add(picture, center, right * cosine - up * sine, (up * cosine + right * sine) * emitter.stretch, color,
                  emitter.glow);
    }
}

}  // namespace vexa

/*
 * Walks the renderer's sprites, trails and particle systems in turn and appends quads for each to
 * the batch it is given. What the view leaves out is skipped before any geometry is worked out.
 * Trails and particle clouds also change here: they are brought up to the present only when a view
 * is about to show them.
 */
#include "engine/render/passes/EffectPass.h"

#include "engine/render/Renderer.h"
#include "engine/render/passes/ParticleCloud.h"
#include "engine/render/passes/QuadBatch.h"
#include "engine/scene/Clock.h"
#include "engine/scene/GameObject.h"

namespace vexa {
namespace {

void addSprite(const SpriteRenderer& sprite, const View& view, QuadBatch& quads) {
    const GameObject& object = sprite.object();
    const Vec2 scale = sprite.facing == Facing::Ground ? onGround(object.scale()) : Vec2(object.scale());
    const Vec2 half = sprite.size * scale / 2.0f;
    // Half the diagonal is a radius that holds the quad however it is turned: 5 for halves of 3
    // and 4.
    if (!view.sees(object.position(), glm::length(half))) return;
    const auto [right, up] = QuadBatch::axes(sprite.facing, view, object.rotation(), object.forward());
    quads.add(quads.picture(sprite.sprite), object.position(), right * half.x, up * half.y, sprite.color, sprite.glow);
}

void addTrail(TrailRenderer& trail, const View& view, QuadBatch& quads) {
    const auto& points = trail.extendTo(trail.object().position());
    // The direction at a point comes from both its neighbours, or from the point itself and one
    // neighbour at either end. Width and alpha shrink together with age: with a trail.time of 2, a
    // point 0.5 old keeps 0.75 of both.
    const auto edges = [&](std::size_t i) {
        const Vec3 point = points[i].position;
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const float youth = clamp01(1 - (gameClock().now() - points[i].time) / trail.time);
        const Vec3 across = normalized(glm::cross(along, point - view.eye)) * (trail.width * youth / 2);
        const Color color = trail.color.withAlpha(trail.color.a * youth);
        return std::pair(QuadBatch::Corner{point - across, color}, QuadBatch::Corner{point + across, color});
    };
    const QuadBatch::Picture plain = quads.picture("");
    // Each point is joined to the one before it, so a single point adds nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto older = edges(i - 1), newer = edges(i);
        quads.add(plain, {newer.first, newer.second, older.first, older.second}, trail.glow);
    }
}

}  // namespace

void addEffects(const View& view, QuadBatch& quads) {
    renderer().sprites.forEach([&](const SpriteRenderer& sprite) {
        if (view.sees(sprite.object())) addSprite(sprite, view, quads);
    });
    renderer().trails.forEach([&](TrailRenderer& trail) {
        if (view.sees(trail.object())) addTrail(trail, view, quads);
    });
    renderer().particleSystems.forEach([&](ParticleSystem& system) {
        if (!system.isPlaying() || !view.sees(system.object())) return;
        ParticleCloud& cloud = ParticleCloud::of(system);
        cloud.advance();
        cloud.addTo(quads, view);
    });
}

}  // namespace vexa

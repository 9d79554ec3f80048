/*
 * Records where the head of a ribbon has been, as points ordered by time, and lists the ribbon
 * with the renderer while enabled. Points are added when extendTo() is called, not on update.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(TrailRenderer, time, width, color, glow);

namespace {
// With a time of 0.2, a segment is kept once it spans 0.05 seconds.
constexpr float segments = 4;
}

void TrailRenderer::onEnable() {
    clear();
    renderer().trails.add(*this);
}

void TrailRenderer::onDisable() {
    renderer().trails.remove(*this);
}

const std::vector<TrailRenderer::Point>& TrailRenderer::extendTo(Vec3 head) {
    const float now = gameClock().now();
    // Starts over if the clock has gone back or the ribbon went undrawn for longer than it lasts,
    // rather than bridging the gap with one long piece.
    if (!points_.empty() && (points_.back().time > now || now - points_.back().time > time)) clear();
    // The newest point slides along with the head until its segment is long enough to keep.
    if (points_.size() >= 2 && points_.back().time - points_[points_.size() - 2].time < time / segments)
        points_.pop_back();
    // The oldest point goes only when its successor has expired too, so the tail's last segment
    // still reaches back the full time.
    points_.push_back({head, now});
    while (points_.size() >= 2 && now - points_[1].time >= time) points_.erase(points_.begin());
    return points_;
}

}  // namespace vexa

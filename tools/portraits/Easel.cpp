/*
 * Draws a posed figure with a software rasteriser and a depth buffer. The constructor flattens the
 * meshes of the running renderers into lit triangles in view space, and tightFrame measures them.
 * To paint, rasterise fills a grid finer than the picture with colour and depth, from which the
 * ink and shade are worked out before the samples are averaged down. The triangles are a copy, so
 * moving the figure afterwards changes nothing, and one easel can paint several frames.
 */
#include "Easel.h"

#include <algorithm>
#include <cmath>

#include "engine/model/ModelRenderer.h"

namespace vexa {

namespace {

constexpr int oversampling = 2;
constexpr Vec3 ink(0.1f, 0.09f, 0.15f);

/// A warm key light from the upper left, a cool fill and a rim light, all fixed to the view.
Vec3 lightOn(Vec3 normal) {
    // A light behind the surface counts as zero; a negative value would darken the other lights.
    const auto facing = [&](Vec3 towards) { return std::max(0.0f, glm::dot(normal, glm::normalize(towards))); };
    // The constant part keeps unlit sides visible. With the key light the red sum can reach 1.18,
    // which is why the constructor clamps the painted colour to 1.
    return Vec3(0.62f, 0.62f, 0.7f) + Vec3(0.56f, 0.52f, 0.4f) * facing({-0.3f, 0.7f, -0.75f}) +
           Vec3(0.16f, 0.2f, 0.26f) * facing({1, 0.3f, 0.3f});
}

// Twice the signed area of the triangle spanned by the two vectors; the sign tells which way they
// turn.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Easel::Easel(const GameObject& figure, Quat view, Detail detail) {
    // For a unit rotation the conjugate is the inverse, so this takes world directions into the
    // view's axes.
    const Quat toView = glm::conjugate(view);
    for (const ModelRenderer* renderer : figure.getAllInChildren<ModelRenderer>()) {
        if (!renderer->running()) continue;
        const Transform place = Transform{Vec3(0), toView} * renderer->placement();
        const std::span<const Transform> bones = renderer->pose(PoseUse::Rules);
        const Mesh& mesh = renderer->model->mesh(detail, renderer->band);
        const Color team = renderer->teamColor;
        for (const std::uint32_t index : mesh.indices) {
            const Vertex& vertex = mesh.vertices[index];
            const Transform bone = place * bones[vertex.bone];
            const Vec3 paint =
                Vec3(vertex.color[0], vertex.color[1], vertex.color[2]) / 255.0f * (vertex.team ? team.rgb() : Vec3(1));
            // An emissive value of 255 replaces the light with plain white, so the paint shows
            // unshaded.
            const Vec3 light = mix(lightOn(bone.rotation * vertex.normal), Vec3(1), vertex.emissive / 255.0f);
            corners_.push_back({bone.apply(vertex.position), glm::min(paint * light, Vec3(1))});
        }
    }
}

// The longer side sets the square: a figure 2 wide and 1 high gets a size of 2.12, about 3% to
// spare at each end of its width.
Easel::Frame Easel::tightFrame() const {
    constexpr float margin = 1.06f;
    Bounds bounds;
    for (const Corner& corner : corners_) bounds.include(corner.position);
    return {Vec2(bounds.center()), std::max(bounds.size().x, bounds.size().y) * margin};
}

std::vector<Easel::Sample> Easel::rasterise(Frame frame, int pixels) const {
    std::vector<Sample> samples(std::size_t(pixels * pixels));
    const auto toPixel = [&](const Corner& corner) {
        // Flips y because picture rows run downwards, and subtracts a half so that whole numbers
        // fall on pixel centres. With 256 pixels the frame's centre lands on 127.5.
        return ((Vec2(corner.position) - frame.center) / frame.size * Vec2(1, -1) + 0.5f) * float(pixels) - 0.5f;
    };
    for (std::size_t i = 0; i < corners_.size(); i += 3) {
        const Corner *p = &corners_[i], *q = p + 1, *r = p + 2;
        const Vec2 a = toPixel(*p), b = toPixel(*q), c = toPixel(*r);
        const float area = cross(b - a, c - a);
        // Skips triangles that face away or are seen edge-on, which also keeps the division by the
        // area below from meeting zero.
        if (area <= 0) continue;
        // The box is clipped to the grid, so the sample index stays in range for figures that
        // reach outside the frame.
        const Vec2 low = glm::max(glm::min(a, glm::min(b, c)), Vec2(0));
        const Vec2 high = glm::min(glm::max(a, glm::max(b, c)), Vec2(float(pixels - 1)));
        for (int y = int(low.y); float(y) <= high.y; ++y) {
            for (int x = int(low.x); float(x) <= high.x; ++x) {
                const Vec2 at(x, y);
                // Each weight is the share of the area opposite its corner. Inside the triangle
                // none is negative and they add up to 1, so they blend depth and colour.
                const Vec3 w = Vec3(cross(b - at, c - at), cross(c - at, a - at), cross(a - at, b - at)) / area;
                if (w.x < 0 || w.y < 0 || w.z < 0) continue;
                const float depth = glm::dot(w, Vec3(p->position.z, q->position.z, r->position.z));
                Sample& sample = samples[y * pixels + x];
                // Smaller depth is nearer. At equal depth the triangle drawn first stays.
                if (depth < sample.depth) sample = {p->color * w.x + q->color * w.y + r->color * w.z, depth};
            }
        }
    }
    return samples;
}

Bitmap Easel::paint(Frame frame, int pixels) const {
    constexpr int outlineDirections = 12;
    constexpr float outlineShare = 0.009f, overlapShare = 0.07f, overlapShade = 0.68f;
    const int side = pixels * oversampling;
    const std::vector<Sample> samples = rasterise(frame, side);
    std::vector<glm::ivec2> ring;
    for (int i = 0; i < outlineDirections; ++i) {
        const float angle = 2 * pi * float(i) / outlineDirections;
        // Offsets are in fine samples: a 256 pixel picture has a side of 512, so the radius is
        // about 4.6 samples, or 2.3 finished pixels.
        ring.emplace_back(glm::round(Vec2(std::cos(angle), std::sin(angle)) * (float(side) * outlineShare)));
    }
    // Ink runs around the figure, and a shade along whatever stands well before something else.
    const auto inked = [&](int x, int y) {
        const Sample& own = samples[y * side + x];
        const bool beside = std::ranges::any_of(ring, [&](glm::ivec2 step) {
            const glm::ivec2 at = glm::clamp(glm::ivec2(x, y) + step, 0, side - 1);
            // An empty sample has a depth of 1e9, so a covered neighbour marks it as outline. For
            // a covered sample the neighbour must be nearer by over 7% of the frame, and it is the
            // farther one that gets darkened.
            return samples[at.y * side + at.x].depth < own.depth - frame.size * overlapShare;
        });
        if (!own.covered()) return beside ? Vec4(ink, 1) : Vec4(0);
        return Vec4(own.color * (beside ? overlapShade : 1), 1);
    };

    Bitmap picture{pixels, pixels};
    for (int i = 0; i < pixels * pixels; ++i) {
        Vec4 sum(0);
        for (int j = 0; j < oversampling * oversampling; ++j) {
            sum += inked(i % pixels * oversampling + j % oversampling, i / pixels * oversampling + j / oversampling);
        }
        // Colour is averaged over the covered samples only, or clear ones would blacken the edge.
        // One red sample in four gives full red at an alpha of 0.25.
        const Vec4 color(sum.w > 0 ? Vec3(sum) / sum.w : ink, sum.w / (oversampling * oversampling));
        for (int channel = 0; channel < 4; ++channel) picture.rgba.push_back(toByte(color[channel]));
    }
    return picture;
}

}  // namespace vexa

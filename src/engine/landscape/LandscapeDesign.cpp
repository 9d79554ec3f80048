#include "engine/landscape/LandscapeDesign.h"

namespace vexa {

float LandscapeDesign::beyondField(Vec2 point) const {
    return glm::length(glm::max(glm::abs(point) - field, 0.0f));
}

float LandscapeDesign::heightAt(Vec2 point) const {
    // The first row of facets stays level too, since it reaches into the field.
    const float freedom = clamp01(beyondField(point) / facet - 0.5f);
    if (freedom == 0) return 0;
    float height = 0;
    for (const Hill& hill : hills) {
        const float weight = hill.weight(point);
        if (weight == 0) continue;
        const float own = hill.rise + hill.bumps * groundNoise(point / hill.grain, hill.seed + 2);
        height = hill.replaces ? mix(height, own, weight) : height + own * weight;
    }
    return height * freedom;
}

}  // namespace vexa

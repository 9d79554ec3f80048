/*
 * Reads an effect from a node and works out how long it lasts. Settings and emitters share one
 * level of the node, and each emitter is checked as it is read.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>

namespace vexa {

Spread Spread::fromNode(const Node& node) {
    const Vec2 ends = node.as<Vec2>();
    return {ends.x, ends.y};
}

float ParticleEffect::length() const {
    float longest = duration;
    // An emitter with a rate can give birth until the duration ends: duration 2, delay 0.5 and a
    // longest life of 1 make 3.5. Without a rate it makes 1.5, and the duration of 2 wins.
    for (const Emitter& emitter : emitters)
        longest = std::max(longest, emitter.delay + (emitter.rate > 0 ? duration : 0) + emitter.life.max);
    return longest;
}

ParticleEffect ParticleEffect::fromNode(const Node& node) {
    ParticleEffect effect;
    for (const Node& entry : node.children) {
        if (entry.key == "duration") {
            readNode(entry, effect.duration);
        } else if (entry.key == "loop") {
            readNode(entry, effect.loop);
        } else if (entry.key == "prewarm") {
            readNode(entry, effect.prewarm);
        } else {
            // Any key not matched above lands here, so a misspelled setting is read as an emitter.
            const Emitter& emitter = effect.emitters.emplace_back(entry.as<Emitter>());
            if (emitter.life.min <= 0 || emitter.life.max <= 0) entry.fail("life must be above 0");
            if (emitter.growth.empty() || emitter.colors.empty() || emitter.fade.empty())
                entry.fail("growth, colors and fade need at least one key each");
        }
    }
    return effect;
}

}  // namespace vexa

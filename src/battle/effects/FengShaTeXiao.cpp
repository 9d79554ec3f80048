/*
 * Looks up the particle system once at the start and writes `speed` to it on each update, so a
 * changed value takes effect while running.
 */
#include "battle/effects/FengShaTeXiao.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(FengShaTeXiao, speed);

void FengShaTeXiao::onStart() {
    particles_ = object().require<ParticleSystem>();
}

void FengShaTeXiao::onUpdate() {
    particles_->playbackSpeed = speed;
}

}  // namespace vexa

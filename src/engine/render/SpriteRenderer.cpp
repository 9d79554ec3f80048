/*
 * Lists the sprite with the renderer while it is enabled; the component itself holds just the
 * settings.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(SpriteRenderer, sprite, color, size, facing, glow);

void SpriteRenderer::onEnable() {
    renderer().sprites.add(*this);
}

void SpriteRenderer::onDisable() {
    renderer().sprites.remove(*this);
}

}  // namespace vexa

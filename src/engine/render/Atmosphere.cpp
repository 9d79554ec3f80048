/*
 * Hands out the renderer's atmosphere, and a default sky where none is set.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Renderer.h"

namespace vexa {

const Sky& Atmosphere::sky() const {
    static const Sky clearDay;
    return skyBox ? *skyBox : clearDay;
}

Atmosphere& atmosphere() {
    return renderer().atmosphere;
}

}  // namespace vexa

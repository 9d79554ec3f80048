// Cheaper forms of a mesh for drawing crowds. A software rasteriser pays mostly per vertex, and a faceted mesh repeats
// every corner for each face that meets there.
#pragma once

#include "engine/model/Mesh.h"

namespace vexa {

/// The same triangles over shared corners, to be shaded flat: only a triangle's last vertex has its normal and colour.
Mesh withSharedCorners(const Mesh& mesh);
/// Enough for a shadow: shared corners without normals or colours, and none of the parts too small to show in one.
Mesh silhouetteOf(const Mesh& mesh);

}  // namespace vexa

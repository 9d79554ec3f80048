// Turns a model's description into the mesh of one level band in one detail.
#pragma once

#include "engine/model/Model.h"

namespace vexa {

/// Throws a ContentError for a broken part.
Mesh buildMesh(const Node& model, const Rig& rig, Detail detail, int band);

}  // namespace vexa

// A lifeless copy of a template, for showcases and portraits: only its models, animators and bone attachments.
#pragma once

#include <string_view>

#include "engine/model/Mesh.h"
#include "engine/scene/GameObject.h"

namespace vexa {

/// From the document at `path`, on its parent's layer. The other components of the template need not even exist.
GameObject& makeFigure(std::string_view path, GameObject* parent = nullptr, int band = 0);

/// The world positions of every vertex of the active models at and below `figure`, as they are posed now.
std::vector<Vec3> posedPoints(const GameObject& figure);

}  // namespace vexa

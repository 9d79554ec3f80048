// The solids that models are made of. Each is a list of flat polygons around the origin, about one unit across
// unless its points say otherwise, and runs clockwise seen from outside.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace vexa::shapes {

using Polygon = std::vector<Vec3>;
using Solid = std::vector<Polygon>;

/// `bevel` cuts the edges by that share of each side.
Solid box(Vec3 bevel = Vec3(0));
/// A ramp that is high at the back.
Solid wedge();
/// Spins (radius, height) points, listed from the bottom up, around y. An `arc` under 360 degrees is centred on the
/// back and leaves the front open.
Solid lathe(const std::vector<Vec2>& profile, int sides, float arc = 360);
/// `share` is how much of the ball is kept, from the top: 0.5 is a dome.
Solid sphere(int sides, float share = 1, float arc = 360);
/// An outline in x and y, one unit thick along z. With no `thick`ness it is a sheet with two faces.
Solid extrusion(std::vector<Vec2> outline, bool thick);
/// A pipe through (x, y, z, radius) points.
Solid tube(const std::vector<Vec4>& path, int sides);
/// One face, seen from the front (+z): a square for 4 sides, else a disc.
Solid decal(int sides);

/// Its length is twice the polygon's area.
Vec3 areaNormal(const Polygon& polygon);

}  // namespace vexa::shapes

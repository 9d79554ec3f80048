// One cell of the map of enemy positions by which a flying unit chooses its route.
#pragma once

namespace vexa {

struct FlyHeatMap {
    float percent = 0;  // The share of the counted units that stand in this cell, 0..1.
    int i = 0, j = 0;   // The cell's index along x and z.
    float xPos = 0, zPos = 0;
    float distanceFromDragon = 0;
};

}  // namespace vexa

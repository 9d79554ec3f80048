/*
 * Gives the grid that holds the cell template its three columns on creation.
 */
#include "setup/levels/LevelStats_Gui.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Layout.h"

namespace vexa {

VEXA_COMPONENT(LevelStats_Gui, cell, completed);

void LevelStats_Gui::onCreate() {
    cell->parent()->require<GridLayout>().columns = columns;
}

}  // namespace vexa

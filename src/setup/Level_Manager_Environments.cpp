// The battlefield environments: all are loaded once, and one at a time is shown with its fog, sky and light.
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/render/WarmUp.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "setup/Level_Manager.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

namespace {

struct EnvironmentScene {
    std::size_t entry;  // In `LevelsDesignValues`.
    std::string_view scene;
    std::string_view root;
};

// The numbers are positions in `LevelsDesignValues`, so reordering that table hangs scenes on the
// wrong objects. The entries here need no order of their own: it only decides which load is
// started first.
constexpr EnvironmentScene environmentScenes[] = {
    {2, "Icy", "Icy Environment"},
    {3, "Island", "Island Environment"},
    {4, "Volcano", "Volcano Environment"},
    {5, "AncientGreece", "AncientGreece Environment"},
    {6, "riverland", "Riverland Environment"},
    {1, "Forest", "Forest Environment"},
    {7, "Arena", "Arena Environment"},
};

// Assigns the whole atmosphere at once, so nothing of the previous battlefield's fog or light is
// carried over.
void applyLook(const LevelDesignValues& look) {
    atmosphere() = {.skyBox = look.skyBox,
                    .fogColor = look.FogColor,
                    .fogDensity = look.FogDensity,
                    .skyColor = look.SkyColor,
                    .equatorColor = look.EquatorColor,
                    .groundColor = look.GroundColor};
}

}  // namespace

/// A scene that needs only some battlefields lists only the first entries, or leaves a root out.
void Level_Manager::loadEnvironments() {
    // All designs start out hidden. Loading does not show any of them; that is left to
    // `SetLevelDesign`.
    SetStateLevelDesigns(false);
    for (const auto& [entry, scene, root] : environmentScenes) {
        if (entry >= LevelsDesignValues.size() || !LevelsDesignValues[entry].levelDesignGO) continue;
        start(loadEnvironment(entry, scene, root));
    }
}

// The coroutine holds both string views across its suspensions, so they must refer to text that
// outlives it, as the literals in `environmentScenes` do.
Sequence Level_Manager::loadEnvironment(std::size_t entry, std::string_view scene, std::string_view root) {
    // One count for each load in progress, taken back only once the root hangs under its design
    // object.
    ++environmentsLoading_;
    const auto load = world().loadScene(scene, LoadMode::Additive);
    while (!load->done) co_await nextFrame();
    // The root can be looked up only after the load is done, and its name must match the table
    // exactly.
    GameObject* environment = world().find(root);
    if (!environment) throw ContentError(fmt::format("the scene {} has no root '{}'", scene, root));
    environment->setParent(LevelsDesignValues[entry].levelDesignGO);
    if (isBattlefield(LevelsDesignValues[entry].design)) warmUp().add(*environment);
    --environmentsLoading_;
}

void Level_Manager::SetStateLevelDesigns(bool shown) {
    for (const LevelDesignValues& entry : LevelsDesignValues) {
        if (entry.levelDesignGO) entry.levelDesignGO->setActive(shown);
    }
}

// The design is noted in `lastDesign` even if the table lacks it. In that case `entry` is the end,
// so the loop hides every design object, and the atmosphere and the set-up picture stay as they
// were.
void Level_Manager::SetLevelDesign(LevelDesign design) {
    lastDesign = design;
    const auto entry = std::ranges::find(LevelsDesignValues, design, &LevelDesignValues::design);
    // One that is on view already stays as it is, so that its weather does not start over.
    for (auto each = LevelsDesignValues.begin(); each != LevelsDesignValues.end(); ++each) {
        if (each->levelDesignGO) each->levelDesignGO->setActive(each == entry);
    }
    if (entry == LevelsDesignValues.end()) return;
    applyLook(*entry);
    SetUpArmy_Gui* screen = ui_Manager ? ui_Manager->setUpArmy_Gui.get() : nullptr;
    if (screen && screen->levelDesign_Img) screen->levelDesign_Img->setSprite(entry->levelDesignSR);
}

// Steps to the next battlefield and from `Arena` back to `Forest`. This relies on the battlefields
// having consecutive enum values with `Arena` last; a design that is no battlefield is left alone.
void Level_Manager::ChangeLevelDesignCustom() {
    if (!isBattlefield(customDesign)) return;
    customDesign = customDesign == LevelDesign::Arena ? LevelDesign::Forest : LevelDesign(int(customDesign) + 1);
}

void Level_Manager::ChangeLevelDesignMultiplayer(LevelDesign design) {
    multiplayerDesign = battlefieldOf(design);
}

void Level_Manager::SetMenuGOs(bool shown) {
    if (MenuGOs) MenuGOs->setActive(shown);
}

}  // namespace vexa

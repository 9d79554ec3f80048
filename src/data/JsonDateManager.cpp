/*
 * Finds the level manager and the interface hub by tag when the scene is created, and gives each
 * table, opened with the shared key, to the member function that reads it; the table of an absent
 * owner is skipped.
 */
#include "data/JsonDateManager.h"

#include "data/records/Tables.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "lobby/chests/BoxManager.h"
#include "lobby/shop/InApp_Gui.h"
#include "lobby/tracks/BattleGift_Gui.h"
#include "setup/Level_Manager.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {

VEXA_COMPONENT(JsonDateManager);

namespace {

/// A scene without that owner does not read the table.
template <class Owner>
void handOver(std::string_view table, Owner* owner, void (Owner::*read)(std::string_view)) {
    // The test comes first, so a broken table does not stop a scene that has no reader for it.
    if (owner) handOverTable(table, JsonDateManager::key, [&](std::string_view json) { (owner->*read)(json); });
}

}  // namespace

void JsonDateManager::onCreate() {
    auto* manager = world().findWithTag<Level_Manager>("Level_Manager");
    const auto* hub = world().findWithTag<Ui_Manager>("Ui_Manager");
    if (hub) handOver(tables::chests, hub->boxManager.get(), &BoxManager::InitBoxInfoJson);
    handOver(tables::levels, manager, &Level_Manager::InitLevelInfoJson);
    handOver(tables::units, manager, &Level_Manager::InitArmyInfoJson);
    // The lines below go through hub before handOver can test for null.
    if (!hub) return;
    handOver(tables::diamondCaptions, hub->inApp_Gui.get(), &InApp_Gui::InitDiamondShowJson);
    handOver(tables::rankRewards, hub->battlegift_Gui.get(), &BattleGift_Gui::InitRankRewardJson);
}

}  // namespace vexa

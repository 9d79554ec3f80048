/*
 * Runs the creation step of the store's wrappers when the component is created, with the boss list
 * last and only if it is linked.
 */
#include "data/store/FirstSave_SetUp.h"

#include "data/store/LocalStore_Account.h"
#include "data/store/LocalStore_Players.h"
#include "data/store/LocalStore_Saves.h"
#include "data/store/LocalStore_Settings.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(FirstSave_SetUp, localStore_Players);

void FirstSave_SetUp::onCreate() {
    LocalStore_Settings::Settings_Creation();
    LocalStore_Account::Account_Creation();
    LocalStore_Saves::Saves_Creation();
    if (!localStore_Players) return;
    // Loading skips a boss whose key is missing, so the keys are created first.
    localStore_Players->PlayersSave_Creation();
    localStore_Players->PlayersLoad_Status();
}

}  // namespace vexa

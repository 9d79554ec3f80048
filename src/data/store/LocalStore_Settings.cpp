/*
 * Stores the player's switches as 1 or 0 in the preferences, each under its own key.
 * Settings_Creation fills in missing keys, with all switches on except the lock of the top panel,
 * and leaves existing choices alone. The Save and Load methods go through the shared switch
 * helpers, so they agree on what counts as on.
 */
#include "data/store/LocalStore_Settings.h"

#include "data/store/StoreKeys.h"
#include "engine/core/Log.h"

namespace vexa {

namespace {

constexpr std::string_view soundKey = "SoundSetUp";
constexpr std::string_view musicKey = "MusicSetUp";
constexpr std::string_view tutorialKey = "TutorialCanShow";
constexpr std::string_view ratePopUpKey = "CanShowRatePopUp";
constexpr std::string_view topPanelKey = "LockedTopPanel";

}  // namespace

void LocalStore_Settings::Settings_Creation() {
    bool allNew = true;
    // `&=` calls create for each key, where `&&` would stop at the first existing one and leave
    // later keys missing.
    for (std::string_view key : {soundKey, musicKey, tutorialKey, ratePopUpKey}) allNew &= store::create(key, 1);
    allNew &= store::create(topPanelKey, 0);
    // A single key that existed before is enough to skip the log line and the save.
    if (!allNew) return;
    log::info("LocalStore Settings Created");
    preferences().save();
}

void LocalStore_Settings::SaveSoundSetUp(bool on) {
    store::saveSwitch(soundKey, on);
}

bool LocalStore_Settings::LoadSoundSetUp() {
    return store::loadSwitch(soundKey);
}

void LocalStore_Settings::SaveMusicSetUp(bool on) {
    store::saveSwitch(musicKey, on);
}

bool LocalStore_Settings::LoadMusicSetUp() {
    return store::loadSwitch(musicKey);
}

void LocalStore_Settings::SaveTutorialCanShow(bool on) {
    store::saveSwitch(tutorialKey, on);
}

void LocalStore_Settings::SaveCanShowRatePopUp(bool on) {
    store::saveSwitch(ratePopUpKey, on);
}

void LocalStore_Settings::SaveLockedTopPanel(bool on) {
    store::saveSwitch(topPanelKey, on);
}

}  // namespace vexa

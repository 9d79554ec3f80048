// The player's switches in the save store. A switch reads as on only when its stored value is exactly 1.
#pragma once

namespace vexa {

class LocalStore_Settings {
public:
    /// Creates the missing keys.
    static void Settings_Creation();

    static void SaveSoundSetUp(bool on);
    static bool LoadSoundSetUp();
    static void SaveMusicSetUp(bool on);
    static bool LoadMusicSetUp();
    static void SaveTutorialCanShow(bool on);
    static void SaveCanShowRatePopUp(bool on);
    static void SaveLockedTopPanel(bool on);
};

}  // namespace vexa

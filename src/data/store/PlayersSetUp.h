// One boss unit that can be unlocked on this device alone: its key in the save store, its price and its widgets.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Describe.h"
#include "engine/scene/Ref.h"

namespace vexa {

class Button;
class GameObject;
class Image;
class Toggle;

struct PlayersSetUp {
    static constexpr std::string_view locked = "locked", unlocked = "unlocked";

    /// Its place in the list when its status was loaded.
    int index = 0;
    std::string columnName;
    std::string status{locked};
    /// In diamonds.
    int price = 0;
    // Each of these may be empty.
    Ref<GameObject> player;
    Ref<Toggle> bossToggle;
    Ref<Button> bossInAppShop;
    Ref<GameObject> lock_Panel;
    Ref<Button> lockClick_Btn;
    Ref<Image> toggle_Img;

    void InitValues();
    /// Sets the status, opens the toggle and hides the lock and the shop button. It stores nothing.
    void markUnlocked();

    VEXA_FIELDS(PlayersSetUp, columnName, status, price, player, bossToggle, bossInAppShop, lock_Panel, lockClick_Btn);
};

}  // namespace vexa

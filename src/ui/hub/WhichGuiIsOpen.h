// The screen in front, which the back key acts on. There is no stack: whatever opens sets the value.
#pragma once

namespace vexa {

enum class WhichGuiIsOpen {
    Between,  // A transition runs.
    CanQuit,  // The lobby.
    InApp_Gui,
    InAppSpecial_Gui,
    Tutorial_Gui,
    Settings_Gui,
    Level_Gui,
    SetUpArmy_Gui,
    Game_Gui,
    Shop_Gui,
    UpgradeStatsValues_Gui,
    MultiplayerConnect_Gui,
    Pause_Gui,
    LeaderBoard_Gui,
    CloudSave_Gui,
    InfoBoss_Gui,
    InAppInfo_Gui,
    Message_Gui,
    Medal_Gui,
    Unoin_Gui,
    Email_Gui,
    Chat_Gui,
    PlayerInfo_Gui,
    ConversionCode_Gui,
    BoxLook_Gui,
    Task_Gui,
};

}  // namespace vexa

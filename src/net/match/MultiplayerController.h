// The client of an online match. It stands between the game and NetManager's room messages, knows how far the match
// has come, and drops the broadcasts that no longer apply.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vexa {

class MultiplayerController : public Component {
public:
    enum class GameState { room, ready, game, gameover };

    /// Only the server's messages change it: neither cancelling nor reporting a result does.
    GameState gameState = GameState::gameover;

    /// From the opening of the set-up to the settlement.
    bool inMatch() const { return gameState == GameState::ready || gameState == GameState::game; }

    /// `armyID` is the unit's kind and `id` the number under which this device announces it.
    void Send_AddArmy(int armyID, int id, int level, float xPos, float zPos, float health, float demage, float a_speed);
    void Send_RemoveArmy(int armyID, int id);
    void Send_ClearArmy();
    void Send_Ready();
    /// Both carry the stars of the winner's army.
    void Send_Won(int star);
    void Send_Lost(int star);
    void Send_Draw();

    /// Opens the set-up. "Player" is team 1 and "enemy" team 2, whichever of them is the local player.
    void Receive_AddEnemie(std::string_view playerName, std::string_view enemyName, int playerElo, int enemyElo,
                           int myTeamId, int environment, int readyTime);
    void Receive_AddArmy(int armyID, int id, int level, float xPos, float zPos);
    void Receive_RemoveArmy(int id);
    void Receive_ClearArmy();
    void Receive_Ready();
    void Receive_EloResult(int trophies);

private:
    bool settingUp() const;
};

}  // namespace vexa

// The client of an online match. It stands between the game and NetManager's room messages, knows how far the match
// has come, drops the broadcasts that no longer apply, and keeps the local half to what the server has taken.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "data/records/Army.h"
#include "engine/scene/Component.h"

namespace vexa {

/// A unit of the local player's online army, as it was announced.
struct OnlineUnit {
    Army kind{};
    int id = 0, level = 0;
    float x = 0, z = 0;
};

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
    /// The server's answer to the oldest change of the set-up that it has not answered. False if that change no
    /// longer counts, or there is none.
    bool Receive_ChangeAnswered(bool accepted);
    /// The server answers in order, so a change that is still unanswered when the start comes reached it too late.
    /// Each is taken back, and the field holds what the server took.
    void Receive_Start();
    /// While a change is unanswered, the device cannot know what stands on its half.
    bool awaitsAnswers() const;

private:
    struct Change {
        enum class Kind { place, remove, clear } kind;
        OnlineUnit unit;
        /// False once taken back: its answer is of no concern.
        bool counts = true;
    };

    bool settingUp() const;
    /// The server's copy of the local player's army, in order, once it has also taken these changes.
    std::vector<OnlineUnit> armyAfter(const std::deque<Change>& changes) const;
    void restoreArmy(const std::vector<OnlineUnit>& army) const;

    std::vector<OnlineUnit> accepted_;
    std::deque<Change> unanswered_;
};

}  // namespace vexa

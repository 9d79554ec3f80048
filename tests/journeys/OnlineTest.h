// What the journeys of online matches share.
#pragma once

#include <gmock/gmock.h>

#include "battle/controller/GameController.h"
#include "battle/result/GameOver_Gui.h"
#include "net/NetManager.h"
#include "net/match/MultiplayerConnect_Gui.h"
#include "net/match/MultiplayerController.h"
#include "net/protocol/Codec.h"
#include "net/protocol/Envelopes.h"
#include "setup/Level_Manager.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "support/Spans.h"
#include "support/game/GameTest.h"

namespace vexa {

class OnlineTest : public GameTest {
protected:
    using GameState = MultiplayerController::GameState;

    static Level_Manager& levels() { return *uiHub().level_Manager; }
    static SetUpArmy_Gui& setUp() { return *uiHub().setUpArmy_Gui; }
    static MultiplayerConnect_Gui& matching() { return *uiHub().multiplayerConnect_Gui; }
    static GameOver_Gui& result() { return *uiHub().gameOver_Gui; }
    static GameController& battle() { return *uiHub().gc; }
    static GameState state() { return uiHub().multiplayerController->gameState; }

    /// Hands the game a broadcast that the stand-in would not send, or not then.
    template <class Message>
    static void receive(Message message) {
        pb::NotifyProtocol envelope;
        envelope.protocolId = int(Message::id);
        envelope.Result = int(pb::ProtocolConsts::SUCCESS);
        pb::slotOf<Message>(envelope) = std::move(message);
        uiHub().netManager->Unpacket(pb::encode(envelope));
    }

    /// Lets the game handle all that the server has sent it so far.
    static void catchUp(Player& player) {
        uiHub().netManager->keepAliveReq();
        player.settle();
    }

    /// The settlement follows the upload's reply, and so needs a wait of its own.
    static void untilSettled(Player& player) {
        player.untilResult();
        catchUp(player);
    }

    static void untilFight(Player& player) {
        player.until([] { return battle().canPlay; }, 10, "the fight");
    }
};

}  // namespace vexa

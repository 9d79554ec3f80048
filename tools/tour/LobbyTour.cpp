// The lobby, its chests and their opening.
#include <fmt/format.h>

#include "Tour.h"
#include "data/records/PropIds.h"
#include "engine/ui/controls/Button.h"
#include "lobby/chests/BoxOpen_Gui.h"
#include "support/Spans.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {

VEXA_TOUR_LEG(lobby) {
    Player& player = tour.launchOn("huawei");
    player.server().setScore(player.id(), 1280);
    player.server().setCount(player.id(), int(Currency::Coin), 28'450);
    player.server().setCount(player.id(), int(Currency::Diamond), 1360);
    player.server().setCount(player.id(), int(Army::Man), 50);
    // Four chests, one for each slot that the leg looks at or leaves alone; slots are counted from
    // zero.
    for (const Treasure chest : {Treasure::Large, Treasure::Small, Treasure::Mid, Treasure::Lucky})
        player.server().addChest(player.id(), int(chest));
    player.logIn();
    const Main_Gui& lobby = *uiHub().main_Gui;
    // Taps a slot and gives its popup half a second to open. What the popup offers depends on the
    // state of that slot and of the others, so the order of the calls below matters.
    const auto look = [&](int slot) {
        player.tap(lobby.boxs[slot]);
        player.run(0.5f);
    };
    tour.shoot("lobby");

    look(0);
    tour.shoot("chest-locked");
    // Starts the unlocking of slot 0. Only after this does slot 3 show a chest that has to wait
    // for another one.
    player.tap(lobby.LookButton);
    player.settle();
    look(3);
    tour.shoot("chest-waiting");
    player.tap(lobby.BoxLook);
    look(0);
    tour.shoot("chest-unlocking");
    // The same button that started the unlocking now offers a video, since the chest in slot 0 is
    // on its way.
    player.tap(lobby.LookButton);
    player.run(0.5f);
    tour.shoot("chest-video-offer");
    player.confirm();
    // Leaves ten seconds for the video to play out before the clock is moved.
    player.run(10);
    // Moves the server's clock, so the rest of the unlocking time passes without three hours of
    // play.
    player.advanceServerClock(3 * hour);
    tour.shoot("lobby-chest-ready");
    look(0);
    player.tap(lobby.LookButton);
    // The opening screen waits for the server's answer, so the leg waits for the screen itself and
    // not for a fixed time.
    player.untilShown(uiHub().boxopen_Gui);
    player.run(2);
    tour.shoot("chest-opened");
    player.tap(uiHub().boxopen_Gui);
    // Slot 0 has just been emptied, and the same tap now leads to the empty slot's view.
    player.tap(lobby.boxs[0]);
    player.run(0.5f);
    tour.shoot("chest-slot-empty");
}

// Only some kinds reach a slot, so these are handed to the screen.
VEXA_TOUR_LEG(chests) {
    Player& player = tour.launch();
    player.logIn();
    std::vector<BoxInfo> chests;
    for (int id = int(Treasure::Small); id <= int(Treasure::King); ++id) {
        // The reference is good until the next emplace_back, which may move the elements; it is
        // used within this round alone.
        BoxInfo& chest = chests.emplace_back(id, std::vector<pb::Prop>{{int(Currency::Coin), 2400, {}, 1}});
        // The first kind of chest gets one card and each later kind one more. The card with index
        // 3 is Man + 9, with 30 / 4 = 7 pieces and 1 + 3 / 3 = 2 as its last value.
        for (int card = 0; card <= id - int(Treasure::Small); ++card)
            chest.goods.push_back({int(Army::Man) + 3 * card, 30 / (card + 1), {}, 1 + card / 3});
    }
    // All chests are handed over in one call, and the screen shows them one after another. The
    // loop below must go through the ids in the same order for the pictures to bear the right
    // names.
    uiHub().boxopen_Gui->Openboxs(chests);
    for (int id = int(Treasure::Small); id <= int(Treasure::King); ++id) {
        player.run(0.33f);
        tour.shoot(fmt::format("chest-{}", id));
        // The last chest holds the most cards, so its bursting and its full spread get pictures of
        // their own.
        if (id == int(Treasure::King)) {
            player.run(0.5f);
            tour.shoot("chest-bursting");
            player.run(1.5f);
            tour.shoot("chest-many-cards");
        }
        // Sends the screen on to the next chest, or away after the last one.
        player.tap(uiHub().boxopen_Gui);
    }
}

}  // namespace vexa

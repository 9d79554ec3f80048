/*
 * Writes battle counts into the named texts of a chosen panel and leads back to the main screen.
 */
#include "lobby/ranking/LeaderBoard_Gui.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(LeaderBoard_Gui, back_Btn, panels);

void LeaderBoard_Gui::onCreate() {
    bindBack(*back_Btn, [this] { uiHub().OpenPanel(*this, *uiHub().main_Gui); });
}

void LeaderBoard_Gui::showRecord(std::size_t panel, int won, int lost) const {
    // Panels count from 0, and at() throws for an index past the last.
    panels.at(panel)->at<Text>("BattlesWon_Txt").text = std::to_string(won);
    panels.at(panel)->at<Text>("BattlesLost_Txt").text = std::to_string(lost);
}

}  // namespace vexa

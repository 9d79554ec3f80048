// A plain board of battles won and lost, one panel for each entry. The lobby's button opens Rank_Gui, and the main
// scene does not hold this screen.
#pragma once

#include <vector>

#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;

class LeaderBoard_Gui : public BaseManager {
public:
    Ref<Button> back_Btn;
    std::vector<Ref<GameObject>> panels;

    void onCreate() override;

    void showRecord(std::size_t panel, int won, int lost) const;
};

}  // namespace vexa

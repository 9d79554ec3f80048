// The guild screen. It shows the hall to a player whose stored guild id is not 0, and to any other the view in which
// to join or found a guild.
#pragma once

#include "ui/hub/BaseManager.h"

namespace vexa {

class Union_Chat;
class Union_Main;

class Union_Gui : public BaseManager {
public:
    Ref<Union_Main> MainPanel;
    Ref<Union_Chat> ChatPanel;

    void onStart() override;
    void Show() override;
    void Close() override;

    /// The hall, and the other view. A hidden screen waits for `Show`, so that a view loads its lists when it is seen.
    void showChatPanel();
    void showMainPanel();

private:
    void showView(bool hall);
};

}  // namespace vexa

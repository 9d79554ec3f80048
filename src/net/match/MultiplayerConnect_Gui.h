// The matching screen. Activating its object asks the server for a room; it then counts the seconds until an opponent
// arrives, and shows the two face to face until the set-up replaces it.
#pragma once

#include <string>

#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class Image;
class Text;

class MultiplayerConnect_Gui : public CanvasHolder {
public:
    Ref<Button> back_Btn;
    Ref<Text> LoadText, Name_me, Name_he;
    Ref<Image> Head_me, Head_he;
    /// The spinner in the opponent's place, and the mark between the two, while the search goes on.
    Ref<GameObject> LoadImg, jian;
    /// What springs up when the opponent is found.
    Ref<GameObject> connected;
    /// The cloths that the two portraits hang on.
    Ref<Image> banner_me, banner_he;
    /// The seconds waited.
    int NowTime = 0;

    void onEnable() override;
    void onStart() override;

    /// Gives the search up. The caller hides the screen.
    void CancelPressed();
    /// Gives the banners the colours and sides that the two armies will have on the field.
    void showSides(bool localIsBlue);
    void ReflashNewPlayer(int head, std::string name);

private:
    void showSearching(bool searching);
    Sequence countWait();
};

}  // namespace vexa

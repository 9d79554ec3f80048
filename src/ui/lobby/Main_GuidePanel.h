// The lobby's picture guide of four pages. A new player sees it after the first login, and anyone can ask for it in the
// settings. It is shown and hidden with its object.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace vexa {

class Button;
class Image;

class Main_GuidePanel : public Component {
public:
    Ref<Button> leftBtn, rightBtn, closeBtn;
    Ref<Image> showImage;
    /// For each page: its dot, and the captions that lie over its picture.
    std::vector<Ref<Image>> dot;
    std::vector<Ref<GameObject>> captions;
    /// Follows a new player's first reading.
    Ref<GameObject> lobbyHint;

    /// The guide was asked for in the settings.
    bool isShow = false;

    void onCreate() override;
    void onStart() override;

    /// Opens the first page, if the player is new or has asked.
    void Show();
    void RightBtnOnClick();
    void LeftBtnOnClick();

private:
    int totalnum() const { return int(dot.size()); }
    void turnTo(int page);
    void SetDotImage();
    void close();

    int currentNum = 1;
};

}  // namespace vexa

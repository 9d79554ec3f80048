// The first screen of the main scene. It stays inert until the server has accepted the version; then the player logs
// in and, if new, picks a nickname. It also shows the progress of an update.
#pragma once

#include "engine/scene/Tween.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class Image;
class InputField;
class Text;
class Toggle;

class Login_Gui : public BaseManager {
public:
    /// Half a pulse of the wait image, in seconds.
    float LoadDuration = 0.5f;
    Ref<GameObject> Nick_Panel, Account_Panel, normalBtnPanel, yybBtnPanel, ProcessPanel;
    Ref<Button> TouristBtn, AccountBtn, LogoutBtn, NickBtn, AccountSendBtn, YYBBtn1, YYBBtn2, YYBLogoutBtn;
    /// AgreeClose's object is the view of the user agreement.
    Ref<Button> AgreeOpen, AgreeClose;
    Ref<InputField> NickInputField, AccountInputField;
    Ref<Image> LoadingImg;
    /// The download bar, whose x scale is the fraction.
    Ref<GameObject> ProcessObj;
    Ref<Text> ProcessTxt;
    Ref<GameObject> UIEffect;
    Ref<Toggle> Agreement;

    /// From `Init` until the screen has handed over to the lobby.
    bool isloading = false;
    /// Set when a logged-in player leaves the main scene for the tutorial: on the way back the screen logs in again,
    /// as the account that was last used, without a tap.
    static inline bool logInAgain = false;

    void onUpdate() override;
    void Show() override;
    void Close() override;

    void Init();
    void ShowNick();
    void goMain();
    void LoginCallBack() { goMain(); }
    void NickClickCallBack() { goMain(); }
    void LoadingImgAnimation_Open();
    void LoadingImgAnimation_Close();

private:
    void bindButtons();
    static void TouristClick();
    void AccountClick(int type);
    /// The host logs in, unless the game asks for the account itself.
    static bool hostLogsIn();
    void closeAgree();
    void ShowAccount();
    void AccountSend();
    void nickClick();

    Tween pulse_;
};

}  // namespace vexa

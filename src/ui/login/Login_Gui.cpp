/*
 * Takes the player from the login buttons to the lobby. Init binds the buttons and chooses the
 * panel by channel; a tap on a login button then leads either to the host's login or to the
 * account field, whose text AccountSend passes to the net manager. ShowNick swaps the account
 * panel for the nickname panel, and goMain stores the account and opens the lobby. Meanwhile
 * onUpdate mirrors the download progress held by the net manager.
 */
#include "ui/login/Login_Gui.h"

#include <fmt/core.h>

#include "data/store/LocalStore_Account.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "net/NetManager.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {

VEXA_COMPONENT(Login_Gui, LoadDuration, Nick_Panel, Account_Panel, normalBtnPanel, yybBtnPanel, ProcessPanel,
               TouristBtn, AccountBtn, LogoutBtn, NickBtn, AccountSendBtn, YYBBtn1, YYBBtn2, YYBLogoutBtn, AgreeOpen,
               AgreeClose, NickInputField, AccountInputField, LoadingImg, ProcessObj, ProcessTxt, UIEffect, Agreement);

void Login_Gui::onUpdate() {
    const float progress = uiHub().netManager->processNum;
    // Zero leaves the panel as it is. A progress of 0.5 halves the bar and reads 50%; the cast
    // drops fractions, so 0.999 still reads 99%.
    if (progress == 0) return;
    ProcessPanel->setActive(true);
    ProcessObj->setLocalScale({progress, 1, 1});
    ProcessTxt->text = fmt::format("正在下载更新资源 {}%", int(progress * 100));
}

void Login_Gui::Show() {
    BaseManager::Show();
    UIEffect->setActive(true);
}

void Login_Gui::Close() {
    BaseManager::Close();
    UIEffect->setActive(false);
}

void Login_Gui::Init() {
    isloading = true;
    // The stored name must be in the field before the automatic login below, because AccountSend
    // reads the account from there.
    AccountInputField->setText(LocalStore_Account::LoadUsername());
    bindButtons();
    LoadingImgAnimation_Close();

    const std::string& channel = AndroidTools::channel;
    normalBtnPanel->setActive(channel != "yyb");
    yybBtnPanel->setActive(channel == "yyb");
    TouristBtn->object().setActive(false);
    if (channel == "qihu360" || channel == "bilibili") LogoutBtn->object().setActive(true);
    // The exchange clears the flag while reading it, so one return from the tutorial causes one
    // automatic login.
    if (std::exchange(logInAgain, false)) {
        // Without a host login the stored name is sent as if typed; if none was stored,
        // AccountSend shows its message instead.
        hostLogsIn() ? AndroidTools::AutomaticLogin() : AccountSend();
    } else if (channel == "yyb") {
        // On this channel the host's automatic login is started even when the flag was not set.
        AndroidTools::AutomaticLogin();
    }
}

void Login_Gui::bindButtons() {
    TouristBtn->onClick.set(TouristClick);
    // The number reaches only the host's login; where the game asks for the account itself, it has
    // no effect.
    AccountBtn->onClick.set([this] { AccountClick(0); });
    YYBBtn1->onClick.set([this] { AccountClick(1); });
    YYBBtn2->onClick.set([this] { AccountClick(2); });
    LogoutBtn->onClick.set([] { AndroidTools::LogOut(true); });
    YYBLogoutBtn->onClick.set([] {
        AndroidTools::LogOut(true);
        uiHub().message_Gui->OpenOKMessage("账号已登出");
    });
    AgreeOpen->onClick.set([this] { AgreeClose->object().setActive(true); });
    AgreeClose->onClick.set([this] { AgreeClose->object().setActive(false); });
    NickBtn->onClick.set([this] { nickClick(); });
    NickInputField->onSubmit.set([this](const std::string&) { nickClick(); });
    AccountSendBtn->onClick.set([this] { AccountSend(); });
    AccountInputField->onSubmit.set([this](const std::string&) { AccountSend(); });
}

void Login_Gui::TouristClick() {
    // The request is made only in the callback of the question, with an empty account and no
    // dictionary.
    uiHub().message_Gui->OpenYesNoMessage(
        "注意：游客账号存档只与手机绑定，如需在多台设备登录账号进行游戏，使用账号登录。\n\n是否使用游客登录？",
        [] { uiHub().netManager->loginReq(LoginType::Guest, AndroidTools::channel, "", std::nullopt); });
}

void Login_Gui::AccountClick(int type) {
    // The toggle is switched on and its object hidden later by closeAgree, whichever login
    // follows.
    Agreement->setOn(true);
    invoke("closeAgree", 1, [this] { closeAgree(); });
    if (hostLogsIn()) return AndroidTools::Login(type);
    ShowAccount();
}

bool Login_Gui::hostLogsIn() {
    // In the editor and on the "test" channel the player types an account; on a device with
    // channel "yyb", for example, the host takes over.
    return !AndroidTools::inEditor() && AndroidTools::channel != "test";
}

void Login_Gui::closeAgree() {
    Agreement->object().setActive(false);
}

void Login_Gui::ShowAccount() {
    Account_Panel->setActive(true);
    AccountInputField->focus();
}

void Login_Gui::AccountSend() {
    const std::string account = AccountInputField->text();
    if (account.empty()) return uiHub().message_Gui->OpenOKMessage("账号不能为空");
    uiHub().netManager->loginReq(LoginType::Account, AndroidTools::channel, account, TextDictionary{{"age", "20"}});
}

void Login_Gui::nickClick() {
    uiHub().netManager->ChangePlayerNameReq(NickInputField->text());
}

void Login_Gui::ShowNick() {
    Account_Panel->setActive(false);
    Nick_Panel->setActive(true);
    NickInputField->focus();
    LoadingImgAnimation_Close();
}

void Login_Gui::goMain() {
    // Saves whatever the field holds, which is what Init loads next time. After a host login that
    // is the name loaded earlier, unless the player has edited it.
    LocalStore_Account::SaveUserName(AccountInputField->text());
    Account_Panel->setActive(false);
    Nick_Panel->setActive(false);
    LoadingImgAnimation_Close();
    isloading = false;
    Close();
    uiHub().main_Gui->Show();
}

void Login_Gui::LoadingImgAnimation_Open() {
    constexpr Color faded{1, 1, 1, 170 / 255.0f};
    // A pulse that is still running is ended first, so that two never write the same colour.
    pulse_.kill();
    LoadingImg->object().setActive(true);
    LoadingImg->color = {};
    // Swings between the default colour and an alpha of about 0.67 until killed. One way takes
    // LoadDuration, so 0.5 gives a full swing each second.
    pulse_ = tweenField(*LoadingImg, LoadingImg->color, faded, LoadDuration).loops(-1, LoopMode::Yoyo);
}

void Login_Gui::LoadingImgAnimation_Close() {
    pulse_.kill();
    LoadingImg->object().setActive(false);
}

}  // namespace vexa

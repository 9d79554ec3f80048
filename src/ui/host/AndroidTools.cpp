/*
 * Passes the game's requests to the host, if one is bound, and turns the host's callbacks into
 * dialogs, server requests and scene changes. A login starts at the host and comes back as text to
 * `LoginCallbake`, which parses it and sends the server request. `NetManager::isLogin` links these
 * steps: while it is set, further login texts are ignored, so logging out and restarting both
 * clear it.
 */
#include "ui/host/AndroidTools.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "lobby/shop/InApp_Gui.h"
#include "net/NetManager.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {
namespace {

/// Empty if an item has no colon or a key comes twice.
std::optional<TextDictionary> parseLoginText(std::string_view text) {
    // "id:7,token:a:b" gives id = 7 and token = a, because a value ends at a second colon.
    TextDictionary pairs;
    for (const auto range : std::views::split(text, ',')) {
        const std::string_view item(range.begin(), range.end());
        const std::size_t colon = item.find(':');
        // One bad item rejects the whole text, so the caller never sees half of the pairs.
        if (colon == item.npos || findText(pairs, item.substr(0, colon))) return std::nullopt;
        const std::string_view rest = item.substr(colon + 1);
        pairs.emplace_back(item.substr(0, colon), rest.substr(0, rest.find(':')));
    }
    return pairs;
}

}  // namespace

VEXA_COMPONENT(AndroidTools);

std::string AndroidTools::GetChanel() {
    return Host::bound ? Host::bound->getChannelId() : "test";
}

bool AndroidTools::GetHadQuit() {
    return Host::bound && Host::bound->getHadQuit();
}

std::string AndroidTools::GetVersionName() {
    return Host::bound ? Host::bound->getVersionname() : "";
}

void AndroidTools::Pay(const Host::Order& order) {
    if (Host::bound) Host::bound->PayByWay(order);
}

void AndroidTools::Pay(const std::string& nonce_str, const std::string& prepay_id) {
    if (Host::bound) Host::bound->PayByWay(nonce_str, prepay_id);
}

void AndroidTools::Login(int logintype) {
    if (Host::bound) Host::bound->Login(logintype);
}

void AndroidTools::AutomaticLogin() {
    if (Host::bound) Host::bound->AutomaticLogin();
}

// The flag is cleared even without a host, so that a new login text can be accepted.
void AndroidTools::LogOut(bool showLog) {
    if (Host::bound) Host::bound->LogOut();
    NetManager::isLogin = false;
    if (showLog) OKMessage("账号已登出，请重新点击账号登录");
}

void AndroidTools::CreateRole(const std::string& userId, const std::string& userName) {
    // Other channels skip this call silently.
    if (Host::bound && channel == "bilibili") Host::bound->CreateRole(userId, userName);
}

void AndroidTools::UploadRole(const std::string& userId, const std::string& userName) {
    if (Host::bound && channel == "dangle") Host::bound->UploadRole(userId, userName);
}

void AndroidTools::InstallApk(const std::string& path) {
    if (Host::bound) Host::bound->InstallApk(path);
}

void AndroidTools::Back() {
    // `GetHadQuit` is true only with a host bound, so the pointer needs no test of its own.
    // Channels without an exit dialog get the game's question instead.
    if (GetHadQuit()) return Host::bound->QuitApp();
    uiHub().message_Gui->OpenYesNoMessage("是否退出游戏?", Quit);
}

void AndroidTools::LoginCallbake(std::string_view text) {
    if (NetManager::isLogin) return;
    const auto pairs = parseLoginText(text);
    const std::string* id = pairs ? findText(*pairs, "id") : nullptr;
    // Malformed text and a missing "id" end alike: an error is logged and no request is sent.
    if (!id) return log::error("The host's login text is malformed");
    uiHub().netManager->loginReq(LoginType::Account, channel, *id, pairs);
}

// The shop's own panel is hidden before the notice opens.
void AndroidTools::PayFail(const std::string& message) {
    uiHub().inApp_Gui->MessagePanel->setActive(false);
    OKMessage(message);
}

void AndroidTools::OKMessage(const std::string& message) {
    uiHub().message_Gui->OpenOKMessage(message);
}

void AndroidTools::LogoutMessage(const std::string& message) {
    // Logs out only after the player confirms. Passing false avoids a second notice straight after
    // this one.
    uiHub().message_Gui->OpenOKMessage(message, [] { LogOut(false); });
}

void AndroidTools::QueryGameBalance() {
    uiHub().netManager->queryGameBalanceReq();
}

void AndroidTools::Quit() {
    engine().quit();
}

void AndroidTools::Restart() {
    // Without this, the login text that arrives after the reload would be ignored.
    NetManager::isLogin = false;
    world().loadScene("LoadingScene");
}

}  // namespace vexa

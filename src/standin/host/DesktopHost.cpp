/*
 * Answers the game's host calls with panels, stored values and log lines. `create` hands over the
 * settings and the memory only after instantiating the object, so `onCreate` should not count on
 * them; it binds the host and wires the panel buttons. Answers from those buttons, the automatic
 * login and the ad loading pass through `callBack`, which waits a frame and drops them if there is
 * no `Ui_Manager`. The video makes the same check after its countdown.
 */
#include "standin/host/DesktopHost.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "ui/host/ADManger.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {
namespace {

// The panel must have a descendant of this name with a button on it, since the result is used at
// once.
Button& buttonOf(const GameObject& panel, std::string_view name) {
    return panel.findDescendant(name)->require<Button>();
}

}  // namespace

VEXA_COMPONENT(DesktopHost, loginPanel, payPanel, videoPanel, exitPanel, account, age, order, countdown);

DesktopHost& DesktopHost::create(HostSettings settings, Preferences& memory) {
    GameObject& object = instantiate(world().loadTemplate("host/DesktopHost"));
    world().keepAcrossScenes(object);
    DesktopHost& host = object.require<DesktopHost>();
    host.settings_ = std::move(settings);
    // Only the address is kept, so `memory` must outlive the host, which itself survives scene
    // changes.
    host.memory_ = &memory;
    return host;
}

void DesktopHost::onCreate() {
    Host::bound = this;
    bindPanel(
        *loginPanel, [this] { confirmLogin(); }, [] {});
    bindPanel(*payPanel, AndroidTools::QueryGameBalance, [] { AndroidTools::PayFail("支付已取消"); });
    bindPanel(*exitPanel, AndroidTools::Quit, [] {});
    for (InputField* field : {&*account, &*age}) {
        // Submitting either field presses the confirm button, so both ways hide the panel and
        // answer by the same path.
        field->onSubmit.add([this](const std::string&) { buttonOf(*loginPanel, "Confirm").onClick(); });
    }
    buttonOf(*videoPanel, "Skip").onClick.add([this] {
        // The stopped sequence never reaches `VideoCallback`, so a skipped video earns no reward.
        stop("playVideo");
        videoPanel->setActive(false);
    });
}

// The back key belongs to a panel that is up, not to the game behind it. The host is older than any scene, and so is
// updated first.
void DesktopHost::onUpdate() {
    // The order decides who gets the key when several panels are up: the video first, the login
    // last. The press is asked for only when a panel is shown, and the panel's own button then
    // does the closing.
    for (const GameObject* panel : {&*videoPanel, &*exitPanel, &*payPanel, &*loginPanel}) {
        if (!panel->activeSelf() || !input().takePress(Key::Escape)) continue;
        buttonOf(*panel, panel == &*videoPanel ? "Skip" : "Cancel").onClick();
    }
}

void DesktopHost::onDestroy() {
    Host::bound = nullptr;
}

void DesktopHost::bindPanel(GameObject& panel, const Action& confirmed, const Action& cancelled) {
    for (const auto& [name, answer] : {std::pair("Confirm", confirmed), std::pair("Cancel", cancelled)}) {
        // `answer` is copied because the pair it comes from ends with the loop; `panel` is a
        // reference and must live as long as its buttons.
        buttonOf(panel, name).onClick.add([this, &panel, answer] {
            panel.setActive(false);
            start(callBack(answer));
        });
    }
}

/// A real host answers later, and only the main scene listens.
Sequence DesktopHost::callBack(Action callback) {
    co_await nextFrame();
    // This is checked after the wait, because the scene may have changed during that frame.
    if (Ui_Manager::instance) callback();
}

void DesktopHost::Login(int) {
    account->setText(memory_->getString("account"));
    age->setText(memory_->getString("age", "20"));
    loginPanel->setActive(true);
    account->focus();
}

void DesktopHost::confirmLogin() {
    const std::string name = account->text();
    if (name.empty()) return AndroidTools::OKMessage("账号不能为空");
    // `sendLogin` joins the fields as `id:Ann,age:20`, so a comma or colon in the name would blur
    // where a field ends.
    if (name.find_first_of(",:") != name.npos) return AndroidTools::OKMessage("账号不能包含逗号或冒号");
    memory_->setString("account", name);
    memory_->setString("age", age->text());
    memory_->save();
    sendLogin();
}

void DesktopHost::sendLogin() {
    AndroidTools::LoginCallbake(fmt::format("id:{},age:{}", memory_->getString("account"), memory_->getString("age")));
}

void DesktopHost::AutomaticLogin() {
    // Without a stored account nothing is sent back at all, not even a failure.
    if (memory_->hasKey("account")) start(callBack([this] { sendLogin(); }));
}

void DesktopHost::LogOut() {
    // Only the account is forgotten; the stored age still fills the login panel next time.
    memory_->deleteKey("account");
    memory_->save();
}

void DesktopHost::PayByWay(const Order& goods) {
    // The cost counts hundredths: 1205 becomes 12.05, and the two-digit padding keeps the zero.
    order->text = fmt::format("{}\n{}.{:02} 元", goods.name, goods.cost / 100, goods.cost % 100);
    payPanel->setActive(true);
}

void DesktopHost::PayByWay(const std::string&, const std::string&) {
    order->text = "微信支付订单";
    payPanel->setActive(true);
}

void DesktopHost::QuitApp() {
    exitPanel->setActive(true);
}

void DesktopHost::CreateRole(const std::string& userId, const std::string& userName) {
    log::info("Host: role {} created as {}", userId, userName);
}

void DesktopHost::UploadRole(const std::string& userId, const std::string& userName) {
    log::info("Host: role {} is {}", userId, userName);
}

void DesktopHost::InstallApk(const std::string& path) {
    // `file_size` throws if it cannot read the size, so `path` must name an existing file.
    log::info("Host: a phone would now install {} ({} bytes)", path, std::filesystem::file_size(path));
}

void DesktopHost::LoadAd() {
    start(callBack([] { uiHub().adManger->SetIsLoadADTrue(); }));
}

void DesktopHost::Video() {
    // The name must match the one that the skip button stops.
    restart("playVideo", playVideo());
}

Sequence DesktopHost::playVideo() {
    constexpr int length = 3;
    videoPanel->setActive(true);
    // Shows 3, 2 and 1 for one real second each, so the reward comes after three seconds even if
    // game time stands still.
    for (int left = length; left > 0; --left) {
        countdown->text = fmt::format("{} 秒后获得奖励", left);
        co_await realSeconds(1);
    }
    videoPanel->setActive(false);
    if (Ui_Manager::instance) uiHub().adManger->VideoCallback();
}

}  // namespace vexa

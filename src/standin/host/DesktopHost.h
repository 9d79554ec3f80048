// Stands in for the phone's host on a desktop: a login panel, a payment in which no money moves, and a "video" of three
// seconds. Its panels lie above the game and run on unscaled time. It is bound for as long as its object lives.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "ui/host/Host.h"

namespace vexa {

class InputField;
class Preferences;
class Text;

struct HostSettings {
    std::string channel = "test";
    std::string versionName = "1.0.0";
    bool ownExitDialog = false;
};

class DesktopHost final : public Component, public Host {
public:
    Ref<GameObject> loginPanel, payPanel, videoPanel, exitPanel;
    Ref<InputField> account, age;
    Ref<Text> order, countdown;

    /// Makes the host's object, kept across scenes. It remembers the last account in `memory`.
    static DesktopHost& create(HostSettings settings, Preferences& memory);

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    std::string getChannelId() override { return settings_.channel; }
    bool getHadQuit() override { return settings_.ownExitDialog; }
    std::string getVersionname() override { return settings_.versionName; }
    void PayByWay(const Order& goods) override;
    void PayByWay(const std::string& nonce_str, const std::string& prepay_id) override;
    void QuitApp() override;
    void Login(int logintype) override;
    void AutomaticLogin() override;
    void LogOut() override;
    void CreateRole(const std::string& userId, const std::string& userName) override;
    void UploadRole(const std::string& userId, const std::string& userName) override;
    void InstallApk(const std::string& path) override;
    void LoadAd() override;
    void Video() override;

private:
    void bindPanel(GameObject& panel, const Action& confirmed, const Action& cancelled);
    void confirmLogin();
    void sendLogin();
    Sequence callBack(Action callback);
    Sequence playVideo();

    HostSettings settings_;
    Preferences* memory_ = nullptr;
};

}  // namespace vexa

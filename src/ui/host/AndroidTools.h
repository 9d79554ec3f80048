// The game's side of the bridge to the host: it fixes the channel for the run, passes calls on, and takes the host's
// callbacks. In the editor every call does nothing.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/host/Host.h"

namespace vexa {

class AndroidTools : public Component {
public:
    /// The distribution channel's id; "test" in the editor.
    static inline std::string channel = "test";

    void onCreate() override { channel = GetChanel(); }

    static bool inEditor() { return !Host::bound; }
    static std::string GetChanel();
    static bool GetHadQuit();
    static std::string GetVersionName();
    static void Pay(const Host::Order& order);
    static void Pay(const std::string& nonce_str, const std::string& prepay_id);
    static void Login(int logintype = 0);
    static void AutomaticLogin();
    static void LogOut(bool showLog);
    static void CreateRole(const std::string& userId, const std::string& userName);
    static void UploadRole(const std::string& userId, const std::string& userName);
    static void InstallApk(const std::string& path);
    /// The back key in the lobby.
    static void Back();

    // The host's callbacks.

    /// The text is "key:value" pairs joined by commas, with at least "id".
    static void LoginCallbake(std::string_view text);
    static void PayFail(const std::string& message);
    static void OKMessage(const std::string& message);
    static void LogoutMessage(const std::string& message);
    static void QueryGameBalance();
    static void Quit();
    static void Restart();
};

}  // namespace vexa

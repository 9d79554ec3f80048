// Every call that the game makes to the phone's host application, which wraps a distribution channel's login, payment
// and advertising. The host answers on a later frame, through the callbacks of AndroidTools and ADManger.
#pragma once

#include <string>

namespace vexa {

class Host {
public:
    /// Null in the editor, where no host is bound.
    static inline Host* bound = nullptr;

    struct Order {
        int type = 0;
        std::string name, desc;
        int cost = 0;  // In hundredths of a yuan.
        std::string tradeno, signkey;
    };

    virtual ~Host() = default;

    virtual std::string getChannelId() = 0;
    /// The channel has an exit dialog of its own.
    virtual bool getHadQuit() = 0;
    virtual std::string getVersionname() = 0;

    virtual void PayByWay(const Order& order) = 0;
    /// WeChat Pay.
    virtual void PayByWay(const std::string& nonce_str, const std::string& prepay_id) = 0;
    virtual void QuitApp() = 0;
    /// The type is 0 except on "yyb".
    virtual void Login(int logintype) = 0;
    virtual void AutomaticLogin() = 0;
    virtual void LogOut() = 0;
    virtual void CreateRole(const std::string& userId, const std::string& userName) = 0;
    virtual void UploadRole(const std::string& userId, const std::string& userName) = 0;
    virtual void InstallApk(const std::string& path) = 0;

    virtual void LoadAd() = 0;
    virtual void Video() = 0;
    // Kinds of advertisement that the game never shows.
    virtual void Inter() {}
    virtual void Banner() {}
    virtual void NativeInter() {}
    virtual void NativeBanner() {}
};

}  // namespace vexa

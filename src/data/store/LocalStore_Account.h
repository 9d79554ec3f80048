// The facts of the player's account in the save store: a local copy of what the server last said, and the user name
// for the login screen. No password is ever stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

class LocalStore_Account {
public:
    /// Creates the missing keys.
    static void Account_Creation();

    static void SaveAccountCreated(bool created);
    static bool LoadAccountCreated();
    static void SaveNickName(std::string_view name);
    static std::string LoadNickName();
    static void SaveUserName(std::string_view name);
    static std::string LoadUsername();
    /// The battle score.
    static void SaveRanking(int score);
    static int LoadRanking();
    /// 0 without a guild.
    static void SaveGuildID(std::int64_t id);
    static std::int64_t LoadGuildID();
    /// The unit whose portrait is the player's avatar.
    static void SaveHeadID(std::int64_t id);
    static std::int64_t LoadHeadID();
};

}  // namespace vexa

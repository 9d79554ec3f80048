// The entries of the lobby's three tables: chests, the captions of the diamond packs, and rank rewards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Describe.h"

namespace vexa {

/// One possible content of a chest.
struct PropShowInfo {
    int id = 0;
    int num = 0;
    /// The chance of getting it, in percent; 0 means for certain.
    int pro = 0;

    VEXA_FIELDS(PropShowInfo, id, num, pro);
};

struct ClientBoxInfo {
    int id = 0;
    std::vector<PropShowInfo> Props;
    /// In minutes.
    int unlockTime = 0;
    /// The diamonds that open the chest at once while its whole unlock time remains.
    int price = 0;
    /// A picture below "ShopIcon/".
    std::string rewardImg;

    /// "props" is a text that holds the JSON of `Props`.
    void setKey(std::string_view key, std::string_view text);

    static constexpr std::string_view setterKeys[] = {"props"};
    VEXA_FIELDS(ClientBoxInfo, id, Props, unlockTime, price, rewardImg);
};

/// Entry i decorates the i-th diamond pack. The badges are pictures below "ShopIcon/"; empty for none.
struct DiamondShowInfo {
    int id = 0;
    std::string top;
    std::string down;

    VEXA_FIELDS(DiamondShowInfo, id, top, down);
};

struct RewardInfo {
    int propId = 0;
    /// The prop's quality + 1, which picks its frame.
    int level = 0;
    int count = 0;

    VEXA_FIELDS(RewardInfo, propId, level, count);
};

struct BattleGiftInfo {
    int battleScore = 0;
    std::vector<RewardInfo> rewards;

    VEXA_FIELDS(BattleGiftInfo, battleScore, rewards);
};

}  // namespace vexa

// The shop's catalogue, split into one list for each tab, and the one way into every purchase: it goes either to the
// server as a buy with the game's currencies, or through the distribution channel as an order for real money.
#pragma once

#include <string_view>
#include <vector>

#include "data/records/PropIds.h"
#include "engine/scene/Component.h"
#include "net/protocol/LobbyRecords.h"

namespace vexa {

/// Real money counts in hundredths.
inline int wholeYuan(const pb::Prop& price) {
    return price.Num / 100;
}

class InAppManager : public Component {
public:
    static inline Ref<InAppManager> _instanceSdk;

    std::vector<pb::MallInfo> GoldInfos, DiamondInfos, BaseInfos, MilestoneInfos, DayInfos, CelebrationInfos;
    /// Single chests and their ten-packs, paired by position.
    std::vector<pb::MallInfo> BoxInfos, Box10Infos;
    /// Empty until a catalogue brings it.
    pb::MallInfo MonthCardInfo;

    /// Lets `DebugIt` write.
    bool showDebug = false;

    void onStart() override;

    void initData(const std::vector<pb::MallInfo>& dataList);
    /// `cost` only tells real money from the rest: the server charges by the item's id.
    void Purchase(const pb::MallInfo& info, Currency cost);

    /// For the host, which finds this object as "IAPSMANAGER": "gempack_25" grants 25 diamonds on this device alone.
    static void IAPS_Buy(std::string_view id);
    /// These two add to the balance on this device alone.
    static void UnlockGems(int amount);
    static void UnlockCoins(int amount);
    void DebugIt(std::string_view text) const;

private:
    std::vector<pb::MallInfo>* listFor(const pb::MallInfo& info);
    static void queueChests(const pb::MallInfo& info);
    static void BuySuccess(std::string_view productId);
};

}  // namespace vexa

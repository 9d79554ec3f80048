// The rules of the boss-unit shop: browsing the list of LocalStore_Players and unlocking its entries for diamonds.
// It lives in the device's save store alone and talks to no server.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "net/protocol/Forward.h"

namespace vexa {

enum class ChooseOption { None, Next, Previous };

class Shop_Manager : public Component {
public:
    /// One page for each boss, in the list's order.
    std::vector<Ref<GameObject>> Players;
    int currentIndex = 0;

    void onStart() override;

    void SetShopGui(int target);
    void ChooseNext();
    void ChoosePrevious();
    /// Moves without showing, and returns the new index.
    int Choose_Handler(ChooseOption option);
    /// The buy panel alone, for the current entry.
    void CheckIfBossIsLocked() const;
    void BuyPlayer();
    /// Trades stored diamonds for stored coins at a coin pack's rate, if there are enough.
    static void BuyCoin(const pb::MallInfo& info);
};

}  // namespace vexa

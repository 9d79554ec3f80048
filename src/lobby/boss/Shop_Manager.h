// The rules of the boss-unit shop: browsing the list of LocalStore_Players and unlocking its entries for diamonds.
// It lives in the device's save store alone and talks to no server.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vexa {

class Shop_Manager : public Component {
public:
    /// One page for each boss, in the list's order.
    std::vector<Ref<GameObject>> Players;
    int currentIndex = 0;

    void onStart() override;

    void SetShopGui(int target);
    void ChooseNext();
    void ChoosePrevious();
    void BuyPlayer();
};

}  // namespace vexa

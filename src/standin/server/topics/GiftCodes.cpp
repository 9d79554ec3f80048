// Gift codes: each player can use each code once, typed in either case.
#include <algorithm>
#include <cctype>

#include "net/protocol/ProgressMessages.h"
#include "net/protocol/ShopMessages.h"
#include "standin/server/core/Text.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {

pb::ConvertGiftCodeResp answer(Player& me, const pb::ConvertGiftCodeReq& request) {
    const std::string typed = trimmed(request.giftCode);
    const auto upper = [](unsigned char c) { return std::toupper(c); };
    for (const GiftCode& gift : me.tables.rewards.giftCodes) {
        if (!std::ranges::equal(gift.code, typed, {}, upper, upper)) continue;
        me.claim(Tally::CodeUse, gift.id, Reason::CodeUsed);
        pb::ConvertGiftCodeResp reply{me.grant(gift.rewards)};
        me.send(propList(me));  // The client does not ask for it here.
        return reply;
    }
    throw Refusal(Reason::BadCode);
}

}  // namespace vexa::server

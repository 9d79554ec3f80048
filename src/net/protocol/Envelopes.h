// The two envelopes that frames carry: `ReqProtocol` from the client, `NotifyProtocol` from the server.
// This header brings in every message, so only the two ends of the link should include it.
#pragma once

#include "net/protocol/GuildMessages.h"
#include "net/protocol/MailMessages.h"
#include "net/protocol/MatchMessages.h"
#include "net/protocol/PlayerMessages.h"
#include "net/protocol/ProgressMessages.h"
#include "net/protocol/RankingMessages.h"
#include "net/protocol/ShopMessages.h"

// Each envelope's sub-messages, as X(tag, type, field).
// clang-format off
#define VEXA_REQUESTS(X) \
    X(3, VersionReq, versionReq) \
    X(4, LoginReq, loginReq) \
    X(5, KeepAliveReq, keepAliveReq) \
    X(6, ChangePlayerNameReq, changePlayerNameReq) \
    X(7, GetPlayerInfoReq, getPlayerInfoReq) \
    X(8, ChangePlayerHeadReq, changePlayerHeadReq) \
    X(9, EnterRoomReq, enterRoomReq) \
    X(10, ExitRoomReq, exitRoomReq) \
    X(11, SetSoldierReq, setSoldierReq) \
    X(12, CleanSoldierReq, cleanSoldierReq) \
    X(13, CleanRoundArmyReq, cleanRoundArmyReq) \
    X(14, GamePrepareReq, gamePrepareReq) \
    X(15, GameResultUploadReq, gameResultUploadReq) \
    X(16, GetPlayerCardListReq, getPlayerCardListReq) \
    X(17, UpGradePlayerCardReq, upGradePlayerCardReq) \
    X(18, GetPlayerPropListReq, getPlayerPropListReq) \
    X(19, GetPlayerTreasureQueueReq, getPlayerTreasureQueueReq) \
    X(20, OpenPlayerTreasureReq, openPlayerTreasureReq) \
    X(21, UploadPlayerGameLevelGradeReq, uploadPlayerGameLevelGradeReq) \
    X(22, GetPlayerGameLevelGradeInfoReq, getPlayerGameLevelGradeInfoReq) \
    X(23, GetAllMissionInfoReq, getAllMissionInfoReq) \
    X(24, GetPlayerMissionInfoReq, getPlayerMissionInfoReq) \
    X(25, GetPlayerMissionRewardsReq, getPlayerMissionRewardsReq) \
    X(26, GetPlayerMonthCardRewardReq, getPlayerMonthCardRewardReq) \
    X(27, GetPlayerMonthCardRewardsInfoReq, getPlayerMonthCardRewardsInfoReq) \
    X(28, GetShopItemInfoReq, getShopItemInfoReq) \
    X(29, UnlockShopCardSlotReq, unlockShopCardSlotReq) \
    X(30, BuyShopItemReq, buyShopItemReq) \
    X(31, BuyShopCardReq, buyShopCardReq) \
    X(32, CreateOrderReq, createOrderReq) \
    X(33, OpenShopTreasureReq, openShopTreasureReq) \
    X(34, GetAllEmailInfoReq, getAllEmailInfoReq) \
    X(35, ReadEmailReq, readEmailReq) \
    X(36, ReceiveEmailAttachmentReq, receiveEmailAttachmentReq) \
    X(37, ReceiveAllEmailAttachmentReq, receiveAllEmailAttachmentReq) \
    X(38, DeleteReceivedEmailReq, deleteReceivedEmailReq) \
    X(39, SendChatMessageReq, sendChatMessageReq) \
    X(40, MessageTipOffReq, messageTipOffReq) \
    X(41, GetPlayerGuildInfoReq, getPlayerGuildInfoReq) \
    X(42, GetGuildMemberInfoReq, getGuildMemberInfoReq) \
    X(43, CreateGuildReq, createGuildReq) \
    X(44, ChangeGuildInfoReq, changeGuildInfoReq) \
    X(45, ChangeGuildMemberRightReq, changeGuildMemberRightReq) \
    X(46, GetRecommendGuildReq, getRecommendGuildReq) \
    X(47, SearchGuildReq, searchGuildReq) \
    X(48, JoinGuildReq, joinGuildReq) \
    X(49, ApproveJoinGuildReq, approveJoinGuildReq) \
    X(50, GetJoinGuildRequestListReq, getJoinGuildRequestListReq) \
    X(51, QuitGuildReq, quitGuildReq) \
    X(52, DisbandGuildReq, disbandGuildReq) \
    X(53, GetPlayerRankListReq, getPlayerRankListReq) \
    X(54, GetGuildRankListReq, getGuildRankListReq) \
    X(55, CreateTestOrderReq, createTestOrderReq) \
    X(56, QueryGameBalanceReq, queryGameBalanceReq) \
    X(57, ConvertGiftCodeReq, convertGiftCodeReq) \
    X(58, GetRankRewardReq, getRankRewardReq) \
    X(59, GetPlayerRankRewardInfoReq, getPlayerRankRewardInfoReq) \
    X(60, GetPlayerRankMileStoneGiftInfoReq, getPlayerRankMileStoneGiftInfoReq) \
    X(61, UploadPlayerExtInfoReq, uploadPlayerExtInfoReq) \
    X(62, GetPlayerSignInfoReq, getPlayerSignInfoReq) \
    X(63, DataPointBuriedReq, dataPointBuriedReq) \
    X(64, GetPlayerAdvertisementInfoReq, getPlayerAdvertisementInfoReq) \
    X(65, UploadAdvertisementResultReq, uploadAdvertisementResultReq) \
    X(66, GetPlayerActivityInfoReq, getPlayerActivityInfoReq) \
    X(67, ExchangeActivityRewardReq, exchangeActivityRewardReq) \
    X(68, ReissueSignReq, reissueSignReq) \
    X(69, GetAllRankRewardReq, getAllRankRewardReq)

// What the server sends, as X(tag, type, field) again. NotifyProtocol keeps tags 1 to 4 for
// itself, so these start at 5. Replies and broadcasts share the numbering, so a reply's tag does
// not follow from its request's: LoginReq is 4 and LoginResp 6, but EnterRoomReq is 9 and
// EnterRoomResp 15. Both ends must agree on a tag, so give a new message an unused number and do
// not renumber the others.
#define VEXA_NOTIFICATIONS(X) \
    X(5, VersionResp, versionResp) \
    X(6, LoginResp, loginResp) \
    X(7, KeepAliveBDC, keepAliveBDC) \
    X(8, KeepAliveResp, keepAliveResp) \
    X(9, ChangePlayerNameResp, changePlayerNameResp) \
    X(10, PlayerInfoChangeBDC, playerInfoChangeBDC) \
    X(11, GetPlayerInfoResp, getPlayerInfoResp) \
    X(12, ChangePlayerHeadResp, changePlayerHeadResp) \
    X(13, LinkClosedBDC, linkClosedBDC) \
    X(14, PlayerAFKBDC, playerAFKBDC) \
    X(15, EnterRoomResp, enterRoomResp) \
    X(16, EnterRoomBDC, enterRoomBDC) \
    X(17, ExitRoomResp, exitRoomResp) \
    X(18, ExitRoomBDC, exitRoomBDC) \
    X(19, SetSoldierResp, setSoldierResp) \
    X(20, SetSoldierBDC, setSoldierBDC) \
    X(21, CleanSoldierResp, cleanSoldierResp) \
    X(22, CleanSoldierBDC, cleanSoldierBDC) \
    X(23, CleanRoundArmyResp, cleanRoundArmyResp) \
    X(24, CleanRoundArmyBDC, cleanRoundArmyBDC) \
    X(25, GamePrepareResp, gamePrepareResp) \
    X(26, GamePrepareBDC, gamePrepareBDC) \
    X(27, GameStartCountDownBDC, gameStartCountDownBDC) \
    X(28, GameStartBDC, gameStartBDC) \
    X(29, GameResultUploadResp, gameResultUploadResp) \
    X(30, GameSettleReportBDC, gameSettleReportBDC) \
    X(31, GetPlayerCardListResp, getPlayerCardListResp) \
    X(32, UpGradePlayerCardResp, upGradePlayerCardResp) \
    X(33, NewCardBDC, newCardBDC) \
    X(34, GetPlayerPropListResp, getPlayerPropListResp) \
    X(35, GetPlayerTreasureQueueResp, getPlayerTreasureQueueResp) \
    X(36, OpenPlayerTreasureResp, openPlayerTreasureResp) \
    X(37, UploadPlayerGameLevelGradeResp, uploadPlayerGameLevelGradeResp) \
    X(38, GetPlayerGameLevelGradeInfoResp, getPlayerGameLevelGradeInfoResp) \
    X(39, GetAllMissionInfoResp, getAllMissionInfoResp) \
    X(40, GetPlayerMissionInfoResp, getPlayerMissionInfoResp) \
    X(41, GetPlayerMissionRewardsResp, getPlayerMissionRewardsResp) \
    X(42, GetPlayerMonthCardRewardResp, getPlayerMonthCardRewardResp) \
    X(43, GetPlayerMonthCardRewardsInfoResp, getPlayerMonthCardRewardsInfoResp) \
    X(44, GetShopItemInfoResp, getShopItemInfoResp) \
    X(45, UnlockShopCardSlotResp, unlockShopCardSlotResp) \
    X(46, ShopCardSlotUnlockBDC, shopCardSlotUnlockBDC) \
    X(47, BuyShopItemResp, buyShopItemResp) \
    X(48, BuyShopCardResp, buyShopCardResp) \
    X(49, ShopMileStoneGiftBDC, shopMileStoneGiftBDC) \
    X(50, CreateOrderResp, createOrderResp) \
    X(51, PayResultBDC, payResultBDC) \
    X(52, OpenShopTreasureResp, openShopTreasureResp) \
    X(53, GetAllEmailInfoResp, getAllEmailInfoResp) \
    X(54, ReadEmailResp, readEmailResp) \
    X(55, ReceiveEmailAttachmentResp, receiveEmailAttachmentResp) \
    X(56, ReceiveAllEmailAttachmentResp, receiveAllEmailAttachmentResp) \
    X(57, DeleteReceivedEmailResp, deleteReceivedEmailResp) \
    X(58, NewEmailBDC, newEmailBDC) \
    X(59, SendChatMessageResp, sendChatMessageResp) \
    X(60, NewChatMessageBDC, newChatMessageBDC) \
    X(61, MessageTipOffResp, messageTipOffResp) \
    X(62, GetPlayerGuildInfoResp, getPlayerGuildInfoResp) \
    X(63, GetGuildMemberInfoResp, getGuildMemberInfoResp) \
    X(64, CreateGuildResp, createGuildResp) \
    X(65, ChangeGuildInfoResp, changeGuildInfoResp) \
    X(66, GuildAnnouncementBDC, guildAnnouncementBDC) \
    X(67, ChangeGuildMemberRightResp, changeGuildMemberRightResp) \
    X(68, GuildMemberRightChangeBDC, guildMemberRightChangeBDC) \
    X(69, GetRecommendGuildResp, getRecommendGuildResp) \
    X(70, SearchGuildResp, searchGuildResp) \
    X(71, JoinGuildResp, joinGuildResp) \
    X(72, JoinGuildBDC, joinGuildBDC) \
    X(73, ApproveJoinGuildResp, approveJoinGuildResp) \
    X(74, ApproveJoinGuildBDC, approveJoinGuildBDC) \
    X(75, GetJoinGuildRequestListResp, getJoinGuildRequestListResp) \
    X(76, QuitGuildResp, quitGuildResp) \
    X(77, DisbandGuildResp, disbandGuildResp) \
    X(78, GetPlayerRankListResp, getPlayerRankListResp) \
    X(79, GetGuildRankListResp, getGuildRankListResp) \
    X(80, QueryGameBalanceResp, queryGameBalanceResp) \
    X(81, ConvertGiftCodeResp, convertGiftCodeResp) \
    X(82, GetRankRewardResp, getRankRewardResp) \
    X(83, GetPlayerRankRewardInfoResp, getPlayerRankRewardInfoResp) \
    X(84, GetPlayerRankMileStoneGiftInfoResp, getPlayerRankMileStoneGiftInfoResp) \
    X(85, UploadPlayerExtInfoResp, uploadPlayerExtInfoResp) \
    X(86, GetPlayerSignInfoResp, getPlayerSignInfoResp) \
    X(87, DataPointBuriedResp, dataPointBuriedResp) \
    X(88, ChatTipBDC, chatTipBDC) \
    X(89, GameStopBDC, gameStopBDC) \
    X(90, GetPlayerAdvertisementInfoResp, getPlayerAdvertisementInfoResp) \
    X(91, UploadAdvertisementResultResp, uploadAdvertisementResultResp) \
    X(92, GetPlayerActivityInfoResp, getPlayerActivityInfoResp) \
    X(93, ExchangeActivityRewardResp, exchangeActivityRewardResp) \
    X(94, ReissueSignResp, reissueSignResp) \
    X(95, GetAllRankRewardResp, getAllRankRewardResp)
// clang-format on

namespace com::korvat::game::protobuf {

// Turns one entry into an empty optional and an overload of slot() that returns it.
// std::type_identity carries the type alone, with no message built, so the compiler picks the
// member: X(6, LoginResp, loginResp) makes slot(std::type_identity<LoginResp>) return loginResp. A
// type that is not listed fails to compile, and so does one listed twice. std::optional needs the
// complete type, hence the message headers above.
#define VEXA_SLOT(tag, Type, field)                       \
    std::optional<Type> field;                            \
    std::optional<Type>& slot(std::type_identity<Type>) { \
        return field;                                     \
    }
// The comma comes first because the entries continue a list that already has the envelope's own
// fields: X(3, VersionReq, versionReq) becomes `, VEXA_TAG(3, versionReq)`. With the comma behind,
// the last entry would leave one dangling.
#define VEXA_SLOT_TAG(tag, Type, field) , VEXA_TAG(tag, field)

// Holds the listed requests side by side, each in its own slot, with protocolId to tell which one
// is meant. Nothing in the struct keeps a second slot from being filled; makeRequest fills one.
// The optionals store their messages inline, so even an envelope with one message has room for all
// of them. It has to stay an aggregate, without constructors or private members, because
// makeRequest uses designated initializers.
struct ReqProtocol {
    // The Message::id of the slot in use. It stays 0 when the decoded bytes carry no field 1.
    int protocolId = 0;
    // makeRequest sets the same 1 for each request, so on its own it does not tell two of them
    // apart.
    int messageId = 0;
    // The slots and their wire entries come from the same list, so a member and its tag cannot
    // drift apart. The list order is also the order of writing: protocolId, messageId, then the
    // filled slots. No comma stands before the second use of the list, since each entry brings its
    // own.
    VEXA_REQUESTS(VEXA_SLOT)
    VEXA_WIRE(VEXA_TAG(1, protocolId), VEXA_TAG(2, messageId) VEXA_REQUESTS(VEXA_SLOT_TAG))
};

// Carries the outcome in the envelope itself. Replies such as ChangeGuildInfoResp have no fields,
// so Result and Msg are where their success or failure shows.
struct NotifyProtocol {
    int protocolId = 0;
    int messageId = 0;
    // A plain member, so it is written whatever its value. If field 3 is missing, decoding leaves
    // 0; compare with ProtocolConsts::SUCCESS instead of assuming its number.
    int Result = 0;
    Optional<std::string> Msg;  // The text shown on failure.
    // The members above use tags 1 to 4. A list entry that reused one would clash, since Reader
    // gives a field to the first entry that fits its tag and wire type.
    VEXA_NOTIFICATIONS(VEXA_SLOT)
    VEXA_WIRE(VEXA_TAG(1, protocolId), VEXA_TAG(2, messageId), VEXA_TAG(3, Result),
              VEXA_TAG(4, Msg) VEXA_NOTIFICATIONS(VEXA_SLOT_TAG))
};

#undef VEXA_SLOT
#undef VEXA_SLOT_TAG

/// The field of `envelope` that carries a Message.
template <class Message, class Envelope>
std::optional<Message>& slotOf(Envelope& envelope) {
    // A reference into the envelope, valid as long as that lives. The slot may be empty: test it
    // before reading, or assign to fill it.
    return envelope.slot(std::type_identity<Message>());
}

// The id and the slot both follow from the one type, so they cannot disagree. A type outside the
// request list, such as LoginResp, does not compile. The message is taken by value and moved in,
// so a caller that moves its argument pays for no copy.
template <class Message>
ReqProtocol makeRequest(Message message) {
    ReqProtocol envelope{.protocolId = static_cast<int>(Message::id), .messageId = 1};
    // Message has to be named, as it cannot be deduced from the envelope.
    slotOf<Message>(envelope) = std::move(message);
    return envelope;
}

/// A successful reply, or a broadcast.
template <class Message>
NotifyProtocol makeNotification(Message message) {
    // messageId is left out and so is 0, and Msg stays unset. Designators must follow the order of
    // declaration, so protocolId comes before Result. A refusal needs another Result, which this
    // function does not take.
    NotifyProtocol envelope{.protocolId = static_cast<int>(Message::id),
                            .Result = static_cast<int>(ProtocolConsts::SUCCESS)};
    // Fills the slot even for a message without fields. Writer then emits the tag with length 0,
    // so the receiver still sees which message came: ChangeGuildInfoResp, tag 65, is 8A 04 00.
    slotOf<Message>(envelope) = std::move(message);
    return envelope;
}

}  // namespace com::korvat::game::protobuf

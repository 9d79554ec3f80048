// The game-server client. Each sender builds one request and returns at once; each reply or broadcast later runs its
// handler on the main thread, which updates the save store and calls the screens. There is no reconnection.
// Its source is split by topic, one NetManager_*.cpp for each section below.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "net/JsonText.h"
#include "net/protocol/Forward.h"

namespace vexa {

enum class BattleResult;

class Link;

enum class LoginType { Guest = 1, Account = 2 };

class NetManager : public Component {
public:
    NetManager();
    ~NetManager() override;

    void onStart() override;
    void onFixedUpdate() override;
    void onUpdate() override;
    void onDestroy() override;

    // Link

    /// The device's public address; empty until the lookup has succeeded.
    std::string ip;

    /// Sends the envelope that `pb::makeRequest` made. Any thread.
    void Packet(const pb::ReqProtocol& envelope);
    /// Handles one payload from the server.
    void Unpacket(std::string_view payload);
    void keepAliveReq();
    void DisConnect();
    /// Disconnects and quits.
    void reload();

    // For tests, whose game clock outruns the real one.
    /// Null until the start step.
    const Link* link() const { return link_.get(); }
    bool awaitsReply() const;
    /// Blocks until a message is ready for the next physics step, at most for that long. False if none is.
    bool waitForMessage(int milliseconds);

    // Login

    static inline std::int64_t UserId = 0;
    static inline bool isNew = false, isLogin = false;
    /// The account of the last login request.
    std::string accountid;
    /// The progress of an update's download, 0 to 1.
    float processNum = 0;

    void loginReq(LoginType type, const std::string& channel, const std::string& ThirdID,
                  const std::optional<TextDictionary>& dic);
    void ChangePlayerNameReq(const std::string& NickName);
    void getPlayerInfoReq(std::int64_t playerId);
    void changePlayerHeadReq(int headId);

    // Player data

    void getPlayerCardListReq();
    void upGradePlayerCardReq(int cardId);
    void getPlayerPropListReq();
    void getPlayerTreasureQueueReq();
    void OpenPlayerTreasureReq(int location, int type);
    void uploadPlayerGameLevelGradeReq(int gameLevelType, int gameLevelId, int starCount);
    void getPlayerGameLevelGradeInfoReq();

    // Match

    /// The last room entered; empty before the first.
    std::unique_ptr<pb::EnterRoomResp> roomInfo;

    /// Team 1 is blue and team 2 red.
    int GetPlayTeamID() const;
    int GetEnemyTeamID() const;
    std::int64_t GetEnemyID() const;
    std::int64_t GetRoomID() const;

    void enterRoomReq();
    void exitRoomReq();
    /// `m_army_id` is the unit's kind and `m_id` the id of its placement.
    void setSoldierReq(int m_army_id, int m_id, int m_level, float m_xpos, float m_zpos, float health, float demage,
                       float a_speed);
    void cleanSoldierReq(int id);
    void cleanRoundArmyReq();
    void gamePrepareReq();
    /// Sends nothing once the match is settled.
    void gameResultUploadReq(BattleResult result, int star);

    // Commerce

    void getShopItemInfoReq();
    void buyShopItemReq(int mallId);
    /// `costType` 1 pays with coins and 2 with diamonds.
    void buyShopCardReq(int mallId, int costType);
    /// Slots count from 1.
    void unlockShopCardSlotReq(int location);
    void createOrderReq(const pb::MallInfo& info, const std::string& channel, const std::string& payPlat);
    void createTestOrderReq(const pb::MallInfo& info, const std::string& channel, const std::string& payPlat);
    /// What the last order's pay platform wants to know, as a JSON object.
    std::string getPayPlatInfo(const pb::MallInfo& info) const;
    /// Asks the server to settle the last order.
    void queryGameBalanceReq();
    void convertGiftCodeReq(const std::string& code);
    void getPlayerAdvertisementInfoReq();
    void uploadAdvertisementResultReq(int rtype, int location);
    /// Milliseconds since 1970 by the device's clock.
    static std::int64_t GetTimeStamp();

    // Mail and chat

    void getAllEmailInfoReq();
    /// These two send nothing for a mail that already waits for the same reply.
    void readEmailReq(std::int64_t emailId, int emailType);
    void receiveEmailAttachmentReq(std::int64_t emailId, int emailType);
    void receiveAllEmailAttachmentReq();
    void deleteReceivedEmailReq();
    /// Refuses, with a dialog, a repeat of one of the last five lines and more than ten lines a minute.
    void sendChatMessageReq(int channel, const std::string& text);
    void messageTipOffReq(std::int64_t playerId, int type, const std::string& options);

    // Guild

    void getPlayerGuildInfoReq();
    void getGuildMemberInfoReq(std::int64_t guildId);
    void createGuildReq(const std::string& name, const std::string& manifesto, int badge);
    void changeGuildInfoReq(std::int64_t guildId, const std::string& manifesto, const std::string& notice, int badge);
    void changeGuildMemberRightReq(std::int64_t guildId, std::int64_t memberId, int right);
    void getRecommendGuildReq();
    void searchGuildReq(const std::string& name);
    void joinGuildReq(std::int64_t guildId);
    /// `approval` 1 agrees and 0 refuses.
    void approveJoinGuildReq(std::int64_t guildId, std::int64_t userId, int approval);
    void getJoinGuildRequestListReq();
    void quitGuildReq();
    void disbandGuildReq();

    // Progress

    /// Whether today's sign-in reward has been taken.
    bool SignIsCompleted = false;

    void getAllMissionInfoReq();
    void getPlayerMissionInfoReq();
    /// Mission 1 is today's sign-in, and mission c + 1 the star reward of chapter c.
    void getPlayerMissionRewardsReq(int missionId);
    void getPlayerSignInfoReq();
    void reissueSignReq();
    /// The replies name no type and are told apart by their order: ask for types 1, 2 and so on in turn.
    void getPlayerRankListReq(int rankType);
    void getGuildRandListReq();
    void getPlayerRankRewardInfoReq();
    void getPlayerRankMileStoneGiftInfoReq();
    void getRankRewardReq(int score);
    void getAllRankRewardReq();
    void getPlayerMonthCardRewardsInfoReq();
    void getPlayerMonthCardRewardReq(int type, int day);
    void getPlayerActivityInfoReq();
    void exchangeActivityRewardReq(int act_id, const std::vector<pb::Prop>& list);

private:
    // Link

    void ReConnect();
    void Connect(const std::string& address, int port, Action onConnected, Action onDisconnected);
    static void OnConnecting();
    // These two run on the link's thread.
    void OnConnected();
    static void OnDisConnected();
    /// False, and the game must be restarted, when the link is down. Any thread.
    bool send(std::string_view bytes);
    std::optional<std::string> getResp();
    static void addSeconds();
    Sequence getip();
    void noteAnswered(int protocolId);
    void MsgFail(const pb::NotifyProtocol& envelope);
    void dispatch(const pb::NotifyProtocol& envelope);
    void keepAliveResp(const pb::KeepAliveResp& resp);

    std::unique_ptr<Link> link_;
    std::atomic<bool> needRstart = false;
    /// The ids of the replies that are due. The server also sends some replies unasked, so a count would not do.
    std::vector<int> unanswered_;
    mutable std::mutex unansweredLock_;

    // Login

    void versionReq();
    Sequence DownLoadApk(std::string url);
    static std::string getExpInfo(const std::optional<TextDictionary>& dic);
    static void SavePlayerInfo(const pb::PlayerInfo& info);
    void requestRankings(int playerLists);
    static void closeLoading();
    void checkAddiction();
    void loginResp(const pb::LoginResp& resp);
    void ChangePlayerNameResp(const pb::ChangePlayerNameResp& resp);
    void getPlayerInfoResp(const pb::GetPlayerInfoResp& resp);
    void changePlayerHeadResp(const pb::ChangePlayerHeadResp& resp);
    void playerInfoChangeBDC(const pb::PlayerInfoChangeBDC& resp);
    void versionResp(const pb::VersionResp& resp);

    int age = 13;
    bool isHoliday = false;
    /// In seconds: played today before this login, and the running time at the login.
    std::int64_t onlineTime = 0, loginTime = 0;

    // Player data

    void getPlayerCardListResp(const pb::GetPlayerCardListResp& resp);
    void upGradePlayerCardResp(const pb::UpGradePlayerCardResp& resp);
    void newCardBDC(const pb::NewCardBDC& resp);
    void getPlayerPropListResp(const pb::GetPlayerPropListResp& resp);
    void getPlayerTreasureQueueResp(const pb::GetPlayerTreasureQueueResp& resp);
    void openPlayerTreasureResp(const pb::OpenPlayerTreasureResp& resp);
    void uploadPlayerGameLevelGradeResp(const pb::UploadPlayerGameLevelGradeResp& resp);
    void getPlayerGameLevelGradeInfoResp(const pb::GetPlayerGameLevelGradeInfoResp& resp);

    /// The reply to an upgrade does not name its card.
    std::deque<int> upgradesAskedFor_;

    // Match

    /// False for the answer to a change of the set-up that has been taken back: it concerns nobody.
    static bool concernsMatch(int protocolId, bool succeeded);
    void enterRoomResp(const pb::EnterRoomResp& resp);
    void enterRoomBDC(const pb::EnterRoomBDC& resp);
    void setSoldierBDC(const pb::SetSoldierBDC& resp);
    void cleanSoldierBDC(const pb::CleanSoldierBDC& resp);
    void cleanRoundArmyBDC(const pb::CleanRoundArmyBDC& resp);
    void gamePrepareBDC(const pb::GamePrepareBDC& resp);
    void gameStartCountDownBDC(const pb::GameStartCountDownBDC& resp);
    void gameStartBDC(const pb::GameStartBDC& resp);
    void gameSettleReportBDC(const pb::GameSettleReportBDC& resp);

    // Commerce

    void getShopItemInfoResp(const pb::GetShopItemInfoResp& resp);
    void buyShopItemResp(const pb::BuyShopItemResp& resp);
    void buyShopCardResp(const pb::BuyShopCardResp& resp);
    void shopCardSlotUnlockBDC(const pb::ShopCardSlotUnlockBDC& resp);
    void shopMileStoneGiftBDC(const pb::ShopMileStoneGiftBDC& resp);
    void createOrderResp(const pb::CreateOrderResp& resp);
    void payResultBDC(const pb::PayResultBDC& resp);
    void openShopTreasureResp(const pb::OpenShopTreasureResp& resp);
    void convertGiftCodeResp(const pb::ConvertGiftCodeResp& resp);
    void getPlayerAdvertisementInfoResp(const pb::GetPlayerAdvertisementInfoResp& resp);
    void uploadAdvertisementResultResp(const pb::UploadAdvertisementResultResp& resp);
    /// False if the purchase held none.
    bool openBoughtChests();
    void openShopTreasureReq(int id);
    /// A refusal counts as a chest without goods.
    void takeChestReply(const std::vector<pb::Prop>& goods);
    template <class Request>
    void sendOrder(const pb::MallInfo& info, const std::string& channel, const std::string& payPlat);
    bool startPayment(const pb::CreateOrderResp& order) const;

    /// The pay platform of the last order sent, and the id of the last order made.
    std::string curPlat, CurOrderId;
    int chestsAskedFor_ = 0;

    // Mail and chat

    void getAllEmailInfoResp(const pb::GetAllEmailInfoResp& resp);
    void newEmailBDC(const pb::NewEmailBDC& resp);
    void readEmailResp(const pb::ReadEmailResp& resp);
    void receiveEmailAttachmentResp(const pb::ReceiveEmailAttachmentResp& resp);
    void receiveAllEmailAttachmentResp(const pb::ReceiveAllEmailAttachmentResp& resp);
    void deleteReceivedEmailResp(const pb::DeleteReceivedEmailResp& resp);
    void sendChatMessageResp(const pb::SendChatMessageResp& resp);
    void newChatMessageBDC(const pb::NewChatMessageBDC& resp);
    void messageTipOffResp(const pb::MessageTipOffResp& resp);
    void chatTipBDC(const pb::ChatTipBDC& resp);

    /// The replies to reading and collecting do not name their mail.
    std::deque<std::int64_t> readsAskedFor_, giftsAskedFor_;
    /// The lines sent last, newest first; when the current minute of chat began, and the sends counted in it.
    std::deque<std::string> LastChat;
    double LastRefreshChatTime = 0;
    int ChatNum = 0;

    // Guild

    void getPlayerGuildInfoResp(const pb::GetPlayerGuildInfoResp& resp);
    void getGuildMemberInfoResp(const pb::GetGuildMemberInfoResp& resp);
    void createGuildResp(const pb::CreateGuildResp& resp);
    void changeGuildInfoResp(const pb::ChangeGuildInfoResp& resp);
    void changeGuildMemberRightResp(const pb::ChangeGuildMemberRightResp& resp);
    void getRecommendGuildResp(const pb::GetRecommendGuildResp& resp);
    void searchGuildResp(const pb::SearchGuildResp& resp);
    void joinGuildResp(const pb::JoinGuildResp& resp);
    void joinGuildBDC(const pb::JoinGuildBDC& resp);
    void approveJoinGuildResp(const pb::ApproveJoinGuildResp& resp);
    void approveJoinGuildBDC(const pb::ApproveJoinGuildBDC& resp);
    void getJoinGuildRequestListResp(const pb::GetJoinGuildRequestListResp& resp);
    void quitGuildResp(const pb::QuitGuildResp& resp);
    void disbandGuildResp(const pb::DisbandGuildResp& resp);

    // Progress

    void rankRewardsClaimed(const std::vector<pb::Prop>& rewards);
    void getPlayerMissionInfoResp(const pb::GetPlayerMissionInfoResp& resp);
    void getPlayerMissionRewardsResp(const pb::GetPlayerMissionRewardsResp& resp);
    void getPlayerMonthCardRewardResp(const pb::GetPlayerMonthCardRewardResp& resp);
    void getPlayerMonthCardRewardsInfoResp(const pb::GetPlayerMonthCardRewardsInfoResp& resp);
    void getPlayerRankListResp(const pb::GetPlayerRankListResp& resp);
    void getGuildRandListResp(const pb::GetGuildRankListResp& resp);
    void getRankRewardResp(const pb::GetRankRewardResp& resp);
    void getPlayerRankRewardInfoResp(const pb::GetPlayerRankRewardInfoResp& resp);
    void getPlayerSignInfoResp(const pb::GetPlayerSignInfoResp& resp);
    void getPlayerActivityInfoResp(const pb::GetPlayerActivityInfoResp& resp);
    void exchangeActivityRewardResp(const pb::ExchangeActivityRewardResp& resp);
    void reissueSignResp(const pb::ReissueSignResp& resp);
    void getAllRankRewardResp(const pb::GetAllRankRewardResp& resp);
};

}  // namespace vexa

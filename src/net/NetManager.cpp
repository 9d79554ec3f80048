// The link: connecting, sending, the pump, the server's clock, and what happens when the link is lost.
#include "net/NetManager.h"

#include <algorithm>

#include "data/store/LocalStore_Saves.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Engine.h"
#include "net/link/HttpHelper.h"
#include "net/link/Link.h"
#include "net/protocol/Codec.h"
#include "net/protocol/Envelopes.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {
namespace {
constexpr const char* linkLostText = "长时间未执行操作或网络未连接，请重进入游戏。";
}

VEXA_COMPONENT(NetManager);

// Gives `roomInfo` an empty room at once, so that it is not null before the first match.
NetManager::NetManager() : roomInfo(std::make_unique<pb::EnterRoomResp>()) {}
// Defined here because the header only declares `Link`, and `unique_ptr` needs the full type to
// delete it.
NetManager::~NetManager() = default;

void NetManager::onStart() {
    ReConnect();
    start(getip());
}

void NetManager::onDestroy() {
    DisConnect();
    isLogin = false;
}

void NetManager::ReConnect() {
    const LinkSettings& settings = LinkSettings::current();
    // The test server brings its own port, 8888, in place of `settings.port`.
    const bool testServer = AndroidTools::inEditor() && !settings.testServer.empty();
    Connect(
        testServer ? settings.testServer : settings.host, testServer ? LinkSettings::testServerPort : settings.port,
        [this] { OnConnected(); }, OnDisConnected);
}

void NetManager::Connect(const std::string& address, int port, Action onConnected, Action onDisconnected) {
    OnConnecting();
    // Assigned before `connect`, because the callbacks handed over below send through `link_`.
    link_ = std::make_unique<Link>(LinkSettings::current());
    link_->connect(address, port, {std::move(onConnected), std::move(onDisconnected), [this] { keepAliveReq(); }});
}

void NetManager::OnConnecting() {
    log::debug("OnConnecting");
}

void NetManager::OnConnected() {
    log::debug("OnConnected");
    versionReq();
}

void NetManager::OnDisConnected() {
    log::debug("OnDisConnected");
}

void NetManager::DisConnect() {
    // There is no link before the start step, and then this does nothing.
    if (link_) link_->close();
}

void NetManager::reload() {
    DisConnect();
    engine().quit();
}

void NetManager::Packet(const pb::ReqProtocol& envelope) {
    log::debug("{}", pb::toJson(envelope));
    const int replyId = pb::replyIdFor(envelope.protocolId);
    {
        // Noted before sending: were it done afterwards, a quick reply could be handled first and
        // its id would stay due for good. The lock is needed because any thread may send.
        const std::scoped_lock lock(unansweredLock_);
        unanswered_.push_back(replyId);
    }
    // A request that never left gets no reply, so its entry is taken back.
    if (!send(pb::encode(envelope))) noteAnswered(replyId);
}

bool NetManager::send(std::string_view bytes) {
    if (link_ && link_->send(bytes)) return true;
    log::error("{}", linkLostText);
    // Only raises the flag, since this may run off the main thread; `onUpdate` opens the dialog.
    // Nothing here lowers it again, so one failed send ends the session.
    needRstart = true;
    return false;
}

std::optional<std::string> NetManager::getResp() {
    return link_ ? link_->take() : std::nullopt;
}

void NetManager::onFixedUpdate() {
    // The set-up opens on an empty field, and would lose whatever the opponent had done by then.
    if (uiHub().isOpeningOnlineSetUp()) return;
    // Takes at most one payload in each physics step. Those that come meanwhile wait in the link.
    if (const auto payload = getResp()) Unpacket(*payload);
}

// Every frame, so that nothing can get rid of the dialog.
void NetManager::onUpdate() {
    if (needRstart) uiHub().message_Gui->OpenOKMessage(linkLostText, [this] { reload(); });
}

void NetManager::noteAnswered(int protocolId) {
    const std::scoped_lock lock(unansweredLock_);
    // Removes a single entry, so two requests of one kind need two replies: 7, 7, 9 becomes 7, 9.
    // A reply that nobody asked for finds no entry and changes nothing.
    if (const auto due = std::ranges::find(unanswered_, protocolId); due != unanswered_.end()) unanswered_.erase(due);
}

bool NetManager::awaitsReply() const {
    const std::scoped_lock lock(unansweredLock_);
    // A link that is still connecting counts as waiting, even with no request noted yet.
    return link_ && (link_->connecting() || !unanswered_.empty());
}

bool NetManager::waitForMessage(int milliseconds) {
    return link_ && link_->waitForMessage(milliseconds);
}

void NetManager::keepAliveReq() {
    Packet(pb::makeRequest(pb::KeepAliveReq{}));
}

void NetManager::keepAliveResp(const pb::KeepAliveResp& resp) {
    constexpr std::int64_t year10000 = 253'402'300'800'000;  // Keeps the sums of times in range.
    LocalStore_Saves::NowTime = std::clamp<std::int64_t>(resp.systemTime, 0, year10000);
    // Each keep-alive reply starts a ticker, so the former one must stop first. Two at once would
    // add 2000 ms a second.
    cancelInvoke("addSeconds");
    invokeRepeating("addSeconds", 1, 1, addSeconds);
}

void NetManager::addSeconds() {
    // `NowTime` is in milliseconds. This carries it on between keep-alives, and the next reply
    // corrects any drift.
    LocalStore_Saves::NowTime += 1000;
}

Sequence NetManager::getip() {
    // The sequence looks at the call once a frame, so the game runs on while the answer is under
    // way.
    const HttpCall lookup = HttpHelper::Get(LinkSettings::current().addressEcho);
    while (!lookup.done()) co_await nextFrame();
    ip = lookup.body();
}

}  // namespace vexa

/*
 * Shows the player's own guild in tabs and turns what the player does there into server requests.
 * Enabling the view asks for the guild, the join requests and the members; the `Refresh` methods
 * then put such records on screen, building member and applicant rows anew each time. `GuildRight`
 * decides which controls the home and member tabs offer. The member selected last stays in
 * `curMemberInfo`, from which an appointment or an expulsion takes its target.
 */
#include "lobby/guild/Union_Chat.h"

#include <algorithm>

#include "data/store/LocalStore_Account.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/chat/UnionChat_Gui.h"
#include "lobby/guild/GuildRows.h"
#include "lobby/profile/PlayerInfo_Gui.h"
#include "lobby/profile/PlayerTexts.h"
#include "net/NetManager.h"
#include "net/protocol/GuildRight.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/GameName.h"

namespace vexa {
namespace {

NetManager& net() {
    return *uiHub().netManager;
}

std::int64_t guildId() {
    return LocalStore_Account::LoadGuildID();
}

void ask(std::string question, Action yes) {
    uiHub().message_Gui->OpenYesNoMessage(std::move(question), std::move(yes));
}

/// Officers first, and within a right the higher score.
void SortMember(std::vector<pb::GuildMemberInfo>& members) {
    // The factor puts the right above the score as long as scores stay below 100,000. Right 2 with
    // score 500 gives 200,500 and goes ahead of right 1 with score 3,000, which gives 103,000.
    // Equal keys keep their incoming order, because the sort is stable.
    constexpr std::int64_t scorePerRight = 100'000;
    std::ranges::stable_sort(members, std::greater{}, [](const pb::GuildMemberInfo& member) {
        return member.memberRight * scorePerRight + member.playerInfo.battleScore;
    });
}

}  // namespace

VEXA_COMPONENT(Union_Chat, Back_Btn, Home, Member, Approval, HomePanel, MemberPanel, ApprovalPanel, Chat_gui,
               Home_UnionName, Home_MemberNum, Home_Declaration, Home_Notice, Home_HeadImg, Home_Setting_Btn,
               noDeclaration, noNotice, ChangePanel, IconPanel, Change_HeadImg, Change_DeclarationField,
               Change_NoticeField, Change_Head, Change_Icon1, Change_Icon2, Change_Icon3, Change_Icon4, Change_Yes,
               Change_No, MemberItem, ApprovalItem, Member_JobDropdown, Member_ExpelBtn, Member_BreakBtn,
               Member_QuitBtn, memberHint, noApplicants, applicantsDot);

void Union_Chat::onCreate() {
    bindTab(*Home, *HomePanel);
    bindTab(*Member, *MemberPanel);
    bindTab(*Approval, *ApprovalPanel);
    bindSettings();
    bindMemberActions();
}

void Union_Chat::onEnable() {
    net().getPlayerGuildInfoReq();
    net().getJoinGuildRequestListReq();
    net().getGuildMemberInfoReq(guildId());
    restart("lateEnable", switchOnSoon(Home));
}

// The back key leaves the hall also while these are open.
void Union_Chat::onDisable() {
    for (GameObject* panel : {ChangePanel.get(), IconPanel.get()}) {
        if (panel) panel->setActive(false);
    }
}

// Home

void Union_Chat::RefreshMain(const pb::GuildInfo& guild) {
    Home_UnionName->text = guild.guildName;
    Home_MemberNum->text = memberCountText(guild.guildMemberCount);
    showPresentation(guild.guildHeadId, guild.guildManifesto, *guild.guildAnnouncement);
    // Both controls read `GuildRight` at this moment, so a right that changes later shows here
    // only after another call.
    Home_Setting_Btn->object().setActive(guild_right::isOfficer(GuildRight));
    Approval->object().setActive(guild_right::isOfficer(GuildRight));
}

// The settings controls keep their values after the panel is hidden, so the home tab can take them
// over without a new guild record. The name and the member count stay as they are.
void Union_Chat::ChangeChatPanel() {
    showPresentation(chosenBadge_, Change_DeclarationField->text(), Change_NoticeField->text());
}

// `badge_`, the badge image and both texts change together here. `RefreshChange` reads them back
// from the home tab, so these labels must hold the plain texts, and an empty text gets its
// separate note instead of a filler.
void Union_Chat::showPresentation(int badge, const std::string& declaration, const std::string& notice) {
    badge_ = badge;
    Home_HeadImg->setSprite(guildBadge(badge));
    Home_Declaration->text = declaration;
    Home_Notice->text = notice;
    noDeclaration->setActive(declaration.empty());
    noNotice->setActive(notice.empty());
}

void Union_Chat::bindSettings() {
    bindClick(*Home_Setting_Btn, [this] { RefreshChange(); });
    bindClick(*Change_Head, [this] { IconPanel->setActive(true); });
    int badge = 0;
    // The capture is evaluated once per pass, so each button keeps its own number: the first icon
    // chooses badge 1 and the fourth badge 4.
    for (Button* choice : {&*Change_Icon1, &*Change_Icon2, &*Change_Icon3, &*Change_Icon4}) {
        bindClick(*choice, [this, number = ++badge] { chooseBadge(number); });
    }
    // Confirming only sends the request and closes the panel. The home tab keeps its old content
    // until `ChangeChatPanel` or `RefreshMain` runs.
    bindClick(*Change_Yes, [this] {
        net().changeGuildInfoReq(guildId(), Change_DeclarationField->text(), Change_NoticeField->text(), chosenBadge_);
        ChangePanel->setActive(false);
    });
    bindBack(*Change_No, [this] { ChangePanel->setActive(false); });
}

void Union_Chat::RefreshChange() {
    ChangePanel->setActive(true);
    // Starting from the badge on the home tab drops a choice left over from a cancelled edit: with
    // badge 2 shown, picking 4 and pressing No, the next opening starts at 2 again. The call also
    // closes the icon panel.
    chooseBadge(badge_);
    Change_DeclarationField->setText(Home_Declaration->text);
    Change_NoticeField->setText(Home_Notice->text);
}

void Union_Chat::chooseBadge(int badge) {
    chosenBadge_ = badge;
    Change_HeadImg->setSprite(guildBadge(badge));
    IconPanel->setActive(false);
}

// Members

void Union_Chat::bindMemberActions() {
    Member_JobDropdown->onValueChanged.add([this](int index) { appoint(index + 1); });
    // An expulsion is a change of right like any appointment, with `expelled` as the new right,
    // and so takes the same path.
    bindClick(*Member_ExpelBtn, [this] { askToChangeRight("是否开除成员?", guild_right::expelled); });
    bindClick(*Member_BreakBtn, [] { ask("是否解散联盟?", [] { net().disbandGuildReq(); }); });
    bindClick(*Member_QuitBtn, [] { ask("是否退出联盟?", [] { net().quitGuildReq(); }); });
}

void Union_Chat::RefreshMemberPanel(std::vector<pb::GuildMemberInfo> members) {
    // The selected row is about to be removed, so the actions that refer to it are hidden first.
    // `curMemberInfo` keeps its old value until another row is selected.
    showMemberActions(false);
    // Disbanding is offered to the leader and quitting to those below, so the two buttons do not
    // appear together.
    Member_BreakBtn->object().setActive(GuildRight == guild_right::leader);
    Member_QuitBtn->object().setActive(GuildRight < guild_right::leader);
    // An approval reloads only this list.
    if (!members.empty()) Home_MemberNum->text = memberCountText(int(members.size()));
    clearRows(MemberItems);
    SortMember(members);
    for (const pb::GuildMemberInfo& member : members) addMember(member);
}

void Union_Chat::addMember(const pb::GuildMemberInfo& member) {
    GameObject& row = addRow(*MemberItem, std::to_string(member.memberId));
    MemberItems.emplace_back(&row);
    const auto& item = row.require<MemberItemInfo>();
    item.show(member);
    bindClick(*item.DetailsBtn, [userId = member.playerInfo.userId] {
        uiHub().player_Gui->Show();
        net().getPlayerInfoReq(userId);
    });
    // The handler outlives the list passed to `RefreshMemberPanel`, so it captures a copy of the
    // two values it needs and not the record.
    const SelectedMember selection{member.memberId, member.memberRight};
    row.require<Toggle>().onValueChanged.add([this, &row, selection](bool on) {
        row.require<Image>().setSprite(on ? "Union/MemberBgClick" : "Union/MemberBg");
        if (on) selectMember(selection);
    });
}

void Union_Chat::selectMember(SelectedMember member) {
    curMemberInfo = member;
    // The upper comparison is strict: officers cannot manage themselves, their equals or anyone
    // above them. An elite officer who selects another elite member gets no actions.
    const bool manageable = guild_right::isOfficer(GuildRight) && member.memberRight >= guild_right::ordinary &&
                            member.memberRight < GuildRight;
    showMemberActions(manageable);
    if (!manageable) return;
    // The options must be in place before the value is set, since the value is an index into them.
    setOprions();
    Member_JobDropdown->setValueWithoutNotify(member.memberRight - 1);
}

void Union_Chat::showMemberActions(bool shown) {
    Member_JobDropdown->object().setActive(shown);
    Member_ExpelBtn->object().setActive(shown);
    memberHint->setActive(!shown && guild_right::isOfficer(GuildRight));
}

/// Option i stands for right i + 1.
void Union_Chat::setOprions() {
    // A leader is offered the rights up to and including leader, other officers those up to elite.
    // The mapping of index to right relies on the list starting at right 1 and having no gaps.
    const int highest = GuildRight == guild_right::leader ? guild_right::leader : guild_right::elite;
    std::vector<std::string> jobs;
    for (int right = guild_right::ordinary; right <= highest; ++right) jobs.push_back(GameName::GetJobName(right));
    Member_JobDropdown->setOptions(std::move(jobs));
}

// The dropdown goes back to the member's right at once: that stays true after No, the back key or a refusal.
void Union_Chat::appoint(int right) {
    if (right == curMemberInfo.memberRight) return;
    // Setting the value without notification keeps this from calling `appoint` again. If a member
    // with right 1 is given option 1, the dropdown returns to option 0 while the question asks
    // about right 2.
    Member_JobDropdown->setValueWithoutNotify(curMemberInfo.memberRight - 1);
    askToChangeRight("是否将其任命为" + GameName::GetJobName(right) + "?", right);
}

void Union_Chat::askToChangeRight(std::string question, int right) const {
    // The member id is copied when the question opens, so Yes applies to that member even if
    // `curMemberInfo` has changed by then.
    ask(std::move(question),
        [id = curMemberInfo.memberId, right] { net().changeGuildMemberRightReq(guildId(), id, right); });
}

// Applicants

void Union_Chat::RefreshApprovaPanel(const std::vector<pb::GuildMemberInfo>& applicants) {
    clearRows(ApprovalItems);
    for (const pb::GuildMemberInfo& applicant : applicants) {
        GameObject& row = addRow(*ApprovalItem, std::to_string(applicant.memberId));
        ApprovalItems.emplace_back(&row);
        const auto& item = row.require<ApprovalItemInfo>();
        item.show(applicant);
        bindClick(*item.AgreeBtn, [this, &row, id = applicant.memberId] { answerApplicant(row, id, true); });
        bindClick(*item.RefuseBtn, [this, &row, id = applicant.memberId] { answerApplicant(row, id, false); });
    }
    countApplicants();
}

// The row goes as soon as the answer is sent, without waiting for a reply. Its reference must
// leave `ApprovalItems` before the count, or the last applicant would still keep the dots lit.
void Union_Chat::answerApplicant(GameObject& row, std::int64_t memberId, bool agree) {
    net().approveJoinGuildReq(guildId(), memberId, agree ? 1 : 0);
    std::erase(ApprovalItems, Ref(&row));
    row.destroy();
    countApplicants();
}

// Must follow every change to `ApprovalItems`: the note for an empty list, the dot on the tab and
// the red point on the main screen all depend on whether a row is left.
void Union_Chat::countApplicants() {
    const bool any = !ApprovalItems.empty();
    noApplicants->setActive(!any);
    applicantsDot->setActive(any);
    uiHub().main_Gui->setRedPoint("union", any);
}

}  // namespace vexa

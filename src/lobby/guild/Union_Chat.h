// The guild hall: the guild's home with its settings, the members, and the applicants, beside the guild's chat.
// It sends one request for each action and shows what the replies bring.
#pragma once

#include <cstdint>
#include <vector>

#include "lobby/guild/GuildView.h"
#include "net/protocol/Forward.h"

namespace vexa {

class Dropdown;
class Image;
class InputField;
class Text;
class UnionChat_Gui;

class Union_Chat : public GuildView {
public:
    Ref<Toggle> Home, Member, Approval;
    Ref<GameObject> HomePanel, MemberPanel, ApprovalPanel;
    Ref<UnionChat_Gui> Chat_gui;

    Ref<Text> Home_UnionName, Home_MemberNum, Home_Declaration, Home_Notice;
    Ref<Image> Home_HeadImg;
    Ref<Button> Home_Setting_Btn;
    Ref<GameObject> noDeclaration, noNotice;

    Ref<GameObject> ChangePanel, IconPanel;
    Ref<Image> Change_HeadImg;
    Ref<InputField> Change_DeclarationField, Change_NoticeField;
    Ref<Button> Change_Head, Change_Icon1, Change_Icon2, Change_Icon3, Change_Icon4, Change_Yes, Change_No;

    /// The templates of the rows.
    Ref<GameObject> MemberItem, ApprovalItem;
    Ref<Dropdown> Member_JobDropdown;
    Ref<Button> Member_ExpelBtn, Member_BreakBtn, Member_QuitBtn;
    /// Tells an officer to select a member.
    Ref<GameObject> memberHint;
    Ref<GameObject> noApplicants, applicantsDot;

    /// The player's own; 0 until the server has told it. Set it before `RefreshMain`.
    int GuildRight = 0;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void RefreshMain(const pb::GuildInfo& guild);
    /// Puts what the settings panel holds on the home tab.
    void ChangeChatPanel();
    void RefreshMemberPanel(std::vector<pb::GuildMemberInfo> members);
    void RefreshApprovaPanel(const std::vector<pb::GuildMemberInfo>& applicants);

private:
    struct SelectedMember {
        std::int64_t memberId = 0;
        int memberRight = 0;
    };

    void showPresentation(int badge, const std::string& declaration, const std::string& notice);
    void bindSettings();
    void RefreshChange();
    void chooseBadge(int badge);

    void bindMemberActions();
    void addMember(const pb::GuildMemberInfo& member);
    void selectMember(SelectedMember member);
    void showMemberActions(bool shown);
    void setOprions();
    void appoint(int right);
    void askToChangeRight(std::string question, int right) const;

    void answerApplicant(GameObject& row, std::int64_t memberId, bool agree);
    void countApplicants();

    std::vector<Ref<GameObject>> MemberItems, ApprovalItems;
    SelectedMember curMemberInfo;
    /// On the home tab, and in the settings panel.
    int badge_ = 1, chosenBadge_ = 1;
};

}  // namespace vexa

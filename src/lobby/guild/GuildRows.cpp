/*
 * Fills one list row from one record: a guild, a member or an applicant. Each `show` writes its
 * widgets once from the record it is given and keeps nothing of it, so a changed record needs
 * another call. Online state goes through the shared `showPresence`; icons, scores and rates come
 * from the shared profile helpers.
 */
#include "lobby/guild/GuildRows.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/profile/PlayerTexts.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/DIYnumber.h"
#include "ui/widgets/LocalTime.h"

namespace vexa {
namespace {

/// The label keeps the colour of its template for a player who is away.
void showPresence(Text& label, const pb::PlayerInfo& player, const char* awayPattern) {
    // A time of 0 stands for a player who is online now; any other value is formatted with the
    // caller's pattern. Nothing here sets the colour back, so a label that has once turned green
    // needs a fresh row before it shows an absent player.
    const bool online = *player.offLineTime == 0;
    label.text = online ? "当前在线" : localTimeText(player.offLineTime, awayPattern);
    if (online) label.color = Color::hex(0x8fe355);
}

}  // namespace

VEXA_COMPONENT(UnionItemInfo, HeadImg, UnionName, LeaderName, Declaration, Member, JoinBtn);
VEXA_COMPONENT(MemberItemInfo, HeadImg, JobImg, Rank, Job, MemberName, MulCount, MulRate, ArmyLvL, LvLStart, PassRate,
               LastLoadTime, DetailsBtn);
VEXA_COMPONENT(ApprovalItemInfo, HeadImg, Rank, Palyer, ArmyLevel, LoadTime, AgreeBtn, RefuseBtn);

// The limit of 30 is only part of the text, so 12 gives "成员人数：12 / 30"; nothing is compared with
// it here.
std::string memberCountText(int count) {
    return "成员人数：" + std::to_string(count) + " / 30";
}

void UnionItemInfo::show(const pb::GuildInfo& guild) const {
    HeadImg->setSprite(guildBadge(guild.guildHeadId));
    UnionName->text = guild.guildName;
    LeaderName->text = guild.guildPresidentName;
    Declaration->text = guild.guildManifesto;
    Member->text = memberCountText(guild.guildMemberCount);
}

void MemberItemInfo::show(const pb::GuildMemberInfo& member) const {
    HeadImg->setSprite(propIcon(member.playerInfo.headId));
    // The icon and the job text below both come from `memberRight`. `SetJobImg` alone changes the
    // icon and leaves the text as it was.
    SetJobImg(member.memberRight);
    showScore(*Rank, member.playerInfo.battleScore);
    MemberName->text = member.playerInfo.nickName;
    Job->text = jobText(member.memberRight);
    MulCount->text = std::to_string(member.dataInfo.battleTotalCount);
    MulRate->text = winRateText(member.dataInfo);
    ArmyLvL->text = std::to_string(member.dataInfo.cardTotalLevel);
    LvLStart->text = std::to_string(member.dataInfo.gameLevelTotalStar);
    PassRate->text = passRateText(member.dataInfo);
    showPresence(*LastLoadTime, member.playerInfo, "最后登录时间：%Y年%m月%d日");
}

void MemberItemInfo::SetJobImg(int level) const {
    JobImg->setSprite(jobIcon(level));
}

void ApprovalItemInfo::show(const pb::GuildMemberInfo& applicant) const {
    HeadImg->setSprite(propIcon(applicant.playerInfo.headId));
    showScore(*Rank, applicant.playerInfo.battleScore);
    Palyer->text = applicant.playerInfo.nickName;
    ArmyLevel->text = std::to_string(applicant.dataInfo.cardTotalLevel);
    // Applicants show day, hour and minute, where a member's row shows year, month and day.
    showPresence(*LoadTime, applicant.playerInfo, "%m月%d日 %H:%M");
}

}  // namespace vexa

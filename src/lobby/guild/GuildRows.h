// The rows of the guild screen's three lists. Each shows its record; its list binds its buttons.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "net/protocol/Forward.h"

namespace vexa {

class Button;
class DIYnumber;
class Image;
class Text;

std::string memberCountText(int count);

class UnionItemInfo : public Component {
public:
    Ref<Image> HeadImg;
    Ref<Text> UnionName, LeaderName, Declaration, Member;
    Ref<Button> JoinBtn;

    void show(const pb::GuildInfo& guild) const;
};

/// Its object also has the row's toggle and background.
class MemberItemInfo : public Component {
public:
    Ref<Image> HeadImg, JobImg;
    Ref<DIYnumber> Rank;
    Ref<Text> Job, MemberName, MulCount, MulRate, ArmyLvL, LvLStart, PassRate, LastLoadTime;
    Ref<Button> DetailsBtn;

    void show(const pb::GuildMemberInfo& member) const;
    void SetJobImg(int level) const;
};

class ApprovalItemInfo : public Component {
public:
    Ref<Image> HeadImg;
    Ref<DIYnumber> Rank;
    Ref<Text> Palyer, ArmyLevel, LoadTime;
    Ref<Button> AgreeBtn, RefuseBtn;

    void show(const pb::GuildMemberInfo& applicant) const;
};

}  // namespace vexa

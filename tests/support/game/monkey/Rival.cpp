/*
 * Makes one random move per act: of five draws one chats, one sees to the guild and three play at
 * matches. Moves go through attempt, which drops the answer, so a refusal changes nothing here.
 * The state of the guild is asked of the server anew each time; of the match only the count of
 * placements is kept.
 */
#include "support/game/monkey/Rival.h"

#include "data/records/Army.h"
#include "support/Picks.h"

namespace vexa {

using namespace pb;

void Rival::act() {
    switch (random_.range(0, 5)) {
        case 0: attempt(SendChatMessageReq{random_.range(1, 3), awkwardText(random_)}); break;
        case 1: actInGuild(); break;
        default: actInMatch();
    }
    // Messages that no request asked for would otherwise pile up in the client over a round.
    client_.unasked().clear();
}

void Rival::actInGuild() {
    const std::optional<GuildInfo> guild = client_.ask(GetPlayerGuildInfoReq{}).guildInfo;
    if (!guild) {
        const std::vector<GuildInfo> others = client_.ask(GetRecommendGuildReq{}).guildInfos;
        if (!others.empty()) return attempt(JoinGuildReq{pick(random_, others).guildId});
        return attempt(CreateGuildReq{"<b>对手的军团", awkwardText(random_), 1});
    }
    const std::int64_t id = guild->guildId;
    for (const GuildMemberInfo& applicant : client_.ask(GetJoinGuildRequestListReq{}).reqLists)
        attempt(ApproveJoinGuildReq{id, applicant.playerInfo.userId, random_.value() < 0.8f});

    const std::vector<GuildMemberInfo> members = client_.ask(GetGuildMemberInfoReq{id}).memberInfos;
    switch (random_.range(0, 12)) {
        case 0: return attempt(QuitGuildReq{});
        case 1: return attempt(DisbandGuildReq{});
        case 2: return attempt(ChangeGuildInfoReq{id, awkwardText(random_), awkwardText(random_)});
        default: attempt(ChangeGuildMemberRightReq{id, pick(random_, members).memberId, random_.range(0, 5)});
    }
}

void Rival::actInMatch() {
    // Twenty equal draws: 0 to 2 leave or clear, 3 to 5 prepare, 6 to 8 upload a result, 9 to 12
    // enter a room and the other seven place soldiers.
    const int luck = random_.range(0, 20);
    if (luck == 0) return attempt(ExitRoomReq{});
    if (luck == 1) return attempt(CleanRoundArmyReq{});
    // Placements are numbered from 1 upwards, so after ten of them this names 10, 9 or 8.
    if (luck == 2) return attempt(CleanSoldierReq{placements_ - random_.range(0, 3)});
    if (luck < 6) return attempt(GamePrepareReq{});
    if (luck < 9) return attempt(GameResultUploadReq{random_.range(0, 3), random_.range(0, 4)});
    if (luck < 13) return attempt(EnterRoomReq{1});
    // One of the two halves is its own.
    for (const float side : {-1.0f, 1.0f}) {
        const Army kind = random_.value() < 0.5f ? Army::Man : Army::Camel;
        attempt(
            SetSoldierReq{{++placements_, int(kind), 1, side * random_.range(3.f, 20.f), random_.range(-9.f, 9.f)}});
    }
}

}  // namespace vexa

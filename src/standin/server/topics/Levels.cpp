// Level grades, and the missions: mission 1 is today's sign-in, and mission c + 1 the reward for all of chapter c's
// stars.
#include <algorithm>

#include "data/records/LevelValues.h"
#include "net/protocol/ProgressMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

constexpr int signInMission = 1;
constexpr int dailyMissionType = 1;
constexpr int chapterMissionType = 2;

struct ChapterStars {
    int won = 0;
    int possible = 0;
    // Asking for a chapter number that does not exist makes std::map create an entry of 0 won out
    // of 0 possible. The test for possible > 0 keeps such an entry from counting as complete.
    bool complete() const { return possible > 0 && won == possible; }
};

/// The stars of each level that has been won, by level id.
std::map<int, int> gradesOf(const Player& player) {
    std::map<int, int> grades;
    // Grades whose level id lies past the end of the table are left out, because callers use id -
    // 1 as an index into it.
    for (const auto& row : player.store.rows("SELECT level, stars FROM grade WHERE player = ? AND level <= ?",
                                             {player.id, std::ssize(player.tables.levels)})) {
        grades[row.integer(0)] = row.integer(1);
    }
    return grades;
}

// The possible stars come from the level table and the won ones from the player's grades, so a
// chapter without any win is still present, with won at 0.
std::map<int, ChapterStars> chaptersOf(const Player& player) {
    std::map<int, ChapterStars> chapters;
    for (const Tables::Level& level : player.tables.levels) chapters[level.chapter].possible += maxStars;
    for (const auto& [id, stars] : gradesOf(player)) chapters[player.tables.levels[id - 1].chapter].won += stars;
    return chapters;
}

// The cards held must be read before the grant; afterwards a new card could not be told from one
// already owned.
std::vector<pb::Prop> grantAndAnnounceCards(Player& player, const Items& rewards) {
    const std::map<int, int> before = player.cards();
    std::vector<pb::Prop> granted = player.grant(rewards);
    pb::NewCardBDC unlocked;
    for (const pb::Prop& prop : granted) {
        if (isArmyId(prop.Id) && !before.contains(prop.Id)) unlocked.cardIdLists.push_back(prop.Id);
    }
    if (!unlocked.cardIdLists.empty()) player.send(unlocked);
    return granted;
}

}  // namespace

void gradeLevel(Player& player, int levelId, int stars) {
    // A replay can only raise a grade: with 2 stars stored, a result of 1 leaves 2 and a result of
    // 3 makes it 3.
    player.store.run("INSERT INTO grade VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET stars = max(stars, ?3)",
                     {player.id, levelId, stars});
}

pb::GetPlayerMissionInfoResp missionStates(const Player& player) {
    // The sign-in mission is listed for everyone with its goal of 1 already met, so only the
    // claimed flag changes.
    pb::GetPlayerMissionInfoResp reply{{{signInMission, 1, player.get(Tally::SignedIn) != 0}}};
    for (const auto& [chapter, stars] : chaptersOf(player)) {
        // The client offers the reward of every chapter that is listed.
        if (!stars.complete()) continue;
        reply.playerMissionStatus.push_back({chapter + 1, stars.won, player.get(Tally::ChapterClaim, chapter) != 0});
    }
    return reply;
}

pb::UploadPlayerGameLevelGradeResp answer(Player& me, const pb::UploadPlayerGameLevelGradeReq& request) {
    // The client names a level by chapter and number, while grades are stored by id, which is the
    // level's position in the table counted from 1. Reordering the table would therefore attach
    // stored grades to other levels.
    const auto level = std::ranges::find_if(me.tables.levels, [&](const Tables::Level& candidate) {
        return candidate.chapter == request.gameLevelType && candidate.number == request.gameLevelId;
    });
    require(level != me.tables.levels.end() && request.starCount >= 1 && request.starCount <= maxStars,
            Reason::BadRequest);
    const int id = int(level - me.tables.levels.begin()) + 1;
    // Read before the new grade is stored, so that the test further down can tell a first win from
    // a replay.
    const std::map<int, int> grades = gradesOf(me);
    // Levels open in table order, across chapters too: level 8 needs a grade for level 7, of any
    // number of stars.
    require(id == 1 || grades.contains(id - 1), Reason::LevelLocked);

    // Stored before the chapter is totalled below, so that the star that completes it is counted.
    gradeLevel(me, id, request.starCount);
    // The client asks for the missions only at login and after a claim, and may remember another account's.
    if (chaptersOf(me)[level->chapter].complete()) me.send(missionStates(me));
    // A replay may better the stars, but the level's rewards are given for the first win alone.
    if (grades.contains(id)) return {};
    pb::UploadPlayerGameLevelGradeResp reply{grantAndAnnounceCards(me, level->rewards)};
    checkMilestones(me);
    return reply;
}

pb::GetPlayerGameLevelGradeInfoResp answer(Player& me, const pb::GetPlayerGameLevelGradeInfoReq&) {
    pb::GetPlayerGameLevelGradeInfoResp reply;
    for (const auto& [id, stars] : gradesOf(me)) {
        const Tables::Level& level = me.tables.levels[id - 1];
        reply.gradeInfos.push_back({level.chapter, level.number, stars});
    }
    return reply;
}

pb::GetAllMissionInfoResp answer(Player& me, const pb::GetAllMissionInfoReq&) {
    pb::GetAllMissionInfoResp reply;
    reply.missionInfos.push_back({.missionId = signInMission,
                                  .missionType = dailyMissionType,
                                  .Title = me.tables.texts.signInMission,
                                  .requiredGoal = 1});
    for (const auto& [chapter, stars] : chaptersOf(me)) {
        // The goal is every star of the chapter. Chapters count from 1, so the reward table needs
        // an entry at chapter - 1 for each chapter in the level table.
        reply.missionInfos.push_back({.missionId = chapter + 1,
                                      .missionType = chapterMissionType,
                                      .Title = filled(me.tables.texts.chapterMission, std::to_string(chapter)),
                                      .requiredGoal = stars.possible,
                                      .Rewards = me.tables.toProps(me.tables.rewards.chapters[chapter - 1])});
    }
    return reply;
}

pb::GetPlayerMissionInfoResp answer(Player& me, const pb::GetPlayerMissionInfoReq&) {
    return missionStates(me);
}

pb::GetPlayerMissionRewardsResp answer(Player& me, const pb::GetPlayerMissionRewardsReq& request) {
    // Turns away zero and negative ids, so the chapter worked out below is at least 1.
    require(request.missionId >= signInMission, Reason::BadRequest);
    if (request.missionId == signInMission) return {signInMission, signIn(me)};
    const int chapter = request.missionId - 1;
    // An unknown chapter is refused here as incomplete, before its number is used as an index into
    // the rewards.
    require(chaptersOf(me)[chapter].complete(), Reason::NotReached);
    // The claim is kept under the chapter, not the mission: mission 4 is noted under chapter 3,
    // where missionStates looks for it.
    me.claim(Tally::ChapterClaim, chapter);
    return {request.missionId, me.grant(me.tables.rewards.chapters[chapter - 1])};
}

}  // namespace vexa::server

/*
 * Fills the level select from the level manager's list. Show leads to InitLevelPanel, which builds
 * the rows of the highest open level's chapter and switches that level's toggle on. A toggle's
 * handler stores the pick in the manager's `levelIndex` and shows the map, rewards and
 * description; the play button later starts from that index. Changing the chapter rebuilds the
 * rows and stars through refrshLevelPanel, which itself picks no level.
 */
#include "setup/levels/Level_Gui.h"

#include <fmt/core.h>

#include "data/store/LocalStore_Saves.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "net/NetManager.h"
#include "setup/Level_Manager.h"
#include "setup/guide/GameGuideManager.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(Level_Gui, LevelItem, RewardItem, levelList, RedPoint, Map, back_Btn, Play_Btn, Star_Btn, Last_Unit,
               Next_Unit, Unit_Txt, Star_Txt, Reward_Text, description_Txt, GoldStar, GrayStar, Completed, Incomplete);

namespace {

Level_Manager& levels() {
    return *uiHub().level_Manager;
}

std::string title(const LevelValues& level) {
    return fmt::format("{}-{}", level.Unit, level.number());
}

void playPickedLevel() {
    levels().gameMode = GameMode::Levels;
    uiHub().OpenSetUpArmy();
    levels().ResetArmyUsedValues();

    GameGuideManager& guide = *uiHub().GameGuidePanel;
    guide.object().setActive(false);
    // `levelIndex` counts from 0, so the guide runs for the first level alone, and while isNew is
    // set. `isGuideShow` has to be set before RefreshPanel, which otherwise returns at once.
    if (levels().levelIndex != 0 || !NetManager::isNew) return;
    guide.object().setActive(true);
    guide.isGuideShow = true;
    guide.RefreshPanel();
}

}  // namespace

void Level_Gui::onStart() {
    bindBack(*back_Btn, [this] {
        uiHub().SetWhichGuiIsOpen(WhichGuiIsOpen::CanQuit);
        uiHub().OpenPanel(*this, *uiHub().main_Gui);
    });
    bindClick(*Play_Btn, playPickedLevel);
    bindClick(*Last_Unit, [this] { ChangeUnit(Unit_Now, false); });
    bindClick(*Next_Unit, [this] { ChangeUnit(Unit_Now, true); });
    bindClick(*Star_Btn, [this] { claimReward(); });
}

void Level_Gui::Show() {
    uiHub().SetWhichGuiIsOpen(WhichGuiIsOpen::Level_Gui);
    BaseManager::Show();
    InitLevelPanel();
}

void Level_Gui::InitLevelPanel() {
    if (levels().GetHighestLevelId() < 0) {  // The grades have not arrived: nothing is open yet.
        refrshLevelPanel(1);
        return showDetails(levels().LevelsValues.at(0));
    }
    const LevelValues& highest = levels().highestLevel();
    refrshLevelPanel(highest.Unit);
    // Numbers start at 1 and rows at 0: level 3 of a chapter is row 2. Switching the toggle on
    // runs the handler from addLevel, which picks the level and fills in its details.
    GameObject& item = *LevelItemGameObj.at(highest.number() - 1);
    item.require<Toggle>().setOn(true);
    levelList->reveal(item, true);
}

void Level_Gui::refrshLevelPanel(int currentChapter) {
    Unit_Now = currentChapter;
    Unit_Txt->text = fmt::format("第{}章", Unit_Now);
    // Hiding the arrows is what keeps the chapter between 1 and UnitCount; ChangeUnit adds or
    // subtracts 1 without a check.
    Last_Unit->object().setActive(Unit_Now > 1);
    Next_Unit->object().setActive(Unit_Now < levels().UnitCount);

    clearRows(*LevelItem);
    LevelItemGameObj.clear();
    for (const LevelValues& level : levels().LevelsValues) {
        if (level.Unit == Unit_Now) addLevel(level);
    }
    levelList->scrollToTop();
    refreshChapterStars();
}

void Level_Gui::addLevel(const LevelValues& level) {
    GameObject& item = *LevelItemGameObj.emplace_back(addRow(*LevelItem, fmt::format("Level{}", level.number())));
    // Stars decide the look, the Id decides access: if the highest level has Id 7, level 7 is open
    // even without stars and 8 is locked.
    const bool won = level.Stars > 0, locked = level.Id > levels().highestLevel().Id;
    item.at<Text>("level_img/lv_Txt").text = title(level);
    item.at<Image>("level_img").setSprite(won ? Completed : Incomplete);
    item.at("Lock").setActive(locked);
    SetStarNum(item, level.Stars);

    Image& field = item.at<Image>("level_img/Field");
    field.setSprite(fmt::format("Fields/{}", enumName(battlefieldOf(level.design))));
    field.grey = locked;

    Toggle& toggle = item.require<Toggle>();
    toggle.setEnabled(!locked);
    toggle.graphic = item.at(won ? "Selection_2" : "Selection_1");
    // Holds a reference into LevelsValues, so that list must keep its elements in place while the
    // rows exist. Id 1 gives `levelIndex` 0.
    toggle.onValueChanged.add([this, &level](bool on) {
        if (!on) return;
        levels().levelIndex = level.Id - 1;
        showDetails(level);
    });
}

void Level_Gui::SetStarNum(const GameObject& go, int num) const {
    constexpr const char* names[maxStars] = {"star_img", "star_img (1)", "star_img (2)"};
    constexpr int middle = 1;
    for (int k = 0; k < maxStars; ++k) {
        Image& star = go.at<Image>(names[k]);
        star.setSprite(k < num ? GoldStar : GrayStar);
        // With 2 stars all three show, two gold and one gray. With none, a single gray star
        // remains in the middle.
        star.object().setActive(num > 0 || k == middle);
    }
}

void Level_Gui::showDetails(const LevelValues& level) {
    ReflashMap(level.Unit);
    ReflashReward(level);
    description_Txt->text = level.Des;
}

void Level_Gui::ReflashReward(const LevelValues& level) {
    Reward_Text->text = title(level) + "通关奖励";
    clearRows(*RewardItem);
    for (std::size_t i = 0; i < level.rewards.size(); ++i) {
        const pb::Prop& prop = level.rewards[i];
        const GameObject& item = addRow(*RewardItem, fmt::format("Reward{}", i));
        item.at<Text>("Count_Txt").text = std::to_string(*prop.Num);
        item.at<Image>("ReWardImg").setSprite(propIcon(prop.Id));
        item.at<Image>("Ground").setSprite(qualityFrame(levels().getPropLevel(prop.Id) + 1));
    }
}

void Level_Gui::ReflashMap(int map) {
    Map->object().setActive(true);
    Map->setSprite(fmt::format("256assets/6000{}", map));
}

void Level_Gui::refreshChapterStars() {
    ReflashStar(levels().GetUnitAllFinishStars(Unit_Now), levels().GetUnitAllStars(Unit_Now));
}

void Level_Gui::ReflashStar(int Star_now, int Star_count) {
    Star_Txt->text = fmt::format("<color=#ffd954>{}</color>/{}", Star_now, Star_count);
    // With 29 of 30 stars the button and the red point stay off; with 30 they come on, unless the
    // reward was claimed before.
    SetRewardButton(Star_now >= Star_count && !rewardClaimed());
}

void Level_Gui::SetRewardButton(bool state) {
    Star_Btn->interactable = state;
    RedPoint->setActive(state);
}

bool Level_Gui::rewardClaimed() const {
    // The store's number is one above the chapter: chapter 1 asks for 2.
    return LocalStore_Saves::LoadLevelRewardsGet(Unit_Now + 1);
}

void Level_Gui::claimReward() const {
    log::debug("Star_Btn{}", Unit_Now);
    log::debug("Star_Btn{}", rewardClaimed() ? "True" : "False");
    if (rewardClaimed()) return;
    log::debug("领取星级奖励");
    levels().GetUnitReward(Unit_Now);
}

}  // namespace vexa

/*
 * Shows chests one after another, each with its model, title and reward cards. A slot chest comes
 * in through GetBox and then OpenBox; bought chests come in through Openboxs, which queues them in
 * Binfo, and OpenTenBox takes one off the queue at each tap. Both ways meet in OpenBox, and a tap
 * with an empty queue clears the stage and hides the screen.
 */
#include "lobby/chests/BoxOpen_Gui.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/records/PropIds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/protocol/LobbyRecords.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/GameName.h"

namespace vexa {

namespace {

/// Ids above this one are cards.
constexpr int lastPlainPropId = 40000;

// The cards wait for the lid, then rise out of the chest.
constexpr float revealDelay = 0.7f, revealTime = 0.5f, revealRise = 500;
// More cards than fit a row at full size are shown smaller, and still more in two rows.
constexpr int cardsInRow = 8, smallCardsInRow = 12;
constexpr float twoRowScale = 0.62f;

}  // namespace

VEXA_COMPONENT(BoxOpen_Gui, BoxOpenGos, Box, GiftGroup, GoldLight, Gift, title, hint);

void BoxOpen_Gui::onCreate() {
    // Read once, before a reveal first moves the group; a later reading could catch it halfway up.
    repos = GiftGroup->at;
    object().require<Button>().onClick.set([this] { OpenTenBox(); });
}

void BoxOpen_Gui::onEnable() {
    BoxOpenGos->setActive(true);
}

void BoxOpen_Gui::onDisable() {
    // The stage is a separate object and may already be gone when this one is disabled.
    if (BoxOpenGos) BoxOpenGos->setActive(false);
}

void BoxOpen_Gui::GetBox(const pb::PlayerTreasureInfo& info) {
    boxid = info.propId;
}

void BoxOpen_Gui::OpenBox(const std::vector<pb::Prop>& props) {
    if (props.empty()) return;
    object().setActive(true);
    placeChest();
    clearRows(GiftList);
    for (int i = 0; i < std::ssize(props); ++i) addCard(props[i], i);
    revealCards(int(props.size()));
    // The chest on show has already left the queue, so the first of three says that 2 remain.
    hint->text = Binfo.empty() ? "点击屏幕继续" : fmt::format("点击开启下一个（还剩 {} 个）", Binfo.size());
}

void BoxOpen_Gui::Openboxs(std::vector<BoxInfo>& list) {
    // OpenBox returns at once for a chest without goods, so a tap on one would seem to do nothing.
    std::erase_if(list, [](const BoxInfo& chest) { return chest.goods.empty(); });
    if (list.empty()) return;
    Binfo.assign(list.begin(), list.end());
    list.clear();
    OpenTenBox();
}

void BoxOpen_Gui::OpenTenBox() {
    if (Binfo.empty()) {
        clearRows(GiftList);
        Box->destroyChildren();
        object().setActive(false);
        return;
    }
    // Moved out before pop_front, which destroys the element.
    const BoxInfo chest = std::move(Binfo.front());
    Binfo.pop_front();
    boxid = chest.boxid;
    OpenBox(chest.goods);
}

void BoxOpen_Gui::placeChest() {
    Box->destroyChildren();
    GoldLight->setActive(false);  // It swells anew whenever it is shown.
    GoldLight->setActive(true);
    object().require<AudioSource>().play();
    title->text = GameName::GetPropName(boxid);
    // A chest without a model still shows its title and cards.
    if (!isTreasureId(boxid)) {
        log::warning("Chest {} has no model", boxid);
        return;
    }
    instantiate(world().loadTemplate(fmt::format("Box/{}", boxid)), Box.get());
}

void BoxOpen_Gui::addCard(const pb::Prop& prop, int index) {
    GameObject& card = addRow(*Gift, fmt::format("Gift{}", index));
    GiftList.emplace_back(&card);
    card.at<Image>("GiftGround").setSprite(prop.Id > lastPlainPropId ? "ExpText/7" : "ExpText/8");
    showProp(card.at<Image>("GiftGround/Image"), card.at<Image>("GiftAround"), prop);
    card.at<Text>("GiftInfo").text = fmt::format("{}X{}", GameName::GetPropName(prop.Id), *prop.Num);
}

void BoxOpen_Gui::revealCards(int count) {
    GameObject& group = GiftGroup->object();
    // Ten cards give one row at scale 8/10 = 0.8. Fifteen give 8 columns in two rows at 0.62. With
    // 26 there are 13 columns, and 8/13, about 0.615, is the smaller scale and wins.
    const int columns = count <= smallCardsInRow ? count : (count + 1) / 2;
    const float scale = std::min(columns == count ? 1 : twoRowScale, float(cardsInRow) / float(columns));
    group.require<GridLayout>().columns = columns;

    const auto rise = [this, &group, scale](float progress) {
        group.setLocalScale(Vec3(scale * applyEase(Ease::OutQuad, progress)));
        GiftGroup->moveTo(repos - Vec2(0, revealRise * (1 - applyEase(Ease::OutSine, progress))));
    };
    // A tap can open the next chest during a reveal, and two tweens would then fight over the
    // group's scale and place.
    killTweens(group);
    // Puts the group at scale zero right away, so the new cards stay unseen during the delay.
    rise(0);
    // Linear, because rise applies its own two curves to the progress.
    tween(group, revealTime, rise).ease(Ease::Linear).delay(revealDelay);
}

}  // namespace vexa

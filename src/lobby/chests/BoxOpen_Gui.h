// The chest opening screen: a chest bursts open and its rewards fly out as cards. A tap shows the next chest, or
// closes the screen after the last. It is shown and hidden by switching its object.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/GameObject.h"
#include "lobby/chests/BoxInfo.h"
#include "net/protocol/Forward.h"

namespace vexa {

class Rect;
class Text;

class BoxOpen_Gui : public Component {
public:
    /// The stage that the chest stands on, and the holder of its model there.
    Ref<GameObject> BoxOpenGos, Box;
    Ref<Rect> GiftGroup;
    Ref<GameObject> GoldLight;
    /// The template of a reward card.
    Ref<GameObject> Gift;
    Ref<Text> title, hint;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    /// Call this before asking to open a slot chest: the reply does not name its kind.
    void GetBox(const pb::PlayerTreasureInfo& info);
    /// An empty list opens nothing.
    void OpenBox(const std::vector<pb::Prop>& props);
    /// Shows the chests one for each tap, and leaves `list` empty.
    void Openboxs(std::vector<BoxInfo>& list);

private:
    void OpenTenBox();
    void placeChest();
    void addCard(const pb::Prop& prop, int index);
    void revealCards(int count);

    /// The cards of the chest on show.
    std::vector<Ref<GameObject>> GiftList;
    /// The chests still to show.
    std::deque<BoxInfo> Binfo;
    int boxid = 0;
    /// Where `GiftGroup` comes to rest.
    Vec2 repos{0};
};

}  // namespace vexa

// The guild screen of a player without a guild: recommendations and search with a button to apply, and the form that
// founds a guild. The server checks every text.
#pragma once

#include <vector>

#include "lobby/guild/GuildView.h"
#include "net/protocol/Forward.h"

namespace vexa {

class Image;
class InputField;
class ScrollRect;
class Text;
class UnionItemInfo;

class Union_Main : public GuildView {
public:
    Ref<Text> Coin, Diamond;
    Ref<Toggle> Join, Create;
    Ref<GameObject> JoinPanel, CreatePanel;

    Ref<InputField> FindidInput;
    Ref<Button> Random_Btn, Find_Btn;
    Ref<ScrollRect> list;
    /// The template of a row, and what stands in for an empty list.
    Ref<GameObject> UnionItem, noGuilds;

    Ref<InputField> NameInput, DeclarationInput;
    Ref<Toggle> BadgeItem1, BadgeItem2, BadgeItem3, BadgeItem4;
    Ref<Image> badgePreview;
    Ref<Button> Create_Btn;

    void onCreate() override;
    void onEnable() override;

    void refreshJoinView(const std::vector<pb::GuildInfo>& guilds);
    /// Disables the join button that was pressed last, if it is still listed.
    void DisJoinBtn();
    void RefeshUI();

private:
    void bindCreatePage();

    std::vector<Ref<UnionItemInfo>> UnionItems;
    Ref<Button> curJoinBtn;
    int curBadge = 1;
};

}  // namespace vexa

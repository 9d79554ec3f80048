// The mail screen: the list on the left, the selected mail on the right. It shows what `EmailManager` holds; opening it
// asks the server for nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class EmailItem_Gui;
class ScrollRect;
class Text;

class Email_Gui : public CanvasHolder {
public:
    Ref<ScrollRect> list, letter;
    /// The templates of a mail and of an attachment.
    Ref<GameObject> EmailItem, GiftItem;
    Ref<Text> CountNum_txt, contentTitle, SendNameTxt, contentTxt;
    Ref<GameObject> GiftItemPanel;
    Ref<Button> GetButton, DelAllButton, GetAllButton, CloseButton;
    Ref<GameObject> noMail, noSelection, takenStamp;

    void onStart() override;

    /// Also selects the top mail.
    void Open();
    void Close();
    /// Rebuilds the list, with nothing selected.
    void Refresh();
    /// Redraws one mail after its record has changed, without moving it.
    void refreshMail(std::int64_t emailId);

private:
    void addMail(const pb::EmailInfo& mail);
    void select(std::int64_t emailId);
    /// Null if there is none.
    const pb::EmailInfo* selectedMail() const;
    void RefreshContentPanel();

    std::vector<Ref<EmailItem_Gui>> EmailItems;
    std::vector<Ref<GameObject>> GiftItems;
    std::optional<std::int64_t> CurrentEmailItem;
};

}  // namespace vexa

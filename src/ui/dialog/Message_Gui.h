// The one modal dialog: a notice, a question, a wait or a list of rewards. Opening it while it shows replaces what it
// showed. Every action may be empty, and runs after the dialog has closed.
#pragma once

#include <string>
#include <vector>

#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class Image;
class Text;

class MessageRewardItem : public Component {
public:
    Ref<Image> RewardImg, AroundImg;
    Ref<Text> RewardText;
};

class Message_Gui : public BaseManager {
public:
    Ref<Button> ok_Btn, yes_Btn, no_Btn;
    Ref<Text> Message_Txt;
    /// The reward rows; the first child of each is the template of an item.
    Ref<GameObject> UpBox, MidBox, BottomBox;

    void onStart() override;

    /// With an empty text these three do nothing.
    void OpenOKMessage(std::string text, Action ok = {});
    void OpenYesNoMessage(std::string text, Action yes);
    /// Also takes the loading overlay down.
    void OpenYesNoMessage(std::string text, Action yes, Action no);
    /// Without buttons.
    void OpenWaitMessage(std::string text, Action ok = {});
    /// In pages of six; `ok` runs after the last. An empty list opens nothing.
    void OpenRewardMessage(const std::vector<pb::Prop>& props, Action ok = {});

private:
    void init();
    void IsOKPanle(bool isOk);
    void open(std::string text, bool isOk);
    void bind(Button& button, Action& slot);
    static void addReward(GameObject& row, const pb::Prop& prop);

    Action OkCallBack, YesCallBack, NoCallBack;
};

}  // namespace vexa

/*
 * Sends the typed code to the server on one button and closes the popup on the other.
 */
#include "lobby/shop/ConversionCode_Gui.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "net/NetManager.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(ConversionCode_Gui, ok_Btn, close_Btn, conversion_Txt);

void ConversionCode_Gui::onStart() {
    ok_Btn->onClick.add([this] { redeem(); });
    bindBack(*close_Btn, [this] { Close(); });
}

void ConversionCode_Gui::redeem() {
    // An empty field sends nothing. The text must be read before the next line clears it, and
    // clearing keeps a second press from repeating the request.
    if (!conversion_Txt->text().empty()) uiHub().netManager->convertGiftCodeReq(conversion_Txt->text());
    conversion_Txt->setText("");
}

}  // namespace vexa

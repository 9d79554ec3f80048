/*
 * Waits in a sequence, frame by frame, for the parameter service's answer and stores it in Key.
 * The lobby button and the shop tab of the event are then switched together, on or off.
 */
#include "lobby/event/CelebrationManager.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/shop/InApp_Gui.h"
#include "net/GetBatchGameDefinedReq.h"
#include "net/LinkSettings.h"
#include "net/NetManager.h"
#include "net/link/HttpHelper.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {

VEXA_COMPONENT(CelebrationManager);

void CelebrationManager::onStart() {
    // The developer modes run without a server.
    if (uiHub().netManager->enabled()) start(askService());
}

Sequence CelebrationManager::askService() {
    const GetBatchGameDefinedReq question{.appId = 1, .key = "celebration"};
    const HttpCall call =
        HttpHelper::Request(question.toJson(), LinkSettings::current().httpUrl(GetBatchGameDefinedReq::path));
    while (!call.done()) co_await nextFrame();
    if (!call.error().empty()) log::warning("The parameter service did not answer: {}", call.error());

    // The answer is searched as plain text and not parsed, so "true" anywhere in it counts as on.
    // A failed call is only logged and passes through the same test.
    Key = call.body().find("true") != std::string::npos;
    uiHub().main_Gui->Celebration_Btn->object().setActive(Key);
    uiHub().inApp_Gui->CelebrationToogle->object().setActive(Key);
}

}  // namespace vexa

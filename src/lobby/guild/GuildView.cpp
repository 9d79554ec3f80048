/*
 * Makes a toggle's state decide whether its page is active, and lets a view switch a toggle on
 * after 0.1 seconds.
 */
#include "lobby/guild/GuildView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Toggle.h"

namespace vexa {

// The page is captured by reference, so it must live as long as the tab can fire.
void GuildView::bindTab(Toggle& tab, GameObject& page) {
    tab.onValueChanged.add([&page](bool on) { page.setActive(on); });
}

Sequence GuildView::switchOnSoon(Ref<Toggle> toggle) {
    co_await seconds(0.1f);
    toggle->setOn(true);
}

}  // namespace vexa

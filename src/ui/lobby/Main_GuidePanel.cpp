/*
 * Pages through the guide. Every move goes through turnTo, which settles the page and then sets
 * arrows, picture, captions and dots to match it. The size of dot is the number of pages, so
 * captions needs at least as many entries.
 */
#include "ui/lobby/Main_GuidePanel.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "net/NetManager.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(Main_GuidePanel, leftBtn, rightBtn, closeBtn, showImage, dot, captions, lobbyHint);

void Main_GuidePanel::onCreate() {
    closeBtn->object().setActive(false);
    bindClick(*leftBtn, [this] { LeftBtnOnClick(); });
    bindClick(*rightBtn, [this] { RightBtnOnClick(); });
    bindBack(*closeBtn, [this] { close(); });
}

void Main_GuidePanel::onStart() {
    Show();
}

void Main_GuidePanel::Show() {
    if (!NetManager::isNew && !isShow) return;
    object().setActive(true);
    turnTo(1);
}

void Main_GuidePanel::RightBtnOnClick() {
    turnTo(currentNum + 1);
}

void Main_GuidePanel::LeftBtnOnClick() {
    turnTo(currentNum - 1);
}

void Main_GuidePanel::turnTo(int page) {
    // Pages count from 1, and a step past either end stays on that end. The clamp needs at least
    // one dot, or its upper bound falls below 1.
    currentNum = std::clamp(page, 1, totalnum());
    leftBtn->object().setActive(currentNum > 1);
    rightBtn->object().setActive(currentNum < totalnum());
    // Paging back does not hide the button again.
    if (currentNum == totalnum()) closeBtn->object().setActive(true);
    showImage->setSprite("MainGuide/" + std::to_string(currentNum));
    for (int i = 0; i < totalnum(); ++i) captions.at(i)->setActive(i + 1 == currentNum);
    SetDotImage();
}

void Main_GuidePanel::SetDotImage() {
    for (int i = 0; i < totalnum(); ++i)
        dot[i]->setSprite(i + 1 == currentNum ? "MainGuide/choose" : "MainGuide/default");
}

void Main_GuidePanel::close() {
    object().setActive(false);
    // Tested before isShow is cleared, so the hint follows only a guide that was not asked for.
    if (!isShow && lobbyHint) lobbyHint->setActive(true);
    isShow = false;
}

}  // namespace vexa

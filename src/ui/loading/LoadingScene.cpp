/*
 * Loads the main scene while a bar climbs to 100, and lets the scene take over only when the bar
 * is full. Both onStart and AcceptTerms ask for the load, and begun_ lets just the first request
 * through. The sequence sets a target from the load's progress, and countUp moves the bar towards
 * it by one.
 */
#include "ui/loading/LoadingScene.h"

#include "data/store/LocalStore_Saves.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace vexa {
namespace {

constexpr float readyProgress = 0.9f;
constexpr float slowStep = 0.1f;
constexpr int full = 100;

}  // namespace

VEXA_COMPONENT(LoadingScene, LoadingObj, Tips, tips_str);

void LoadingScene::onStart() {
    setPace(2);  // The bar takes a hundred frames however quick the load is.
    LocalStore_Saves::CreateTermsAccepted();
    Loading();
    if (!tips_str.empty()) Tips->text = tips_str[std::size_t(looksRandom().range(0, int(tips_str.size())))];
}

void LoadingScene::onDestroy() {
    setPace(1);
}

void LoadingScene::AcceptTerms() {
    LocalStore_Saves::SaveTermsAccepted(true);
    preferences().save();
    Loading();
}

void LoadingScene::Loading() {
    if (!std::exchange(begun_, true)) start("Loading_CR", Loading_CR());
}

Sequence LoadingScene::Loading_CR() {
    const auto load = world().loadScene("MainScene");
    load->allowActivation = false;
    while (load->progress < readyProgress) {
        num = int(load->progress * full);
        // When the bar has caught up, a frame must pass here, or the loop would spin without
        // yielding. At progress 0.5 the target is 50, and a bar at 30 takes twenty slow steps.
        if (number >= num) co_await nextFrame();
        while (number < num) {
            countUp();
            co_await seconds(slowStep);
        }
    }
    for (num = full; number < num;) {
        countUp();
        co_await nextFrame();
    }
    load->allowActivation = true;
}

void LoadingScene::countUp() {
    LoadingObj->setLocalScale({float(++number) / full, 1, 1});
}

}  // namespace vexa

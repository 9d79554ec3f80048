/*
 * Holds the store settings in one object that outlives its scene and is looked up by tag on each
 * use. `onCreate` lets a later copy destroy itself, and the static readers accept that none may
 * exist.
 */
#include "ui/host/PackagesManager.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace vexa {

VEXA_COMPONENT(PackagesManager, whichStore, GoogleBundle, AmazonShareSuffix, AppleShareSuffix);

void PackagesManager::onCreate() {
    // The one kept from an earlier scene is found first.
    if (find() != this) return object().destroy();
    world().keepAcrossScenes(object());
}

std::string PackagesManager::GetShareURL() const {
    switch (whichStore) {
        case App_Stores::Amazon: return "https://www.amazon.com/" + AmazonShareSuffix;
        case App_Stores::Google: return "https://play.google.com/store/apps/details?id=" + GoogleBundle;
        case App_Stores::IOS: return "https://apps.apple.com/" + AppleShareSuffix;
        case App_Stores::Steam: break;
    }
    // Steam arrives here, so callers must accept an empty link.
    return {};
}

PackagesManager* PackagesManager::find() {
    return world().findWithTag<PackagesManager>("PackagesManager");
}

bool PackagesManager::usesKeyboardAndMouse() {
    const PackagesManager* settings = find();
    // Without a settings object the answer is false, although a new object's own default is Steam.
    return settings && settings->whichStore == App_Stores::Steam;
}

}  // namespace vexa

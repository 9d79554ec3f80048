// The store settings, kept across scenes. Found by the tag "PackagesManager"; a scene may have none.
#pragma once

#include <string>

#include "engine/core/Describe.h"
#include "engine/scene/Component.h"

namespace vexa {

enum class App_Stores { Amazon, Google, IOS, Steam };
VEXA_ENUM_NAMES(App_Stores, Amazon, Google, IOS, Steam)

class PackagesManager : public Component {
public:
    App_Stores whichStore = App_Stores::Steam;
    std::string GoogleBundle, AmazonShareSuffix, AppleShareSuffix;

    void onCreate() override;
    /// The game's page in its store; empty for Steam.
    std::string GetShareURL() const;

    static PackagesManager* find();
    /// The Steam build is played with arrow keys and the mouse wheel.
    static bool usesKeyboardAndMouse();
};

}  // namespace vexa

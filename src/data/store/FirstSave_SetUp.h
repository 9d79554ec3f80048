// Gives the save store its missing defaults. It is created before anything that reads the store.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class LocalStore_Players;

class FirstSave_SetUp : public Component {
public:
    Ref<LocalStore_Players> localStore_Players;

    void onCreate() override;
};

}  // namespace vexa

// The rules of the boss-unit shop.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class Shop_Manager : public Component {};

}  // namespace vexa

// Sizes a picture so that it covers its parent without being stretched. The pivot says which part stays in view.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class CoverParent final : public Component {
public:
    void onLateUpdate() override;
};

}  // namespace vexa

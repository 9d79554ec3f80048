// Gives a list item its natural size when it starts, whatever scale it was made with.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class ItemTools : public Component {
public:
    void onStart() override;
};

}  // namespace vexa

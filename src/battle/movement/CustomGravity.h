// A constant downward force on the object's rigid body while this is enabled.
#pragma once

#include "engine/scene/GameObject.h"

namespace vexa {

class Rigidbody;

class CustomGravity : public Component {
public:
    void onCreate() override;
    void onFixedUpdate() override;

    float gravity = 9.81f;

private:
    Ref<Rigidbody> thisRB;
};

}  // namespace vexa

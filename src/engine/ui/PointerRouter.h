// Turns the raw moves of the mouse and of each finger into enters, presses, drags and clicks on interface objects.
#pragma once

#include <map>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandler.h"

namespace vexa {

class ScrollRect;

class PointerRouter {
public:
    void route(const PointerInput& input);
    void route(const WheelInput& wheel);

    /// The object itself or its nearest ancestor that has a running handler.
    static GameObject* receiverOf(GameObject* hit);

private:
    using Handlers = std::vector<Ref<Component>>;
    struct Pointer {
        Vec2 position{0}, pressedAt{0};
        bool down = false;
        Handlers hovered, pressed;
        Ref<GameObject> pressedObject;
        Ref<ScrollRect> scrolling;
    };

    static void hover(Pointer& pointer, GameObject* hit, const PointerEvent& event);
    static void press(Pointer& pointer, GameObject* hit, const PointerEvent& event);
    static void drag(Pointer& pointer, const PointerEvent& event);
    static void release(Pointer& pointer, GameObject* hit, const PointerEvent& event);

    std::map<int, Pointer> pointers_;
};

}  // namespace vexa

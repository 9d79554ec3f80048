/*
 * Turns pointer and wheel input into handler calls and scrolling. Each pointer id has its own
 * state: what it hovers, what it pressed and which list it scrolls. A pointer input updates the
 * hover first; after that a move may drag, while a press or a lift first ends any press still
 * open. Once a drag has gone far enough, a list around the pressed object may take it over.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"

namespace vexa {
namespace {

constexpr float dragThreshold = 10;  // Canvas units.

using Handlers = std::vector<Ref<Component>>;

Handlers handlersOn(const GameObject* object) {
    Handlers handlers;
    if (!object) return handlers;
    for (const auto& component : object->components()) {
        // A handler that is not running does not count, so `receiverOf` passes over it to the
        // parents.
        if (component->running() && dynamic_cast<PointerHandler*>(component.get())) handlers.emplace_back(*component);
    }
    return handlers;
}

void send(const Handlers& handlers, void (PointerHandler::*operation)(const PointerEvent&), const PointerEvent& event) {
    for (Component* component : handlers) {
        // Tested just before the call, since an earlier handler may have removed this one.
        if (component) guarded([&] { (dynamic_cast<PointerHandler*>(component)->*operation)(event); });
    }
}

Handlers without(Handlers handlers, const Handlers& others) {
    std::erase_if(handlers, [&](Component* handler) {
        return std::ranges::any_of(others, [&](Component* other) { return other == handler; });
    });
    return handlers;
}

/// The nearest list around the object that scrolls along the axis, or else just the nearest.
ScrollRect* listAround(GameObject* object, int axis) {
    ScrollRect* nearest = nullptr;
    for (; object; object = object->parent()) {
        auto* list = object->get<ScrollRect>();
        if (list && list->running() && list->content) {
            if (list->scrolls(axis)) return list;
            if (!nearest) nearest = list;
        }
        // A canvas with its own order ends the search, so a drag on it does not scroll a list
        // further out. A list on the canvas object itself was tested first and still counts.
        if (const auto* canvas = object->get<Canvas>(); canvas && canvas->order) break;
    }
    return nearest;
}

}  // namespace

GameObject* PointerRouter::receiverOf(GameObject* hit) {
    while (hit && handlersOn(hit).empty()) hit = hit->parent();
    return hit;
}

void PointerRouter::route(const PointerInput& input) {
    Pointer& pointer = pointers_[input.id];
    // The delta needs the old position, so this comes before the new one is stored. It stays zero
    // while nothing is pressed.
    const PointerEvent event{input.id, input.position, pointer.down ? input.position - pointer.position : Vec2(0)};
    pointer.position = input.position;
    GameObject* hit = ui().objectAt(input.position);
    hover(pointer, hit, event);

    if (input.phase == PointerInput::Phase::Move) {
        if (pointer.down && event.delta != Vec2(0)) drag(pointer, event);
        return;
    }
    const bool lifted = input.phase == PointerInput::Phase::Up;
    // A press whose release was lost ends without a click.
    if (pointer.down) release(pointer, lifted ? hit : nullptr, event);
    if (!lifted) return press(pointer, hit, event);
    if (input.id == PointerInput::mouse) return;
    // A lifted finger is over nothing: its handlers hear the exit and its state is dropped. The
    // mouse keeps both.
    hover(pointer, nullptr, event);
    pointers_.erase(input.id);
}

void PointerRouter::route(const WheelInput& wheel) {
    if (ScrollRect* list = listAround(ui().objectAt(input().mousePosition()), 1)) list->turnWheel(wheel.notches);
}

void PointerRouter::hover(Pointer& pointer, GameObject* hit, const PointerEvent& event) {
    Handlers now;
    // Ancestors count as hovered too, so moving from a parent onto its child sends the parent no
    // exit.
    for (; hit; hit = hit->parent()) std::ranges::copy(handlersOn(hit), std::back_inserter(now));
    const Handlers before = std::exchange(pointer.hovered, now);
    send(without(before, now), &PointerHandler::OnPointerExit, event);
    send(without(now, before), &PointerHandler::OnPointerEnter, event);
}

void PointerRouter::press(Pointer& pointer, GameObject* hit, const PointerEvent& event) {
    pointer.down = true;
    pointer.pressedAt = event.position;
    pointer.pressedObject = hit;
    pointer.pressed = handlersOn(receiverOf(hit));
    if (ScrollRect* list = listAround(hit, 1)) list->stopMovement();
    // Pressing anywhere but on the focused field takes its focus away, before the pressed handlers
    // hear of it.
    if (InputField* field = ui().focusedField(); field && receiverOf(hit) != &field->object()) {
        guarded([&] { field->blur(); });
    }
    send(pointer.pressed, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::drag(Pointer& pointer, const PointerEvent& event) {
    if (pointer.scrolling) return pointer.scrolling->drag(event.delta);
    const Vec2 travel = event.position - pointer.pressedAt;
    // The threshold is in canvas units and travel in pixels: at a scale of 1.5 a drag must pass 15
    // pixels.
    if (glm::length(travel) > dragThreshold * Canvas::scaleFactor()) {
        pointer.scrolling = listAround(pointer.pressedObject, std::abs(travel.x) > std::abs(travel.y) ? 0 : 1);
    }
    if (!pointer.scrolling) return send(pointer.pressed, &PointerHandler::OnDrag, event);
    pointer.scrolling->beginDrag();
    // Hands over the whole travel since the press, not just the last step, so the list catches up
    // with the pointer.
    pointer.scrolling->drag(travel);
    // Emptying `pressed` keeps `release` from sending a second release or a click.
    send(std::exchange(pointer.pressed, {}), &PointerHandler::OnPointerUp, event);
}

void PointerRouter::release(Pointer& pointer, GameObject* hit, const PointerEvent& event) {
    pointer.down = false;
    if (ScrollRect* list = std::exchange(pointer.scrolling, nullptr)) list->endDrag();
    const Handlers pressed = std::exchange(pointer.pressed, {});
    // The two steps form an intersection, as a click needs press and release on the same handler.
    // Pressed {a, b} and released over {b, c}: the inner step leaves {a}, the outer {b}.
    const Handlers clicked = without(pressed, without(pressed, handlersOn(receiverOf(hit))));
    send(pressed, &PointerHandler::OnPointerUp, event);
    send(clicked, &PointerHandler::OnPointerClick, event);
}

}  // namespace vexa

// Runs the interface: lays out the canvases that are on, hands pointers and keys to their objects, and draws them.
// What is inactive or on a canvas that is off is never visited.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ShownRect.h"

namespace vexa {

class Canvas;
class InputField;
class PointerRouter;
class UiRenderer;

class UiSystem : public System {
public:
    UiSystem();
    ~UiSystem() override;

    /// The frontmost object that takes a tap at this pixel, or null.
    GameObject* objectAt(Vec2 pixels);
    /// The field that the keyboard is typing into, or null.
    InputField* focusedField() const;
    /// Whether something opaque fills the window, so that the world need not be drawn.
    bool coversScreen();
    /// Active, and on canvases that are all on.
    static bool isShown(const GameObject& object);

    void layOut();
    /// From back to front, starting at the last thing that hides the whole window. Valid until the next call.
    const std::vector<ShownRect>& survey();

    void add(Canvas& outermost);
    void beginFrame() override;
    void lateUpdate() override;
    void draw() override;

private:
    friend class InputField;
    struct Layer {
        int order;
        ShownRect root;
    };

    void collectAll();
    void collect(ShownRect shown);
    std::vector<ShownRect>::iterator findCover();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Layer> layers_;  // Waiting to be collected.
    std::vector<ShownRect> shown_;
    Ref<InputField> focused_;
    Vec2 laidOutFor_{0};
    std::unique_ptr<PointerRouter> pointers_;
    std::unique_ptr<UiRenderer> renderer_;
};

inline UiSystem& ui() {
    return engineSystem<UiSystem>();
}

}  // namespace vexa

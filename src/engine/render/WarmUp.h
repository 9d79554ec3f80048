// Gets models and landscapes ready ahead of their first picture, on a thread that takes only idle time. It works only
// while pictures are drawn, and nothing depends on it: what is needed before its turn is made on the spot.
#pragma once

#include <deque>
#include <memory>

#include "engine/scene/Engine.h"
#include "engine/scene/Ref.h"

namespace vexa {

class GameObject;

class WarmUp : public System {
public:
    WarmUp();
    ~WarmUp() override;

    /// The object and all below it, active or not. Objects take their turns in the order added.
    void add(GameObject& root);

    void draw() override;

private:
    class Worker;

    std::deque<Ref<GameObject>> waiting_;
    std::unique_ptr<Worker> worker_;
};

inline WarmUp& warmUp() {
    return engineSystem<WarmUp>();
}

}  // namespace vexa

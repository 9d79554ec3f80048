// The base fixture: a fresh engine without a window, which fails the test if any callback threw.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/Engine.h"
#include "engine/scene/World.h"

namespace vexa {

class EngineTest : public ::testing::Test {
protected:
    ~EngineTest() override;

    /// Loads a scene whose roots are written here, in the content notation.
    static void loadScene(std::string_view roots);
    /// Throws if there is no such object or component.
    template <class T = GameObject>
    static T& find(std::string_view path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return findObject(path);
        } else {
            return findObject(path).require<T>();
        }
    }
    void step(int frames = 1);
    void run(float seconds);

    Engine testEngine;

private:
    static GameObject& findObject(std::string_view path);
};

}  // namespace vexa

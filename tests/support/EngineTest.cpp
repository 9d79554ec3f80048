/*
 * Gives engine tests scenes written as text, a lookup that throws and frame stepping, and on
 * destruction reports the engine's collected faults as test failures.
 */
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/Resources.h"

namespace vexa {

EngineTest::~EngineTest() {
    for (const std::string& fault : testEngine.faults()) ADD_FAILURE() << "A callback threw: " << fault;
}

void EngineTest::loadScene(std::string_view roots) {
    static int count = 0;
    // The counter runs on through the whole process, giving TestScene1, then TestScene2, so a
    // later definition does not reuse an earlier name.
    const std::string name = fmt::format("TestScene{}", ++count);
    resources::define(name + ".vx", fmt::format("{} {{ {}\n}}", name, roots));
    world().loadSceneNow(name);
}

GameObject& EngineTest::findObject(std::string_view path) {
    GameObject* found = world().find(path);
    if (!found) throw Error(fmt::format("no object '{}'", path));
    return *found;
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) testEngine.step();
}

void EngineTest::run(float seconds) {
    step(int(std::lround(seconds / Engine::frameLength)));
}

}  // namespace vexa

/*
 * Steps the loading scene frame by frame, with an empty main scene to follow it, and checks the
 * tip, the full bar, the stored consent and the moment of the change.
 */
#include "ui/loading/LoadingScene.h"

#include <gmock/gmock.h>

#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "support/Driver.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

using LoadingSceneTest = EngineTest;

TEST_F(LoadingSceneTest, ShowsATipAndFillsTheBarOnceBeforeTheMainSceneTakesOver) {
    // Resources outlast the scene, so the text is kept here and put back at the end.
    const std::string mainScene = resources::tryRead("MainScene.vx").value_or("");
    resources::define("MainScene.vx", "MainScene {}");
    world().loadSceneNow(LoadingScene::sceneName);
    Driver driver;
    auto& loading = find<LoadingScene>("Loading");
    driver.step();
    EXPECT_THAT(loading.tips_str, ::testing::Contains(loading.Tips->text));
    // The fallback of -1 tells a stored 0 from an entry that is absent.
    EXPECT_EQ(preferences().getInt("TermsAccepted", -1), 0);

    driver.until([&] { return loading.number == 50; });
    loading.AcceptTerms();
    // After these 50 frames the bar is full but the scene has not changed yet; that takes up to
    // two more.
    driver.step(50);
    EXPECT_EQ(loading.LoadingObj->localScale(), Vec3(1));
    EXPECT_EQ(world().sceneName(), "LoadingScene");
    driver.step(2);
    EXPECT_EQ(world().sceneName(), "MainScene");
    EXPECT_EQ(preferences().getInt("TermsAccepted"), 1);
    resources::define("MainScene.vx", mainScene);
}

}  // namespace
}  // namespace vexa

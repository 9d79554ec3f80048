/*
 * Loads a doll whose animator controller is written inline, sets parameters, runs game time, then
 * checks state names, heard events and bone poses. The fixture puts an event log, a bone
 * attachment and the animator into one scene, so a clip can be judged by what it announces, where
 * it moves a bone and what hangs on that bone. load() has to come first, because the other helpers
 * look the doll up by name.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/model/BoneAttachment.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

using testing::ElementsAre;

class ClipEventLog : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> names;
    std::vector<float> tipHeights;

    void onAnimationEvent(const AnimationEvent& event) override {
        names.push_back(event.name);
        // Tip hangs on the Spine bone, so its height records the pose in force while this event is
        // delivered, not the one at the end of the frame.
        tipHeights.push_back(object().at("Tip").position().y);
        if (event.name == "Freeze") object().require<Animator>().setEnabled(false);
    }
};
VEXA_COMPONENT(ClipEventLog);

struct PickClip : StateBehaviour {
    int index = 0;
    VEXA_FIELDS(PickClip, index);
    void onStateEnter(Animator& animator) override { animator.setInteger("Choice", index); }
};
VEXA_STATE_BEHAVIOUR(PickClip);

class AnimatorTest : public EngineTest {
protected:
    Animator& load(const std::string& controller) {
        // At rest the shoulder is at 1 0 0, the elbow at 1 -1 0 and the hand at 1 -2 0, so the arm
        // is two bones of length 1.
        loadScene(R"(Doll {
            +ModelRenderer { model = { rig = { Spine { ArmR { at = 1 0 0; ElbowR { at = 0 -1 0; HandR { at = 0 -1 0; reaches = true } } } } } } }
            +ClipEventLog {}
            Tip { +BoneAttachment { bone = Spine } }
            +Animator { controller = { )" +
                  controller + " } } }");
        return find<Animator>("Doll");
    }
    static ClipEventLog& heard() { return find<ClipEventLog>("Doll"); }
    static Transform bone(std::string_view name) {
        const ModelRenderer& renderer = find<ModelRenderer>("Doll");
        return renderer.pose(PoseUse::Rules)[renderer.model->rig().find(name)];
    }
};

TEST_F(AnimatorTest, TriggersLatchUntilUsedAndNamesAreCaseSensitive) {
    Animator& animator = load(R"(
        triggers = Hit; ints = [Rank, rank]
        Idle { clip = {}; Hurt { when = [Hit, "Rank > 1"] } }
        Hurt { clip = { length = 0.5 }; Idle { exit = 1 } })");
    animator.setTrigger("Hit");
    animator.setInteger("rank", 2);
    run(1);
    // The 2 went to rank, so Rank is still 0 and Hurt has to wait. Hit stays set meanwhile:
    // raising Rank is enough later.
    EXPECT_EQ(animator.stateName(), "Idle");
    animator.setInteger("Rank", 2);
    run(0.45f);
    EXPECT_EQ(animator.stateName(), "Hurt");
    run(0.2f);
    EXPECT_EQ(animator.stateName(), "Idle");
    animator.rebind();
    EXPECT_EQ(animator.getInteger("Rank"), 0);
}

TEST_F(AnimatorTest, ABehaviourRunsBeforeTheClipIsChosen) {
    Animator& animator = load(R"(
        bools = Go; ints = Choice
        Idle { clip = {}; Act { when = Go } }
        Act { +PickClip { index = 1 }; chooser = Choice; clip = [{ events = [0 First] }, { events = [0 Second] }] })");
    animator.setBool("Go", true);
    run(3);
    // Choice starts at 0, so choosing the clip before PickClip writes its 1 would give First.
    EXPECT_THAT(heard().names, ElementsAre("Second"));
}

TEST_F(AnimatorTest, NoEventIsSkippedInLongFramesAndEachSeesItsOwnPose) {
    Animator& animator = load(R"(
        floats = [Rate 1, Other]
        Spin {
            speedParameter = Rate
            clip = { length = 0.1; loop = true; events = [0.5 Top, 0 Bottom]; Spine { move = [0 0 0 0, 0.5 0 2 0] } }
        })");
    animator.setFloat("Rate", 2.2f);
    gameClock().timeScale = 6;
    step();
    // Five events mean that the single step covered 2 to 2.5 loops of the 0.1 second clip. They
    // come in order of time, although the clip lists Top first.
    EXPECT_THAT(heard().names, ElementsAre("Bottom", "Top", "Bottom", "Top", "Bottom"));
    EXPECT_THAT(heard().tipHeights, ElementsAre(0, 2, 0, 2, 0));
}

TEST_F(AnimatorTest, FadesBetweenClipsAndHoldsItsPoseWhenDisabled) {
    Animator& animator = load(R"(
        bools = Up
        Low { clip = {}; High { when = Up; fade = 1 } }
        High { clip = { events = [0.5 Freeze, 0.6 Never]; Spine { move = 0 4 0 } } })");
    animator.setBool("Up", true);
    run(2);
    // Freeze disables the animator halfway through the fade from height 0 to 4, so the pose stays
    // near 2 for the rest of the run and the event at 0.6 is not sent.
    EXPECT_NEAR(bone("Spine").position.y, 2, 0.1f);
    EXPECT_THAT(heard().names, ElementsAre("Freeze"));
}

TEST_F(AnimatorTest, DrawingFollowsTheBoneWithoutMovingWhatTheRulesSee) {
    load("Rise { clip = { Spine { move = [0 0 0 0, 1 0 2 0] } } }");
    run(1);
    EXPECT_NEAR(find<BoneAttachment>("Doll/Tip").placement().position.y, 2, 0.01f);
    EXPECT_EQ(find("Doll/Tip").position().y, 0);
}

TEST_F(AnimatorTest, AnArmBendsOrStretchesToItsHand) {
    load("Point { clip = { HandR { move = [0 1 0 1, 1 1 0 3] } } }");
    // The hand's target lies 1 and then 3 from the shoulder. The arm is 2 long, so it must bend
    // for the first and stretch for the second, with its joints still meeting.
    for (const float reach : {1.0f, 3.0f}) {
        EXPECT_LT(glm::distance(bone("HandR").position, Vec3(1, 0, reach)), 0.01f);
        EXPECT_LT(glm::distance(bone("ElbowR").apply({0, -1, 0}), bone("HandR").position), 0.01f);
        EXPECT_LT(glm::distance(bone("ArmR").apply({0, -1, 0}), bone("ElbowR").position), 0.01f);
        run(1.1f);
    }
}

}  // namespace
}  // namespace vexa

/*
 * Loads small scenes from text, moves time by hand and compares what happened with an exact list.
 * Probe writes its lifecycle callbacks, sequence steps and noted calls to the shared trace;
 * taken() hands that list over and empties it, so an expectation covers only what came since the
 * last one. step(n) advances n frames and run(s) advances s seconds at 60 frames each, which gives
 * the counts used below. Whatever a load or start writes must be taken or cleared before the part
 * under test begins.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Tween.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::vector<std::string> trace;

class Probe : public Component {
public:
    Ref<Probe> partner;
    std::vector<Ref<GameObject>> others;
    Action eachFrame;

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onUpdate() override {
        if (eachFrame) eachFrame();
    }
    void note(const std::string& what) const { trace.push_back(what + " " + object().name); }

    // The label is taken by value so that the coroutine owns it while it waits; a reference could
    // outlive the caller's string.
    Sequence count(std::string label) {
        trace.push_back(label + "0");
        co_await seconds(1);
        trace.push_back(label + "1");
    }
    Sequence countTwice() {
        for (const char* label : {"a", "b"}) {
            Sequence part = count(label);
            co_await part;
        }
    }
    // The count goes up after a wait has ended, so starting the sequence adds nothing and each
    // resumed frame adds one.
    Sequence countFrames(int* frames) {
        for (;; ++*frames) co_await nextFrame();
    }
};
// eachFrame is not listed here, and the clone test expects a copy to come without it, while
// partner and others are carried over.
VEXA_COMPONENT(Probe, partner, others);

class Scene : public EngineTest {
protected:
    Scene() { trace.clear(); }
    static std::vector<std::string> taken() { return std::exchange(trace, {}); }
    Probe& loneProbe() {
        loadScene("A { +Probe }");
        step();
        trace.clear();
        return find<Probe>("A");
    }
};

// B is disabled, so it is created but neither enabled nor started. C is inactive: its tag can be
// found, but its create waits for the first activation. A repeated setActive(true) adds nothing,
// and start comes once, on the step after activation, even if C is later switched off and on.
TEST_F(Scene, CreatesEverythingBeforeAnyStartAndInactiveObjectsOnFirstActivation) {
    loadScene("A { +Probe }; B { +Probe { enabled = false } }; C { active = false; tag = Late; +Probe }");
    EXPECT_EQ(world().findWithTag("Late"), &find("C"));
    step();
    EXPECT_THAT(taken(), ElementsAre("create A", "create B", "enable A", "start A"));

    find("C").setActive(true);
    find("C").setActive(true);
    EXPECT_THAT(taken(), ElementsAre("create C", "enable C"));
    step();
    find("C").setActive(false);
    find("C").setActive(true);
    step();
    EXPECT_THAT(taken(), ElementsAre("start C", "disable C", "enable C"));
}

TEST_F(Scene, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    loadScene(R"(
        Icon {}
        Far { Outside {} }
        List { Row { active = false; +Probe { partner = @; others = [@Icon, @Outside, @..] }
                     Box { partner { +Probe }; Icon {} } } })");
    find<Probe>("Row").eachFrame = [] {};
    GameObject& copy = instantiate(find("Row"), &find("List"));
    const Probe& probe = copy.require<Probe>();

    EXPECT_EQ(copy.siblingIndex(), 1);
    EXPECT_EQ(probe.partner.get(), &copy.at<Probe>("Box/partner"));
    // Box/Icon and Box/partner lie inside Row, so the copy points to its own ones, although
    // another Icon stands at the top level. Outside and the parent List lie beyond Row and stay
    // the same objects.
    EXPECT_THAT(probe.others, ElementsAre(&copy.at("Box/Icon"), &find("Outside"), &find("List")));
    EXPECT_FALSE(probe.eachFrame);
    EXPECT_THAT([] { loadScene("A {\n+Probe { partner = @Nobody } }"); },
                ThrowsMessage<ContentError>(HasSubstr(":2: partner: there is no object 'Nobody'")));
}

TEST_F(Scene, DestroyingInsideAHandlerIsImmediateAndSafe) {
    loadScene("Root { A { +Probe { partner = @B } }; B { +Probe } }");
    step();
    trace.clear();
    Probe& a = find<Probe>("A");
    Probe& b = find<Probe>("B");
    b.eachFrame = [&] { b.note("update"); };
    b.invoke("late", 0, [&] { b.note("call"); });
    // A updates before B, so B is destroyed before its own update and its call with zero delay can
    // run, and neither reaches the trace. The last statement uses a partner that is gone, which is
    // expected to end the handler with a single fault naming Probe.
    a.eachFrame = [&] {
        b.object().destroy();
        EXPECT_FALSE(a.partner);
        a.object().destroy();
        EXPECT_EQ(find("Root").childCount(), 0);
        a.partner->note("unreachable");
    };
    step(2);
    EXPECT_THAT(taken(), ElementsAre("disable B", "destroy B", "disable A", "destroy A"));
    EXPECT_THAT(testEngine.faults(), ElementsAre(HasSubstr("Probe")));
    testEngine.clearFaults();
}

TEST_F(Scene, UpdateOrderCanBeRenewed) {
    loadScene("A { +Probe }; B { +Probe }");
    for (Probe* probe : {&find<Probe>("A"), &find<Probe>("B")}) probe->eachFrame = [=] { probe->note("update"); };
    step();
    trace.clear();
    find("A").renewOrder();
    step();
    EXPECT_THAT(taken(), ElementsAre("update B", "update A"));
}

TEST_F(Scene, ReparentingKeepsTheWorldPlace) {
    loadScene("P { position = 10 0 0; rotation = 0 90 0; scale = 2; C { position = 0 0 1 } }");
    GameObject& child = find("C");
    // Local (0, 0, 1) doubles to (0, 0, 2), turns by 90 degrees about y to (2, 0, 0) and is added
    // to the parent's 10.
    EXPECT_LT(glm::distance(child.position(), Vec3(12, 0, 0)), 1e-5);
    find("P").setPosition({0, 5, 0});
    child.setParent(nullptr);
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(2, 5, 0)), 1e-5);
    EXPECT_EQ(child.localScale(), Vec3(2));
}

TEST_F(Scene, SequencesNestStackAndEndWithTheirObjectWhileCallsSurvive) {
    Probe& probe = loneProbe();
    probe.start("twice", probe.countTwice());
    step(59);
    EXPECT_THAT(taken(), ElementsAre("a0"));
    step(61);
    EXPECT_THAT(taken(), ElementsAre("a1", "b0", "b1"));
    EXPECT_FALSE(probe.isRunning("twice"));

    probe.start("n", probe.count("x"));
    probe.start("n", probe.count("y"));
    probe.start("other", probe.count("z"));
    // Both sequences named n have begun, since a second start does not replace the first. stop
    // ends the two, and only z reaches its second entry.
    probe.stop("n");
    run(1);
    EXPECT_THAT(taken(), ElementsAre("x0", "y0", "z0", "z1"));

    int ticks = 0;
    probe.start(probe.count("x"));
    probe.invokeRepeating("tick", 0.5f, 1, [&] { ++ticks; });
    probe.invokeRepeating("tick", 0.5f, 1, [&] { ++ticks; });
    probe.object().setActive(false);
    run(2);
    probe.cancelInvoke("tick");
    run(2);
    // The two calls share a name, and each fires at 0.5 and 1.5 seconds although the object is
    // inactive, which makes four. cancelInvoke removes both, so the last two seconds add none. The
    // sequence ended with the deactivation, hence no x1.
    EXPECT_EQ(ticks, 4);
    EXPECT_THAT(taken(), ElementsAre("x0", "disable A"));
}

TEST_F(Scene, APauseStopsWaitsCallsAndTweensButNotFrames) {
    Probe& probe = loneProbe();
    int frames = 0;
    probe.start(probe.countFrames(&frames));
    probe.start(probe.count("x"));
    probe.invoke("call", 0.5f, [&] { probe.note("call"); });
    tweenMove(probe.object(), {6, 0, 0}, 1);
    gameClock().timeScale = 0;
    run(2);
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(probe.object().position(), Vec3(0));
    gameClock().timeScale = 6;
    // Ten frames at six times the speed make one game second, enough for the call at 0.5 and for
    // the wait and the tween of 1, as the pause used up none of their time.
    step(10);
    EXPECT_THAT(taken(), ElementsAre("x0", "call A", "x1"));
    EXPECT_EQ(probe.object().position(), Vec3(6, 0, 0));
}

TEST_F(Scene, ALoadWaitsForActivationAndDropsTheOldScene) {
    resources::define("Next.vx", "Next { N {} }");
    Probe& probe = loneProbe();
    world().keepAcrossScenes(world().create("Kept"));
    probe.invoke("call", 1, [&] { probe.note("call"); });
    tweenMove(probe.object(), Vec3(1), 1).onComplete([&] { probe.note("tween"); });

    const auto load = world().loadScene("Next");
    load->allowActivation = false;
    step(3);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_THAT(trace, IsEmpty());
    load->allowActivation = true;
    // Two seconds exceed the one-second call and tween of the old scene, so their absence from the
    // trace shows that they went with A.
    run(2);
    EXPECT_EQ(world().sceneName(), "Next");
    EXPECT_TRUE(world().find("Kept"));
    EXPECT_THAT(taken(), ElementsAre("disable A", "destroy A"));
}

TEST_F(Scene, TweensCompleteUnlessKilledAndShakesDoNotDrift) {
    GameObject& object = loneProbe().object();
    tweenScale(object, Vec3(2), 0.2f).onComplete([] { trace.push_back("first"); });
    tweenScale(object, Vec3(3), 0.2f).delay(0.1f).onComplete([] { trace.push_back("second"); });
    tweenMove(object, Vec3(9), 0.2f).onComplete([] { trace.push_back("killed"); }).kill();
    tweenPath(object, {{0, 0, 5}, {5, 0, 5}}, 1, PathShape::Straight, true).ease(Ease::Linear);
    run(0.75f);
    EXPECT_THAT(taken(), ElementsAre("first", "second"));
    EXPECT_EQ(object.localScale(), Vec3(3));
    // Each leg is 5 long, so after 0.75 of the time 7.5 of 10 is covered, which is 2.5 along the
    // second leg.
    EXPECT_LT(glm::distance(object.position(), Vec3(2.5f, 0, 5)), 1e-3);
    run(1);

    const Quat rest = object.rotation();
    // Each shake lasts half a second and a new one starts every 7 frames, on top of those still
    // running. If a shake took the shaken pose for its rest, the error would add up and killTweens
    // could not return to the rotation read before the first.
    for (int i = 0; i < 20; ++i) {
        shakeRotation(object, 0.5f, Vec3(20));
        step(7);
    }
    EXPECT_GT(angleBetween(object.rotation(), rest), 0.1f);
    killTweens(object);
    EXPECT_LT(angleBetween(object.rotation(), rest), 0.01f);
}

}  // namespace
}  // namespace vexa

/*
 * Checks how the dead leave the field: bodies as thrown copies under a pool object, counted by its
 * children, and machines by sinking themselves.
 */
#include "battle/death/BotRagdoll.h"
#include "battle/death/BotRagdollDeath.h"
#include "battle/weapons/ShootingRange.h"
#include "engine/model/ModelRenderer.h"

namespace vexa {
namespace {

class DeathTest : public ShootingRange {
protected:
    const GameObject& fallen = *world().findWithTag("BotRagdollPool");
};

TEST_F(DeathTest, BodiesFlyAwayFromTheirOwnBlowsInTheirOwnColoursAndAreGoneLater) {
    lineUp({{Army::Man, -10}, {Army::Man, 10}});
    auto& living = *object(1).getInChildren<ModelRenderer>();
    // Set by hand, so that the copy must take its band from the living model.
    living.band = 2;
    // The blows come from z -5 and z 5, so the bodies must fly towards positive and negative z.
    unit(0).Die({-10, 0, -5}, 0.04f);
    unit(1).Die({10, 0, 5}, 0.04f);
    ASSERT_EQ(fallen.childCount(), 2);
    EXPECT_FALSE(living.running());
    const auto& copy = fallen.child(1).require<ModelRenderer>();
    EXPECT_EQ(copy.band, 2);
    EXPECT_EQ(copy.teamColor, living.teamColor);
    EXPECT_NE(copy.teamColor, fallen.child(0).require<ModelRenderer>().teamColor);

    run(2);
    EXPECT_GT(fallen.child(0).position().z, 1.5f);
    EXPECT_LT(fallen.child(1).position().z, -1.5f);
    run(3);
    EXPECT_EQ(fallen.childCount(), 0);

    lineUp({{Army::Man, -10}, {Army::Man, 10}});
    EXPECT_TRUE(living.running()) << "the pooled unit shows again";
}

TEST_F(DeathTest, MachinesSinkWholeAndAChariotThrowsItsCrew) {
    lineUp({{Army::Cannon, -10}, {Army::Chariot, 10}});
    kill(0);
    EXPECT_EQ(fallen.childCount(), 0);
    kill(1);
    // One entry stands for the machine itself, which sinks in place and leaves no copy.
    EXPECT_EQ(fallen.childCount(), int(hub(1).botRagdoll.size()) - 1);
    // After 0.9 seconds the wrecks must still be shown at ground level; only later do they sink to
    // hideY and go inactive.
    run(0.9f);
    for (int i : {0, 1}) {
        EXPECT_TRUE(object(i).getInChildren<ModelRenderer>()->running());
        EXPECT_EQ(object(i).position().y, 0);
    }
    EXPECT_TRUE(within(5, [&] { return !object(0).active() && !object(1).active(); }));
    EXPECT_LE(object(0).position().y, hub(0).botRagdoll[0]->hideY);
}

TEST_F(DeathTest, CopyWithoutABoneHidesAtOnce) {
    const Ref<GameObject> copy = make("+ModelRenderer {}; +BotRagdollDeath {}");
    run(5);
    EXPECT_FALSE(copy->active());
}

}  // namespace
}  // namespace vexa

// A few short rounds of the monkey. `vexa-monkey --seed N --actions 500` repeats one.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/game/monkey/MonkeyRound.h"

namespace vexa {
namespace {

constexpr int actions = 500;

class MonkeyTest : public testing::TestWithParam<int> {
protected:
    MonkeyTest() { log::open("", false); }
};

TEST_P(MonkeyTest, BreaksNothingAndFindsTheLobbyAgain) {
    MonkeyRound round(GetParam());
    round.play(actions);
    EXPECT_GT(round.monkey.taps.size(), 20U);
}

TEST_P(MonkeyTest, BreaksNothingWhenRepliesAreOdd) {
    MonkeyRound round(GetParam());
    round.oddReplies = true;
    round.play(actions);
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::Range(1, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace vexa

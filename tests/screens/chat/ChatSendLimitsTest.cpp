/*
 * Checks the rules that pace chat sends: the delay between two presses, the burst that is used up
 * and refilled, and the warnings that lengthen the refill. The tests run on two times. Presses are
 * handed their time explicitly, while refills and the wearing off of warnings follow the engine
 * time that StepSeconds moves, so a test can advance one and leave the other. Counts are kept in
 * Preferences, which lets a second ChatSendLimits stand for a restarted game.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/platform/Preferences.h"
#include "screens/chat/ChatSendLimits.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/ChatRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using Verdict = ChatSendLimits::Verdict;

constexpr int BURST = 5;
constexpr int FULL_CHARGE_SECONDS = 60;
constexpr int ENTER_DELAY_SECONDS = 2;

class ChatSendLimitsTest : public EngineTest {
protected:
    ChatSendLimitsTest() {
        std::shared_ptr<vantel::SharedStaticDataWrapper> shared = SharedTables();
        Edit(shared->chatConstData, [](vantel::ChatConstData& limits) {
            limits.maxSendAmountForAMinute = BURST;
            limits.chatFullChargeDuration = FULL_CHARGE_SECONDS;
            limits.minEnterDelay = ENTER_DELAY_SECONDS;
            limits.maxWarningStackCount = 3;
            limits.maxWanringStackTimeMultiplier = 2;
        });
        vantel::VantelStaticData::Get().SetShared(std::move(shared));
    }

    /// Presses as a player who waits out the enter delay between sends.
    Verdict PressLater() {
        now = now.AddSeconds(ENTER_DELAY_SECONDS);
        const Verdict verdict = limits.Press(now);
        // Press only judges and CountSend uses up the burst, so a refused press must not be
        // counted.
        if (verdict == Verdict::Allowed) {
            limits.CountSend();
        }
        return verdict;
    }

    // Members are initialized before the constructor body runs, so this instance is fetched before
    // the edited limits are installed, and a value cached at that moment would predate the edit.
    ChatSendLimits& limits = ChatSendLimits::Instance();
    DateTime now = Clock::UtcNow();
};

TEST_F(ChatSendLimitsTest, ASecondPressWithinTheEnterDelayDoesNothingAtAll) {
    ASSERT_EQ(limits.Press(now), Verdict::Allowed);
    EXPECT_EQ(limits.Press(now.AddSeconds(ENTER_DELAY_SECONDS - 0.5)), Verdict::Ignored);
    EXPECT_EQ(limits.CurrentChattingMessageAmountForMinute(), 0);
    // Two seconds after the first press. The ignored one at 1.5 did not restart the delay, or only
    // 0.5 seconds would have passed here.
    EXPECT_EQ(limits.Press(now.AddSeconds(ENTER_DELAY_SECONDS)), Verdict::Allowed);
}

TEST_F(ChatSendLimitsTest, TheBurstIsUsedUpAndRefillsAWholeCoolTimeAfterTheLastSend) {
    for (int send = 0; send < BURST; ++send) {
        ASSERT_EQ(PressLater(), Verdict::Allowed) << send;
    }
    EXPECT_EQ(PressLater(), Verdict::Exhausted);
    EXPECT_EQ(limits.CurrentChattingMessageAmountForMinute(), BURST);

    // At 59 seconds all five sends still count as used, and at 61 they clear together; nothing has
    // trickled back before the cool time ends.
    StepSeconds(FULL_CHARGE_SECONDS - 1);
    EXPECT_EQ(limits.CurrentChattingMessageAmountForMinute(), BURST);
    StepSeconds(2);
    EXPECT_EQ(limits.CurrentChattingMessageAmountForMinute(), 0);
    EXPECT_EQ(PressLater(), Verdict::Allowed);
}

TEST_F(ChatSendLimitsTest, HittingTheLimitAgainAfterACoolTimeStacksAWarningThatLengthensTheNextAndWearsOff) {
    for (int send = 0; send < BURST; ++send) {
        PressLater();
    }
    ASSERT_EQ(PressLater(), Verdict::Exhausted);
    EXPECT_EQ(limits.WarningStack(), 0);
    // Within a second past one cool time of the first warning no warning stacks.
    const DateTime firstWarning = now;
    now = firstWarning.AddSeconds(FULL_CHARGE_SECONDS + 1);
    ASSERT_EQ(limits.Press(now), Verdict::Exhausted);
    EXPECT_EQ(limits.WarningStack(), 0);
    now = firstWarning.AddSeconds(FULL_CHARGE_SECONDS + 1 + ENTER_DELAY_SECONDS);
    // This is 63 seconds after the first warning and a full 2 after the press at 61; a closer
    // press would be Ignored and stack nothing.
    ASSERT_EQ(limits.Press(now), Verdict::Exhausted);
    EXPECT_EQ(limits.WarningStack(), 1);
    EXPECT_FLOAT_EQ(limits.ChatCoolTime(), 2 * FULL_CHARGE_SECONDS);

    // The stack wears off after twice the longer cool time.
    StepSeconds(2 * 2 * FULL_CHARGE_SECONDS + 1);
    EXPECT_EQ(limits.WarningStack(), 0);
    EXPECT_FLOAT_EQ(limits.ChatCoolTime(), FULL_CHARGE_SECONDS);
}

TEST_F(ChatSendLimitsTest, ASingleSendRefillsAfterOneCoolTime) {
    ASSERT_EQ(PressLater(), Verdict::Allowed);
    EXPECT_EQ(limits.CurrentChattingMessageAmountForMinute(), 1);
    StepSeconds(FULL_CHARGE_SECONDS + 1);
    EXPECT_EQ(limits.CurrentChattingMessageAmountForMinute(), 0);
}

TEST_F(ChatSendLimitsTest, TheUsedBurstAndTheWarningsOutlastARestart) {
    for (int send = 0; send < 2; ++send) {
        PressLater();
    }
    ChatSendLimits restarted;
    EXPECT_EQ(restarted.CurrentChattingMessageAmountForMinute(), 2);
    EXPECT_EQ(restarted.WarningStack(), 0);
}

TEST_F(ChatSendLimitsTest, StoredCountsOutsideTheirBoundsAreReadWithinThem) {
    // A stack past the most would hold the burst back for ages; a negative burst would send past the limit.
    Preferences::SetInt(ChatSendLimits::WARNING_STACK_KEY, 1'000'000'000);
    Preferences::SetInt(ChatSendLimits::MESSAGE_AMOUNT_KEY, -50);
    ChatSendLimits restarted;
    // The stored 1'000'000'000 is read as the 3 set in the fixture, which makes the cool time 240
    // seconds instead of 60, and the stored -50 is read as 0.
    EXPECT_EQ(restarted.WarningStack(), 3);
    EXPECT_EQ(restarted.ChatCoolTime(), FULL_CHARGE_SECONDS * 4);
    EXPECT_EQ(restarted.CurrentChattingMessageAmountForMinute(), 0);
}

TEST_F(ChatSendLimitsTest, ASystemLineKeepsThePaceOfTheSendButton) {
    ASSERT_EQ(limits.Press(now), Verdict::Allowed);
    EXPECT_FALSE(limits.PressSystemLine(now.AddSeconds(1)));
    EXPECT_TRUE(limits.PressSystemLine(now.AddSeconds(ENTER_DELAY_SECONDS)));
    // The system line at 2 seconds restarted the shared delay, so this press at 3 comes only 1
    // second after it.
    EXPECT_EQ(limits.Press(now.AddSeconds(ENTER_DELAY_SECONDS + 1)), Verdict::Ignored);
}

}  // namespace
}  // namespace ember

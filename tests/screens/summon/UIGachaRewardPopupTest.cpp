/*
 * Checks the popup that hands out a reward for each level of the rune summon, by tapping its rows
 * in and out of turn. Each test first brings the player's summon level and received rewards to a
 * chosen state, then opens the popup and finds rows and effects by searching the nodes shown. A
 * refused tap must give a notice and change nothing; an accepted one raises the received level by
 * one and flashes on its row.
 */
#include "core/save/SecuredPrefs.h"
#include "player/UserInfoManager.h"
#include "player/rules/summons/SummonRules.h"
#include "screens/summon/UIGachaRewardPopup.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UIGachaRewardPopupTest : public UITest {
protected:
    UIGachaRewardPopupTest() {
        UseShippedTables();
        SecuredPrefs::Init();
    }

    /// The rune summon at that level, with the rewards of the levels up to `received` taken.
    void Reach(int level, int received) {
        SummonRules& summons = player->Summons();
        summons.SetGachaLevel(GachaType::RUNE, level);
        int64_t rewardId = 0;
        // Rewards can only be taken in order, so they are received one by one from level 1. The id
        // that each call writes is not needed here.
        for (int taken = 1; taken <= received; ++taken) {
            summons.ReceiveGachaLevelUpReward(GachaType::RUNE, taken, rewardId);
        }
        popup = PushPanel<UIGachaRewardPopup>();
        popup->SetUI(GachaType::RUNE);
        Step();
    }

    // Skips inactive rows, whose level may be out of date, and throws if none matches, so that a
    // missing row fails the test with its level named.
    static UIGachaRewardPopupSlot& Row(int level) {
        for (UIGachaRewardPopupSlot* row : Node::FindComponents<UIGachaRewardPopupSlot>()) {
            if (row->GetNode().ActiveInHierarchy() && row->CurLevel == level) {
                return *row;
            }
        }
        throw KeyNotFoundError("No row of level " + std::to_string(level) + " is shown.");
    }

    static bool HasReceiveEffect(const UIGachaRewardPopupSlot& row) {
        for (const UIFxRectangle* effect : Node::FindComponents<UIFxRectangle>()) {
            if (effect->GetNode().ActiveInHierarchy() && effect->GetNode().IsChildOf(&row.GetNode())) {
                return true;
            }
        }
        return false;
    }

    Ref<UserInfoManager> player = Make<UserInfoManager>();
    Ref<UIGachaRewardPopup> popup;
};

struct RefusedTap {
    const char* name;
    int gachaLevel;
    int received;
    int tappedLevel;
    const char* notice;

    friend void PrintTo(const RefusedTap& tap, std::ostream* out) { *out << tap.name; }
};

// The cases also fix which reason wins. At 10 of 10, tapping level 10 reports that all are
// received, not that this one is. With summon level 5 and 3 received, level 6 is both too high and
// out of turn, and the turn is what is reported.
const RefusedTap REFUSED_TAPS[] = {
    {"AllReceived", 10, 10, 10, "Every reward has been received."},
    {"SummonLevelTooLow", 3, 3, 4, "Summon level 3: reach level 4 to receive it."},
    {"NextButOne", 5, 3, 5, "Receive the earlier levels first."},
    {"FarAhead", 5, 3, 6, "Receive the earlier levels first."},
    {"AlreadyReceived", 5, 3, 2, "You have already received this reward."},
};

class UIGachaRewardRefusalTest : public UIGachaRewardPopupTest,
                                 public testing::WithParamInterface<RefusedTap> {};

TEST_P(UIGachaRewardRefusalTest, ARowOutOfTurnSaysWhyAndGivesNothing) {
    const RefusedTap& tap = GetParam();
    Reach(tap.gachaLevel, tap.received);

    Row(tap.tappedLevel).OnRewardBtnClick();
    Step();

    EXPECT_TRUE(IsTextShown(tap.notice));
    EXPECT_EQ(player->Summons().GetGachaRewardLevel(GachaType::RUNE), tap.received);
    EXPECT_FALSE(HasReceiveEffect(Row(tap.tappedLevel)));
}

// The case name becomes part of the test name, so each has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, UIGachaRewardRefusalTest, testing::ValuesIn(REFUSED_TAPS),
                         [](const testing::TestParamInfo<RefusedTap>& info) { return info.param.name; });

TEST_F(UIGachaRewardPopupTest, TheNextRewardIsReceivedWithAFlashOnItsRow) {
    Reach(5, 3);

    Row(4).OnRewardBtnClick();
    Step();

    EXPECT_EQ(player->Summons().GetGachaRewardLevel(GachaType::RUNE), 4);
    EXPECT_TRUE(HasReceiveEffect(Row(4)));
    StepSeconds(2);
    EXPECT_FALSE(HasReceiveEffect(Row(4))) << "the flash marks the moment and passes";
}

TEST_F(UIGachaRewardPopupTest, TheOpenRewardsShowWhatAFreshOpeningWouldOnceTheSummonRisesALevel) {
    Reach(3, 3);
    // Only the state set up by Reach is wanted; the comparison below opens the popup itself.
    PopPanel();
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            popup = PushPanel<UIGachaRewardPopup>();
            popup->SetUI(GachaType::RUNE);
            return *popup;
        },
        [&] { player->Summons().SetGachaLevel(GachaType::RUNE, 4); });
}

}  // namespace
}  // namespace ember

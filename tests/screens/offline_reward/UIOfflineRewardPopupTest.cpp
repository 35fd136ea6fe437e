#include <gmock/gmock.h>

#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/hud/MainEntries.h"
#include "screens/offline_reward/UIOfflineRewardPopup.h"
#include "tests/support/Flashes.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t FIRST_STAGE = 10010010;
constexpr int64_t GOLD = 100;

class UIOfflineRewardPopupTest : public UITest {
protected:
    UIOfflineRewardPopupTest() {
        UseShippedTables();
        user->Stages().SetPrevAdventureStageId(FIRST_STAGE);
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST(UIOfflineRewardPopupAwayText, HoursAreNotWrapped) {
    const std::pair<int, std::string> cases[] = {
        {59, "00:59"}, {0, "00:00"}, {1530, "25:30"}, {600, "10:00"}};
    for (const auto& [minutes, text] : cases) {
        EXPECT_EQ(UIOfflineRewardPopup::AwayText(minutes), text) << minutes;
    }
}

/// What the game panel does with its button: it pays the time away and hands what it granted on.
void Claim() {
    int minutes = 0;
    int64_t exp = 0;
    OfflineRewardRules::DropItemMap drops;
    if (UserInfoManager::Instance().OfflineRewards().ReceiveOfflineReward(minutes, exp, drops)) {
        MainEntries::OfflineRewardPopup()({.minutes = minutes, .exp = exp, .drops = std::move(drops)});
    }
}

TEST_F(UIOfflineRewardPopupTest, TheTimeAwayIsPaidOnceAndShown) {
    user->OfflineRewards().AddTotalOfflineTimeMin(59);
    Claim();

    const Ref<UIOfflineRewardPopup> popup = UIManagedPanel::Get<UIOfflineRewardPopup>();
    ASSERT_TRUE(popup->ActiveInHierarchy());
    EXPECT_EQ(WordsOf("TimeText"), "00:59");
    // The way to the next level, as the character screen shows it, not the raw points.
    EXPECT_THAT(WordsOf("GaugeText"), testing::EndsWith("%"));
    ASSERT_FALSE(popup->Rewards().empty());
    EXPECT_EQ(popup->Rewards().front().ItemId, GOLD);
    const Decimal gold = user->Items().GetItemCount(GOLD);
    EXPECT_EQ(gold, popup->Rewards().front().ItemCount);
    EXPECT_EQ(user->OfflineRewards().GetTotalOfflineTimeMin(), 0);

    PressBack();
    Claim();
    EXPECT_FALSE(popup->ActiveInHierarchy());
    EXPECT_EQ(user->Items().GetItemCount(GOLD), gold);
}

/// Each row flashes as the popup opens over what was received, and the flash passes.
TEST_F(UIOfflineRewardPopupTest, TheFlashesOfTheRewardsPass) {
    constexpr double SHOWN_SECONDS = 0.5;
    constexpr double FLASH_PASSED_SECONDS = 3;
    user->OfflineRewards().AddTotalOfflineTimeMin(59);
    Claim();
    const Ref<UIOfflineRewardPopup> popup = UIManagedPanel::Get<UIOfflineRewardPopup>();
    StepSeconds(SHOWN_SECONDS);
    EXPECT_GT(ShownFlashes(popup->GetNode()), 0);
    StepSeconds(FLASH_PASSED_SECONDS);
    EXPECT_EQ(ShownFlashes(popup->GetNode()), 0) << "the rewards still pulse";
}

/// The popup is shown again for the next reward: its list starts at the top, wherever it was left.
TEST_F(UIOfflineRewardPopupTest, TheNextRewardShowsItsListFromTheTop) {
    user->OfflineRewards().AddTotalOfflineTimeMin(59);
    Claim();
    ScrollView& scroll = Node::FindComponent<UIReuseScrollView>()->ScrollRect();
    const Vector2 top = scroll.ContentPosition();
    scroll.SetVerticalNormalizedPosition(0);
    Step();
    ASSERT_NE(scroll.ContentPosition(), top) << "the list is long enough to scroll";

    PressBack();
    user->OfflineRewards().AddTotalOfflineTimeMin(59);
    Claim();
    Step();
    EXPECT_EQ(scroll.ContentPosition(), top);
}

/// The fight goes on under the popup: the level and its gauge are the player's, not those of the moment it
/// opened.
TEST_F(UIOfflineRewardPopupTest, TheGaugeFollowsTheExperienceGainedUnderIt) {
    constexpr int64_t EXP = 7;
    constexpr double FLASH_PASSED_SECONDS = 3;
    ember::ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            const Ref<UIOfflineRewardPopup> popup = PushPanel<UIOfflineRewardPopup>();
            popup->SetUI(59, 0, {{GOLD, 1000}});
            return *popup;
        },
        [&] { user->Character().AddExp(EXP, false, LogSourceType::stage_clear); },
        [&] { StepSeconds(FLASH_PASSED_SECONDS); });
}

TEST_F(UIOfflineRewardPopupTest, EmptyAmountsGetNoRow) {
    const Ref<UIOfflineRewardPopup> popup = PushPanel<UIOfflineRewardPopup>();
    popup->SetUI(5, 0, {{GOLD, 0}, {101, 3}, {108, -1}});
    ASSERT_EQ(popup->Rewards().size(), 1u);
    EXPECT_EQ(WordsOf("ItemNameText"), "Blue Gem × 3");
}

}  // namespace
}  // namespace ember

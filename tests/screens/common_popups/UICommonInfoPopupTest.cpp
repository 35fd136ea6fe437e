#include "player/UserInfoManager.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "tables/GameVariables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UICommonInfoPopupTest : public UITest {
protected:
    UICommonInfoPopupTest() { LoadShippedTables(); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST(UICommonInfoPopupChanceTest, AShareIsFlooredToThreeDecimals) {
    constexpr int SUM = 8650;
    EXPECT_EQ(UICommonInfoPopup::ChanceText(4800, SUM), "55.491%");
    EXPECT_EQ(UICommonInfoPopup::ChanceText(2400, SUM), "27.745%");
    EXPECT_EQ(UICommonInfoPopup::ChanceText(1200, SUM), "13.872%");
    EXPECT_EQ(UICommonInfoPopup::ChanceText(200, SUM), "2.312%");
    EXPECT_EQ(UICommonInfoPopup::ChanceText(50, SUM), "0.578%");
}

TEST_F(UICommonInfoPopupTest, TheDollChancesBeginWithTheStepsAndOtherDrawsWithTheFirstLevel) {
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetGachaLevelUI(GachaType::DOLL);
    const auto& rows = popup->Rows();
    ASSERT_GT(rows.size(), 5);
    EXPECT_FALSE(rows[0].DescText.empty());
    EXPECT_EQ(rows[1].TitleText, "D");
    EXPECT_EQ(rows[1].CenterText, "40%");
    EXPECT_EQ(rows[4].TitleText, "A");
    EXPECT_EQ(rows[5].DescText, "Draw level 0");

    popup->SetGachaLevelUI(GachaType::RUNE);
    EXPECT_EQ(popup->Rows().front().DescText, "Draw level 0");
}

TEST_F(UICommonInfoPopupTest, TheDetailedStatsListEveryStatZerosIncluded) {
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetDetailStatUI(false);
    EXPECT_EQ(popup->Rows().size(), 42);
}

TEST_F(UICommonInfoPopupTest, AbilityRangesLeaveOutTheBossDollStats) {
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetAbilityStatUI(PromotionType::RED1);
    const size_t forCharacter = popup->Rows().size();
    popup->SetBossDollAbilityStatUI();
    EXPECT_GE(popup->Rows().size(), forCharacter);
    for (const auto& row : popup->Rows()) {
        EXPECT_FALSE(row.LeftText.empty());
    }
}

TEST_F(UICommonInfoPopupTest, APrizeIsNamedWithItsUpgradeAndItsCount) {
    using Key = UICommonInfoPopup::MailBundleKey;
    const std::string gold =
        UICommonInfoPopup::GetTargetName({.ItemId = GameVariables::GoldItemId, .ItemCount = 1});
    ASSERT_FALSE(gold.empty());
    EXPECT_EQ(UICommonInfoPopup::GetTargetName({.ItemId = GameVariables::GoldItemId, .ItemCount = 500}),
              gold + " x 500");
    EXPECT_EQ(UICommonInfoPopup::GetTargetName(
                  {.ItemId = GameVariables::GoldItemId, .ItemCount = 1, .ItemUpgrade = 3}),
              "+3 " + gold);
    EXPECT_EQ(UICommonInfoPopup::GetTargetName(Key{.ItemId = 987654, .ItemCount = 2}), "");
}

TEST_F(UICommonInfoPopupTest, BreakdownsWithoutStatsSayThatThereAreNone) {
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetAideStatInfoUI();
    ASSERT_EQ(popup->Rows().size(), 1);
    EXPECT_EQ(popup->Rows().front().DescText, "Nothing gives stats here yet.");

    popup->SetSpecialEquipmentStatInfo();
    EXPECT_TRUE(popup->Rows().empty());
}

}  // namespace
}  // namespace ember

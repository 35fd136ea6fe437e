/*
 * Tests the popup in which a player chooses how much to pay into a demon track, mostly through the
 * deal and once through the wing. A test sets the player's place on the track and the amount held,
 * prepares the server's answer, opens the popup from its panel's current step and confirms. It
 * then checks the request's body, the holding, the popup and any wearing of a granted soul. The
 * holding has to be set before opening, because the picker starts from it.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "core/input/InputManager.h"
#include "engine/json/Json.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "player/models/preset/Preset.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "player/rules/items/ItemRules.h"
#include "screens/soul/DemonUpgradePopup.h"
#include "screens/soul/UIDemonWingPanel.h"
#include "screens/soul/UISoulPanel.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/WingRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/ColorHelpers.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/QuantityController.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* PARTIAL_APPLY_URL = "/demon-deal/7/partial-apply";
constexpr const char* EQUIP_URL = "/soul/7/equip";
constexpr int COST_ITEM = 20129;
constexpr int STEP_COST = 50;
constexpr int REWARD_SOUL = 1;
constexpr int LAST_LEVEL = 3;

/// Two grades of paid steps; the last of each grants a soul.
std::vector<vantel::DemonDealData> DealSteps() {
    std::vector<vantel::DemonDealData> rows;
    for (int id = 0; id <= 2 * LAST_LEVEL + 1; ++id) {
        // Each grade has four rows, levels 0 to 3, and ids run on across grades: id 5 is grade 1,
        // level 1. The soul is granted at ids 3 and 7.
        const int i = id % (LAST_LEVEL + 1);
        vantel::DemonDealData row;
        row.id = id;
        row.grade = id / (LAST_LEVEL + 1);
        row.level = i;
        row.maxLevel = LAST_LEVEL;
        row.mainEffectTypes = {vantel::SoulEffectType::MOD_STR};
        row.mainEffectValues = {10.0f * static_cast<float>(i + 1)};
        row.upgradeCostId = COST_ITEM;
        row.upgradeCostAmount = STEP_COST;
        row.rewardSoulId = i == LAST_LEVEL ? REWARD_SOUL : -1;
        rows.push_back(row);
    }
    return rows;
}

// Gives the bare deal without the name around it, so that the same text serves as "demonDeal" in
// the starting state and as "currentDemonDeal" in an answer.
std::string DealAt(int level, int used, int total = STEP_COST) {
    return Format(R"({{"grade":0,"level":{0},"usedCurrencyAmount":{1},"totalCurrencyAmount":{2}}})", level,
                  used, total);
}

// Starts each test at level 1 with 10 of 50 paid in, so 40 are missing unless the test moves the
// player with StandAt.
class DemonUpgradePopupTest : public SessionTest {
protected:
    DemonUpgradePopupTest() {
        shared = UseShippedTables();
        MakePopupManagers();
        // The paid steps must replace the shipped rows before StandAt places the player among
        // them.
        shared->demonDealData.Replace(DealSteps());
        Player::Wing::Init({}, {});
        Player::Ego::Init({}, {});
        Player::Preset::UpdatePresetList({});
        StandAt(1, 10);
        Step();
    }

    void StandAt(int level, int used, int total = STEP_COST) {
        const std::string deal = "{\"demonDeal\":" + DealAt(level, used, total) + "}";
        Player::Soul::Init(Json::Parse<vantel::ResponseGetDemonDeal>(deal), {});
    }

    // Straight from the panel's step, since the deal's button opens nothing while none is held.
    UIDemonDealPopup& Open() {
        Ref<UISoulPanel> panel = UIManagedPanel::Get<UISoulPanel>();
        panel->Open();
        StepSeconds(0.5);
        OpenDemonUpgradePopup<UIDemonDealPopup>(panel->CurrentStep());
        StepSeconds(0.5);
        return *UIManagedPanel::Get<UIDemonDealPopup>();
    }

    // Sets the holding to count by adding the difference to what is held now: Hold(25) after
    // Hold(0) adds 25, and a smaller count adds a negative amount.
    void Hold(int count) { user->Items().AddItemCount(COST_ITEM, count - Held(), LogSourceType::demon_deal); }
    int Held() const { return user->Items().GetItemCount(COST_ITEM).ToInt(); }

    // The name must exist in the popup, as the found node is used without a check.
    static Node& Part(DemonUpgradePopup& popup, std::string_view name) {
        return *popup.GetNode().FindDescendant(name);
    }
    static std::string Words(DemonUpgradePopup& popup, std::string_view name) {
        return Ref(Part(popup, name).GetComponent<Text>())->PlainText();
    }
    static bool CostIsRed(DemonUpgradePopup& popup) {
        return Ref(Part(popup, "cost").GetComponent<Text>())->GetColor() ==
               CommonUI::GetCustomColor(CustomColorType::RED);
    }
    // This gauge shows what is paid in together with the amount chosen, while "_imageGauge" shows
    // the paid part alone.
    static float Preview(DemonUpgradePopup& popup) {
        return Ref(Part(popup, "_imageTotalGauge").GetComponent<Image>())->FillAmount();
    }
    static QuantityController& Picker(DemonUpgradePopup& popup) {
        return *Ref(Part(popup, "_quantityController").GetComponent<QuantityController>());
    }

    // Lets a second pass so that the answer has been handled before the test looks at the holding
    // and the popup.
    void Confirm(DemonUpgradePopup& popup) {
        popup.OnClickUpgrade();
        StepSeconds(1);
    }

    std::shared_ptr<vantel::SharedStaticDataWrapper> shared;
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(DemonUpgradePopupTest, ThePickerRunsToWhatTheStepMissesAndStartsAtWhatIsHeld) {
    struct Case {
        int held;
        int start;
        float preview;
    };
    // The picker starts at the holding, kept between 1 and the 40 missing. Holding 25 previews (10
    // + 25) / 50, and holding 100 starts at 40 and fills the gauge. With nothing held it still
    // starts at 1, which cannot be paid, so the cost is red.
    for (const Case& c : {Case{0, 1, 11.0f / 50}, Case{25, 25, 35.0f / 50}, Case{100, 40, 1.0f}}) {
        SCOPED_TRACE(c.held);
        Hold(c.held);
        UIDemonDealPopup& popup = Open();
        EXPECT_EQ(popup.MaxQuantity(), 40);
        EXPECT_EQ(Words(popup, "_textMax"), "40");
        EXPECT_EQ(Words(popup, "_textGauge"), "10/50");
        EXPECT_EQ(Picker(popup).GetCurrentQuantity(), c.start);
        EXPECT_FLOAT_EQ(Preview(popup), c.preview);
        EXPECT_EQ(CostIsRed(popup), c.held == 0);
        EXPECT_EQ(Words(popup, "titleText"), "Demon Deal");
        // The popup is closed before the next case, which must open afresh to take its start from
        // the new holding.
        popup.OnBackBtnClick();
        Step();
    }
}

TEST_F(DemonUpgradePopupTest, TheGaugeGroupsItsFiguresAndAStepThatAsksForNothingStandsEmpty) {
    struct Case {
        int used;
        int total;
        const char* words;
        float fill;
    };
    // 1000 of 5000 fills a fifth. A total of 0 has no ratio to show, so the words are empty and
    // the fill is 0.
    for (const Case& c : {Case{1000, 5000, "1,000/5,000", 0.2f}, Case{0, 0, "", 0.0f}}) {
        SCOPED_TRACE(c.total);
        StandAt(1, c.used, c.total);
        UIDemonDealPopup& popup = Open();
        EXPECT_EQ(Words(popup, "_textGauge"), c.words);
        EXPECT_FLOAT_EQ(Ref(Part(popup, "_imageGauge").GetComponent<Image>())->FillAmount(), c.fill);
    }
}

TEST_F(DemonUpgradePopupTest, TheMaximumButtonStopsAtTheHoldingAndMoreTurnsTheCostRed) {
    Hold(25);
    UIDemonDealPopup& popup = Open();
    // The popup already opens at 25, so the picker goes to the minimum first; otherwise the
    // maximum button could do nothing and still pass.
    Picker(popup).SetToMinQuantity();
    Picker(popup).SetToMaxQuantity();
    EXPECT_EQ(Picker(popup).GetCurrentQuantity(), 25);
    EXPECT_FALSE(CostIsRed(popup));
    // Single steps may go past the holding, up to what the step misses. 26 against 25 held turns
    // the cost red, and confirming then sends no request and spends nothing.
    Picker(popup).IncreaseQuantity();
    EXPECT_EQ(Picker(popup).GetCurrentQuantity(), 26);
    EXPECT_TRUE(CostIsRed(popup));

    Confirm(popup);
    EXPECT_TRUE(network->Sent("/demon-deal").empty());
    EXPECT_EQ(Held(), 25);
}

TEST_F(DemonUpgradePopupTest, APartPaymentSpendsItOnceAndShowsNoReward) {
    Hold(30);
    // The 30 held bring the payment from 10 to 40 of 50, so the answer leaves the deal on the same
    // level.
    network->Answer(PARTIAL_APPLY_URL, R"({"currentDemonDeal":)" + DealAt(1, 40) + "}");
    UIDemonDealPopup& popup = Open();
    Confirm(popup);

    ASSERT_EQ(network->Sent(PARTIAL_APPLY_URL).size(), 1u);
    // The body carries the amount chosen, not the step's full cost.
    EXPECT_EQ(network->Sent(PARTIAL_APPLY_URL)[0].body, R"({"costAmount":30})");
    EXPECT_EQ(Held(), 0);
    EXPECT_FALSE(popup.GetNode().ActiveInHierarchy());
    EXPECT_TRUE(network->Sent(EQUIP_URL).empty());
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(DemonUpgradePopupTest, APartPaymentIntoARewardStepGrantsNothingYet) {
    // The last level grants a soul, but 10 + 20 reaches 30 of 50, so no wearing may be sent yet.
    StandAt(LAST_LEVEL, 10);
    Hold(20);
    network->Answer(PARTIAL_APPLY_URL, R"({"currentDemonDeal":)" + DealAt(LAST_LEVEL, 30) + "}");
    Confirm(Open());

    EXPECT_EQ(Held(), 0);
    EXPECT_TRUE(network->Sent(EQUIP_URL).empty());
}

TEST_F(DemonUpgradePopupTest, ThePaymentThatCompletesARewardStepWearsItsSoul) {
    StandAt(LAST_LEVEL, 10);
    Hold(40);
    // 10 + 40 completes the step: the answer moves the deal on to the next grade's first level and
    // names the soul that is then worn.
    network->Answer(PARTIAL_APPLY_URL, R"({"currentDemonDeal":{"grade":1,"level":0},
                                           "rewardedSoul":{"soulId":1,"level":0,"count":1}})");
    network->Answer(EQUIP_URL, R"({"successCode":0})");
    network->Answer("/soul/7", R"({"souls":[{"soulId":1,"level":0,"count":1}]})");
    Confirm(Open());

    EXPECT_EQ(Held(), 0);
    // The result grid wears it too, as the panel does, neither knowing of the other.
    EXPECT_FALSE(network->Sent(EQUIP_URL).empty());
}

TEST_F(DemonUpgradePopupTest, ARefusedPaymentSpendsNothingAndKeepsThePopup) {
    Hold(40);
    network->Answer(PARTIAL_APPLY_URL, R"({"successCode":1000})");
    UIDemonDealPopup& popup = Open();
    Confirm(popup);

    EXPECT_EQ(network->Sent(PARTIAL_APPLY_URL).size(), 1u);
    // The item is spent on the server's agreement, so a refusal leaves all 40 and the popup stays
    // open with its old gauge.
    EXPECT_EQ(Held(), 40);
    EXPECT_TRUE(popup.GetNode().ActiveInHierarchy());
    EXPECT_EQ(Words(popup, "_textGauge"), "10/50");
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(DemonUpgradePopupTest, ARefusedPaymentSaysSo) {
    Hold(40);
    network->Answer(PARTIAL_APPLY_URL, R"({"successCode":1000})");
    UIDemonDealPopup& popup = Open();
    Confirm(popup);

    ASSERT_EQ(network->Sent(PARTIAL_APPLY_URL).size(), 1u);
    // The request must have gone out, as asserted above, so that the notice is known to follow the
    // server's refusal.
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

TEST_F(DemonUpgradePopupTest, TheWingPopupPaysIntoTheWing) {
    std::vector<vantel::DemonWingData> rows(3);
    for (int i = 0; i < 3; ++i) {
        rows[i].id = i;
        rows[i].level = i;
        rows[i].maxLevel = 2;
        rows[i].upgradeCostId = COST_ITEM;
        rows[i].upgradeCostAmount = STEP_COST;
        // No row grants a wing, which keeps the test to the payment alone.
        rows[i].rewardWingId = -1;
    }
    shared->demonWingData.Replace(std::move(rows));
    Player::Wing::Init(Json::Parse<vantel::ResponseGetDemonWing>(
                           R"({"demonWing":{"grade":0,"level":0,"totalCurrencyAmount":50}})"),
                       {});
    // The popup is opened through the panel's own button here, so something must be held first.
    // The 5 held is also the amount the request must carry.
    Hold(5);
    network->Answer("/demon-wing/7/partial-apply", R"({"currentDemonWing":{"grade":0,"level":0}})");
    Ref<UIDemonWingPanel> panel = UIManagedPanel::Get<UIDemonWingPanel>();
    panel->Open();
    StepSeconds(0.5);
    panel->OnUpgradeBtnClick();
    StepSeconds(0.5);
    UIDemonWingPopup& popup = *UIManagedPanel::Get<UIDemonWingPopup>();
    ASSERT_TRUE(popup.GetNode().ActiveInHierarchy());
    EXPECT_EQ(Words(popup, "titleText"), "Demon Wings");
    Confirm(popup);

    EXPECT_EQ(network->Sent("/demon-wing/7/partial-apply")[0].body, R"({"costAmount":5})");
    EXPECT_EQ(Held(), 0);
}

TEST_F(DemonUpgradePopupTest, TheOpenPopupFollowsWhatIsHeldAndKeepsAnAmountChosen) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"the cost drops in the fight behind it", [&] { Hold(Held() + 20); }},
        {"it is spent elsewhere", [&] { user->Items().UseItem(COST_ITEM, 15, LogSourceType::demon_deal); }},
    };
    Hold(5);
    // Opening and closing once leaves the soul panel loaded, so that openPopup can take the
    // current step from it.
    Open();
    PopPanel();
    const auto openPopup = [&]() -> UIManagedPanel& {
        OpenDemonUpgradePopup<UIDemonDealPopup>(UIManagedPanel::Get<UISoulPanel>()->CurrentStep());
        StepSeconds(0.5);
        return *UIManagedPanel::Get<UIDemonDealPopup>();
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState(*this, openPopup, change.make);
    }

    // openPopup returns the general panel type. The cast is valid because the object behind it is
    // the deal popup, which is a DemonUpgradePopup.
    auto& popup = static_cast<DemonUpgradePopup&>(openPopup());
    // An amount the player picked must survive a change of holding, unlike the start amount, which
    // comes from the holding. After 20 more are gained the picker still reads 3.
    Picker(popup).SetToCurrentQuantity(3);
    Step();
    Hold(Held() + 20);
    Step();
    EXPECT_EQ(Picker(popup).GetCurrentQuantity(), 3);
    Picker(popup).SetToMaxQuantity();
    // Worked out from Held(), since the changes run above have already moved the holding.
    EXPECT_EQ(Picker(popup).GetCurrentQuantity(), std::min(Held(), popup.MaxQuantity()))
        << "the maximum button goes to what is now held";
}

}  // namespace
}  // namespace ember

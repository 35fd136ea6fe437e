/*
 * Checks the two offers sold at the end of the training: how their counts are written, what a
 * purchase takes and gives, and when a sale is refused. The offer fixture puts a player on the
 * last mission with 5000 gems, and the pack fixture builds on it with 700 gems, canned server
 * answers and the shortcut column. A test opens the panel for one offer, presses its button,
 * answers the confirmation or purchase sheet that follows, and then reads the player's state, the
 * last notice or the last spend request. The offers last a day from the recorded completion time,
 * so tests about time set the server clock first and derive the completion time from it.
 */
#include "core/time/TimeManager.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/items/UIItemInfoPopup.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/shortcuts/UIShortCutGroup.h"
#include "screens/store/CashStoreGrant.h"
#include "screens/store/UIPurchaseSheetPopup.h"
#include "screens/traits/UITraitInfoPanel.h"
#include "screens/tutorial/UITrainingMissionInfoPanel.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/store/QXIAPManager.h"
#include "tables/GameVariables.h"
#include "tables/rows/StoreRows.h"
#include "tests/support/ButtonLooks.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

class UITrainingMissionInfoPanelTest : public UITest {
protected:
    UITrainingMissionInfoPanelTest() { LoadShippedTables(); }
};

TEST_F(UITrainingMissionInfoPanelTest, AnOfferedCountIsWrittenAsTheGameWritesCounts) {
    Node* row = Show(R"(<UITrainingMissionInfoPanelCompleteSlot/>)");
    UITrainingMissionInfoPanelCompleteSlot& slot =
        *row->GetComponent<UITrainingMissionInfoPanelCompleteSlot>();
    struct Case {
        Decimal count;
        int upgrade;
        const char* shown;
    };
    // Small counts are written in full with a comma, while 100000 is shortened to 100A, A standing
    // for a thousand. An upgrade of 0 adds no prefix and 2 puts "+2 " in front of the name.
    const Case cases[] = {
        {Decimal(9000), 0, "Blue Gem × 9,000"},
        {Decimal(100000), 0, "Blue Gem × 100A"},
        {Decimal(100000), 2, "+2 Blue Gem × 100A"},
    };
    for (const Case& c : cases) {
        // One slot serves all the cases, so each SetUI has to replace the text left by the case
        // before.
        slot.SetUI(GameVariables::BlueGemItemId, c.count, c.upgrade);
        EXPECT_EQ(WordsOf("ItemNameText", row), c.shown);
    }
}

TEST_F(UITrainingMissionInfoPanelTest, AnOfferedItemsSlotTellsOfTheItem) {
    Node* row = Show(R"(<UITrainingMissionInfoPanelCompleteSlot/>)");
    row->GetComponent<UITrainingMissionInfoPanelCompleteSlot>()->SetUI(GameVariables::BlueGemItemId,
                                                                       Decimal(9000), 0);
    // Emits the button's click directly, so the result does not depend on where the slot is laid
    // out.
    row->FindDescendant("ItemSlot")->GetComponentInChildren<Button>()->clicked.Emit();
    Step();
    // Get can hand out a panel that has not been pushed, as Open in the offer fixture relies on,
    // so holding the popup is not enough: it must be active too.
    const Ref<UIItemInfoPopup> info = UIManagedPanel::Get<UIItemInfoPopup>();
    EXPECT_TRUE(info && info->ActiveInHierarchy());
}

// The training's last mission, after which its offers sell, and more gems than either offer asks.
constexpr int64_t LAST_MISSION = 36000;
constexpr int GEMS = 5000;

// One of the panel's two offers with the price expected for it. The prices are written out here,
// so the tests compare what the panel charges with these numbers.
struct Offer {
    bool isSecond;
    int price;
};
constexpr Offer FIRST{.isSecond = false, .price = 1000};
constexpr Offer SECOND{.isSecond = true, .price = 3000};

/// A player at the end of the training, with the gems for the offers.
class UITrainingMissionOfferTest : public PanelSessionTest<UITrainingMissionInfoPanel> {
protected:
    UITrainingMissionOfferTest() {
        user->TrainingMissions().SetTrainingMission(LAST_MISSION, 0);
        user->Items().SetItem(GameVariables::GemItemId, Decimal(GEMS));
    }

    void Open(const Offer& offer) {
        Ref<UITrainingMissionInfoPanel> panel = UIManagedPanel::Get<UITrainingMissionInfoPanel>();
        // The offer is chosen before the panel is pushed, so that the opening already draws the
        // right one.
        panel->SetRewardType(offer.isSecond);
        PushPanel(*panel);
        Step();
    }

    // Presses the offer's button and then the confirmation's buy button. It suits a player who
    // holds enough gems: one who is short gets the purchase sheet instead, and the assertion on
    // the confirmation fails.
    void BuyAndConfirm() {
        Popup().OnAddRewardBtnClick();
        Step();
        const Ref<UICostConfirmPopup> confirm = UIConfirmPopupManager::GetNowCostConfirmPopup();
        // A fatal assertion leaves this helper only. The calling test goes on to its own checks,
        // so one missing confirmation can show up as several failures.
        ASSERT_TRUE(confirm);
        Node* buy = confirm->GetNode().FindDescendant("buy");
        ASSERT_NE(buy, nullptr);
        // The tap goes in as input at the middle of the button, so the popup must already be laid
        // out; the Step after it lets the tap take effect.
        Input::InjectTap(RectTransform::Of(*buy).WorldRect().Center());
        Step();
    }

    Decimal Held(int64_t itemId) const { return user->Items().GetItemCount(itemId); }

    /// The body of the last spend of gems sent to the server.
    std::string SpendSent() const {
        const std::vector<HttpRequest> sent = network->Sent(SPEND_URL);
        // back() needs at least one element, so the case of no spend request is handled before it.
        return sent.empty() ? std::string{} : sent.back().body;
    }

    static constexpr const char* SPEND_URL = "/consume/redgem";
};

TEST_F(UITrainingMissionOfferTest, TheFirstOfferPaysItsItemsAndItsEquipmentAsPieces) {
    constexpr int64_t DOLL_TICKET = 130;
    constexpr int64_t THORNBLADE = 10102;
    Open(FIRST);
    BuyAndConfirm();
    EXPECT_EQ(Held(GameVariables::GemItemId), Decimal(GEMS - FIRST.price));
    EXPECT_EQ(Held(DOLL_TICKET), Decimal(110));
    // Mileage is earned on the gems spent. For a price of 1000 the formula gives ten times the
    // percentage.
    EXPECT_EQ(Held(GameVariables::MileageItemId), Decimal(FIRST.price * GameVariables::MileagePercent / 100));
    EXPECT_EQ(user->Equipment().GetTotalEquipmentCount(), 1);
    // The equipment is counted among the player's equipment, as the total of 1 shows, and must not
    // also turn up as an item under the same id.
    EXPECT_EQ(Held(THORNBLADE), Decimal(0));
    EXPECT_FALSE(user->Buffs().HasBuffEffect(BuffEffectType::NEWBIE_EXP_UP));
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup())) << "the sale closes the panel";
    // The flag tells the two ways of paying apart: false when the gems were already held, true
    // when they were bought through the pack for this offer.
    EXPECT_NE(SpendSent().find(R"("isInstantConsume":false)"), std::string::npos) << SpendSent();
}

TEST_F(UITrainingMissionOfferTest, TheSecondOfferAlsoStartsTheNewcomersBuffs) {
    Open(SECOND);
    BuyAndConfirm();
    EXPECT_EQ(Held(GameVariables::GemItemId), Decimal(GEMS - SECOND.price));
    EXPECT_EQ(Held(GameVariables::BlueGemItemId), Decimal(100000));
    EXPECT_TRUE(user->Buffs().HasBuffEffect(BuffEffectType::NEWBIE_EXP_UP));
    EXPECT_TRUE(user->Buffs().HasBuffEffect(BuffEffectType::NEWBIE_GOLD_AMOUNT_UP));
}

TEST_F(UITrainingMissionOfferTest, AShortPlayerIsShownTheGemPackOfExactlyThePrice) {
    // The pack is found from the offer's store id, and it holds the offer's whole price rather
    // than the part the player lacks.
    const StoreInfoData* pack =
        UITrainingMissionInfoPanel::FindMatchingPack(GameVariables::TutorialCompleteRewardStoreId);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->SellItemId, GameVariables::GemItemId);
    EXPECT_EQ(pack->SellItemCount, FIRST.price);

    // One gem short, 999 against 1000, is the nearest count at which the offer must switch from
    // the gem price to the pack.
    user->Items().SetItem(GameVariables::GemItemId, Decimal(FIRST.price - 1));
    Open(FIRST);
    EXPECT_TRUE(IsShown("CacheText"));
    EXPECT_FALSE(IsShown("CostText"));
    Popup().OnAddRewardBtnClick();
    Step();
    EXPECT_FALSE(UIConfirmPopupManager::GetNowCostConfirmPopup());
    EXPECT_EQ(Held(GameVariables::GemItemId), Decimal(FIRST.price - 1));
}

TEST_F(UITrainingMissionOfferTest, BeforeTheTrainingEndsNothingIsSold) {
    // Mission 35000 comes before the last one, 36000, so the gems suffice and the unfinished
    // training is the one reason left to refuse.
    user->TrainingMissions().SetTrainingMission(LAST_MISSION - 1000, 0);
    Open(FIRST);
    Popup().OnAddRewardBtnClick();
    Step();
    EXPECT_EQ(LastNotice(), "Finish the training first.");
    EXPECT_FALSE(UIConfirmPopupManager::GetNowCostConfirmPopup());
    EXPECT_EQ(Held(GameVariables::GemItemId), Decimal(GEMS));
}

/// A player short of gems for the first offer, beside the shortcut column and the app store.
class UITrainingMissionPackTest : public UITrainingMissionOfferTest {
protected:
    static constexpr int GEMS_SHORT_OF_THE_PRICE = 700;

    UITrainingMissionPackTest() {
        // The clock is set before the completion time is worked out from it. One hour since
        // completion leaves the offer well inside its day.
        TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 1, 12, 0, 0));
        user->TrainingMissions().SetTutorialCompleteTime(TimeManager::ServerTimeTick() -
                                                         TimeSpan::FromHours(1).Ticks());
        // Replaces the 5000 gems given by the base fixture, whose constructor has already run.
        user->Items().SetItem(GameVariables::GemItemId, Decimal(GEMS_SHORT_OF_THE_PRICE));
        QXIAPManager::Instance().IAPInit();
        CashStoreGrant::Install();
        // Canned answers for the requests of one purchase: opening it, granting the gems, then
        // spending them on the offer.
        network->Answer("/currency/7/purchase/open", R"({"purchaseId": "opened-1"})");
        network->Answer("/currency/7/grant", R"({"currency": {}})");
        network->Answer(SPEND_URL, "{}");
        // Built last, when the mission and the completion time are in place, so the column starts
        // from a player whose offers are running.
        column = Templates::Instantiate<UIShortCutGroup>("UIShortCutGroup",
                                                         &UIPanelStackManager::Instance().GetNode());
        Step();
    }

    bool OfferShown(std::string_view name) const {
        // The name must exist in the column's layout, as the result of the search is used without
        // a check.
        return column->GetNode().FindDescendant(name)->ActiveSelf();
    }

    Ref<UIShortCutGroup> column;
};

TEST_F(UITrainingMissionPackTest, TheOfferBoughtThroughThePackLeavesTheColumnAtOnce) {
    Open(FIRST);
    ASSERT_TRUE(OfferShown("graduateOffer"));
    Popup().OnAddRewardBtnClick();
    Step();
    const UIPurchaseSheetPopup* sheet = Node::FindComponent<UIPurchaseSheetPopup>();
    ASSERT_NE(sheet, nullptr);
    Node* buy = sheet->GetNode().FindDescendant("buyBtn");
    Input::InjectTap(RectTransform::Of(*buy).WorldRect().Center());
    StepSeconds(1);

    EXPECT_EQ(user->Store().GetBuyStoreItemCount(GameVariables::TutorialCompleteRewardStoreId), 1);
    // The pack adds 1000 gems and the offer takes 1000, so the 700 held before are left: 700 +
    // 1000 - 1000.
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(GEMS_SHORT_OF_THE_PRICE));
    EXPECT_FALSE(OfferShown("graduateOffer"));
    EXPECT_TRUE(OfferShown("championOffer"));
    EXPECT_TRUE(Node::FindComponent<UIBulkGridResultPopup>()) << "the gems' result stays open";

    // Pops the result, which lies on top. The panel beneath must then be gone without a pop of its
    // own.
    UIPanelStackManager::Instance().PopPanel();
    Step();
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup())) << "the panel closes under the result";
    EXPECT_NE(SpendSent().find(R"("isInstantConsume":true)"), std::string::npos) << SpendSent();
}

// Its time left and its highlights move as time goes, so it is read by what the gems change.
TEST_F(UITrainingMissionOfferTest, TheOpenOfferFollowsTheGemsSpentElsewhere) {
    Open(FIRST);
    ASSERT_TRUE(IsShown("AddRewardBtn/cost"));

    // Spends 5000 - 1000 + 1 = 4001 gems, leaving 999: one fewer than the price, so the open panel
    // has to change over to the pack.
    user->Items().UseItem(GameVariables::GemItemId, Decimal(GEMS - FIRST.price + 1), LogSourceType::none);
    Step();

    EXPECT_TRUE(IsShown("CacheText"));
    EXPECT_FALSE(IsShown("AddRewardBtn/cost"));
}

TEST_F(UITrainingMissionOfferTest, AnOfferWhoseDayEndsWhileItIsOpenSellsNothingAndSaysSo) {
    TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 1, 12, 0, 0));
    // Puts the completion one day less two seconds in the past. Two seconds of the offer remain,
    // and the three stepped below run past its end.
    user->TrainingMissions().SetTutorialCompleteTime(
        TimeManager::ServerTimeTick() - (TimeSpan::FromDays(1) - TimeSpan::FromSeconds(2)).Ticks());
    Open(FIRST);
    StepSeconds(3);
    ASSERT_EQ(user->TrainingMissions().GetRemainTutorialAddRewardTime(), 0);
    const Node* buy = Below("AddRewardBtn");
    ASSERT_NE(buy, nullptr);
    const UIButton* button = buy->GetComponent<UIButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(LooksOn(*button));
    EXPECT_FALSE(IsShown("RemainRewardTimeText"));

    // Calls the handler itself, so the refusal has to come from the handler and not just from the
    // button's dimmed look.
    Popup().OnAddRewardBtnClick();
    Step();
    EXPECT_FALSE(UIConfirmPopupManager::GetNowCostConfirmPopup());
    EXPECT_EQ(Held(GameVariables::GemItemId), Decimal(GEMS));
    EXPECT_EQ(LastNotice(), "The offer has ended.");
}

TEST_F(UITrainingMissionOfferTest, AConfirmationAnsweredAfterTheDaysEndBuysNothing) {
    TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 1, 12, 0, 0));
    user->TrainingMissions().SetTutorialCompleteTime(
        TimeManager::ServerTimeTick() - (TimeSpan::FromDays(1) - TimeSpan::FromSeconds(2)).Ticks());
    Open(FIRST);
    Popup().OnAddRewardBtnClick();
    Step();
    ASSERT_TRUE(UIConfirmPopupManager::GetNowCostConfirmPopup());
    StepSeconds(3);
    ASSERT_EQ(user->TrainingMissions().GetRemainTutorialAddRewardTime(), 0);

    // The confirmation opened in time is still standing. The helper's own press of the offer is
    // refused as too late, so its tap on buy answers that earlier confirmation.
    BuyAndConfirm();
    EXPECT_EQ(Held(GameVariables::GemItemId), Decimal(GEMS));
    EXPECT_EQ(LastNotice(), "The offer has ended.");
}

// A window over the panel hides it, which ends its countdown: it counts on once it shows again.
TEST_F(UITrainingMissionOfferTest, TheTimeLeftCountsOnAfterAWindowOverThePanelCloses) {
    TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 1, 12, 0, 0));
    user->TrainingMissions().SetTutorialCompleteTime(
        TimeManager::ServerTimeTick() - (TimeSpan::FromDays(1) - TimeSpan::FromSeconds(90)).Ticks());
    Open(FIRST);
    ASSERT_EQ(TextOf("RemainRewardTimeText"), "Ends in 1m 30s");

    PushPanel<UITraitInfoPanel>();
    StepSeconds(10);
    UIPanelStackManager::Instance().PopPanel();
    // With 10 and 1.5 seconds gone, about 78.5 of the 90 remain, hence 1m 18s. A countdown that
    // had paused under the other panel would read about 1m 28s.
    StepSeconds(1.5);
    EXPECT_EQ(TextOf("RemainRewardTimeText"), "Ends in 1m 18s");
}

}  // namespace
}  // namespace ember

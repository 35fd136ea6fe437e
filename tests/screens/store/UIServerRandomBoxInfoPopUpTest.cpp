/*
 * Opens the random box popup over a scripted server and checks the listed chances, the quantity
 * offered, and what an opening does to the bag. A tap on the use button sends the chosen amount to
 * OPEN_URL; an accepted answer spends the boxes, adds the rewards, closes the popup and shows the
 * result grid, while a refusal changes nothing. The grid's orb is filled in later, from a separate
 * orb list request. The popup also has to follow the number of boxes held while it is open.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "core/input/InputManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/models/orbs/OrbCache.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/orbs/UIOrbInfoPopup.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/store/UIServerRandomBoxInfoPopUp.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/QuantityController.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The common orb box as it ships: the eight common orbs, one chance in eight each.
constexpr int64_t ORB_BOX = 20270;
constexpr int64_t MYSTIC_ORB_BOX = 20273;
/// A box that the server counts, but chooses rather than draws.
constexpr int64_t CAGE = 20233;
constexpr const char* OPEN_URL = "/currency/7/open/box/";
constexpr const char* ORB_LIST_URL = "/orb/7/";
/// The orb that the box gave, now in the bag with a set.
constexpr const char* THE_NEW_ORB = R"({"orbList":[{"orbPkId":41,"orbId":3,"enchantLevel":0,
    "enchantableCount":4,"isLocked":false,"equippedObjectType":-1,"setEffectId":1}]})";
// The first reward has itemId 3, the orbId in THE_NEW_ORB, so the grid can match it to an orb
// held. The second puts 50 of item 100 into the bag, which can be checked by count.
constexpr const char* OPENED = R"({"rewardBundles":[{"itemId":3,"itemCount":2,"mailType":4},
                                                    {"itemId":100,"itemCount":50}]})";

class UIServerRandomBoxInfoPopUpTest : public SessionTest {
protected:
    // The tables come first, because the mail bundle cache is built from their rows. The orb cache
    // starts empty, so an orb found later can only have come from the scripted list.
    UIServerRandomBoxInfoPopUpTest() {
        UseShippedTables();
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        Player::Orb::Init({});
        MakePopupManagers();
        Step();
    }

    // Adds to what is already held and does not replace it. The popup returned may already be
    // closed, as it is for an item that is no random box.
    UIServerRandomBoxInfoPopUp& OpenHolding(int64_t itemId, int boxes, bool canUse = true) {
        user.Items().AddItemCount(itemId, Decimal(boxes), LogSourceType::none);
        popup = PushPanel<UIServerRandomBoxInfoPopUp>();
        popup->SetUI(itemId, 1, canUse);
        Step();
        return *popup;
    }

    // Injects a real tap at the middle of the button, so the button must be placed and reachable
    // on screen. The time after it lets the request be answered and the popup react.
    void TapUse() {
        Input::InjectTap(
            RectTransform::Of(*popup->GetNode().FindDescendant("_buttonUse")).WorldRect().Center());
        StepSeconds(0.8);
    }

    bool IsOpen() const { return popup->GetNode().ActiveInHierarchy(); }
    bool UseShown() const { return popup->GetNode().FindDescendant("_buttonUse")->ActiveInHierarchy(); }

    // Created as a member, so the player exists before the constructor's body sets up the tables
    // and before the popup reads the bag.
    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIServerRandomBoxInfoPopUp> popup;
};

TEST_F(UIServerRandomBoxInfoPopUpTest, ItListsEachContentWithItsOwnChanceFromTheCumulativeRates) {
    UIServerRandomBoxInfoPopUp& box = OpenHolding(MYSTIC_ORB_BOX, 4, /*canUse=*/false);
    ASSERT_THAT(box.Contents(), testing::SizeIs(24));
    // The table holds running totals, so a content's own chance is its total less the one before
    // it. Three groups of eight at these rates would sum to 0.6 + 0.3 + 0.1 = 1. The last is
    // compared more loosely, and an index past the end gives 0.
    EXPECT_NEAR(box.ChanceOf(0), 0.075, 1e-6);
    EXPECT_NEAR(box.ChanceOf(8), 0.0375, 1e-6);
    EXPECT_NEAR(box.ChanceOf(23), 0.0125, 1e-4);
    EXPECT_EQ(box.ChanceOf(24), 0);
    EXPECT_TRUE(UITest::IsTextShown("Mystic Orb Box"));
    EXPECT_TRUE(UITest::IsTextShown("7.5000%"));
    EXPECT_FALSE(UseShown());
}

TEST_F(UIServerRandomBoxInfoPopUpTest, FromTheBagItStartsAtEveryBoxHeld) {
    // SetUI is passed 1, yet the quantity shown starts at all 12 boxes. The chance of one in eight
    // reads as 12.5000%.
    UIServerRandomBoxInfoPopUp& box = OpenHolding(ORB_BOX, 12);
    EXPECT_EQ(box.MinQuantity(), 1);
    EXPECT_EQ(box.MaxQuantity(), 12);
    EXPECT_TRUE(UITest::IsTextShown("Amount: 12"));
    EXPECT_TRUE(UITest::IsTextShown("12.5000%"));
    EXPECT_TRUE(UseShown());
}

// An opening names its count as an int, so a heap past that range offers as many as one call takes.
TEST_F(UIServerRandomBoxInfoPopUpTest, AHeapOfBoxesPastTheIntRangeOffersTheMostOneOpeningTakes) {
    // Added directly, because OpenHolding takes an int and 3,000,000,000 is past its largest
    // value, 2,147,483,647. Narrowing the held count without a cap could give a negative or wrong
    // maximum.
    user.Items().AddItemCount(ORB_BOX, Decimal(int64_t{3'000'000'000}), LogSourceType::none);
    popup = PushPanel<UIServerRandomBoxInfoPopUp>();
    popup->SetUI(ORB_BOX, 1, true);
    Step();
    EXPECT_TRUE(UseShown());
    EXPECT_EQ(popup->MaxQuantity(), std::numeric_limits<int>::max());
}

TEST_F(UIServerRandomBoxInfoPopUpTest, AnItemThatIsNoRandomBoxClosesThePopup) {
    // SetUI itself closes the popup here, so the caller needs no check of its own before opening
    // it.
    OpenHolding(CAGE, 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIServerRandomBoxInfoPopUpTest, ARefusalKeepsThePopupAndTheBoxesAndFreesTheInput) {
    OpenHolding(ORB_BOX, 3);
    // The answer arrives, but with a refusal code. The boxes must still be 3 afterwards, so they
    // may not be spent before the answer is known.
    network->Answer(OPEN_URL, R"({"successCode":3})");
    TapUse();
    EXPECT_EQ(network->Sent(OPEN_URL).size(), 1);
    EXPECT_EQ(LastNotice(), "The box could not be opened. Nothing was used.");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(user.Items().GetItemCount(ORB_BOX), 3);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIServerRandomBoxInfoPopUpTest, AnOpeningSpendsTheBoxesOnceAndShowsWhatCame) {
    OpenHolding(ORB_BOX, 3);
    network->Answer(OPEN_URL, OPENED);
    TapUse();
    // The amount is 3 although no quantity was picked, since the popup starts at every box held.
    // No pick is sent, as the contents of this box are drawn and not chosen. A missing request
    // makes at(0) throw, which fails the test.
    const std::string body = network->Sent(OPEN_URL).at(0).body;
    EXPECT_THAT(body, testing::HasSubstr(R"("amount":3)"));
    EXPECT_THAT(body, testing::Not(testing::HasSubstr("pickUpIndex")));
    EXPECT_EQ(user.Items().GetItemCount(ORB_BOX), 0);
    EXPECT_EQ(user.Items().GetItemCount(100), 50);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_TRUE(UIManagedPanel::Get<UIBulkGridResultPopup>()->GetNode().ActiveInHierarchy());
}

TEST_F(UIServerRandomBoxInfoPopUpTest, TheGridMarksTheNewOrbOnceTheOrbListArrives) {
    OpenHolding(ORB_BOX, 1);
    network->Answer(OPEN_URL, OPENED);
    network->Answer(ORB_LIST_URL, THE_NEW_ORB);
    TapUse();
    // Gives the orb list time to arrive after the opening; until then the grid knows the orb's
    // kind but not the one held.
    StepSeconds(1);
    Ref<UIBulkGridResultPopup> grid = UIManagedPanel::Get<UIBulkGridResultPopup>();
    UIItemSlot* orbSlot = nullptr;
    for (UIItemSlot* slot : grid->GetNode().GetComponentsInChildren<UIItemSlot>()) {
        // Slots that are not in use stay in the tree, so inactive ones are skipped.
        if (slot->ActiveInHierarchy() && slot->MailType() == MailType::Orb) {
            orbSlot = slot;
        }
    }
    ASSERT_NE(orbSlot, nullptr);
    EXPECT_TRUE(orbSlot->ImageSetIcon()->ActiveInHierarchy());
    orbSlot->OnBtnClick();
    Step();
    Ref<UIOrbInfoPopup> info = UIManagedPanel::Get<UIOrbInfoPopup>();
    EXPECT_TRUE(info->GetNode().ActiveInHierarchy());
    // The orb held, not the catalogue's: the tap leads to its enchant and set.
    ASSERT_NE(info->Shown(), nullptr);
    EXPECT_EQ(info->Shown()->OrbPkId(), 41);
}

TEST_F(UIServerRandomBoxInfoPopUpTest, TheOpenBoxShowsWhatAFreshOpeningWouldAfterADropOrASpend) {
    struct Change {
        const char* what;
        int held;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"boxes drop in the fight behind it", 2,
         [&] { user.Items().AddItemCount(ORB_BOX, 3, LogSourceType::item_use); }},
        {"a box is opened elsewhere", 3, [&] { user.Items().UseItem(ORB_BOX, 1, LogSourceType::item_use); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each case sets its own start: 2 boxes grow to 5, and 3 shrink to 2.
        user.Items().SetItem(ORB_BOX, change.held);
        ExpectFollowsTheState(
            *this,
            [&]() -> UIManagedPanel& {
                popup = PushPanel<UIServerRandomBoxInfoPopUp>();
                popup->SetUI(ORB_BOX, 1, true);
                return *popup;
            },
            change.make);
    }
}

TEST_F(UIServerRandomBoxInfoPopUpTest, ACountPickedOutlastsADropAndShrinksToWhatIsLeft) {
    UIServerRandomBoxInfoPopUp& shown = OpenHolding(ORB_BOX, 5);
    auto& quantity =
        *shown.GetNode().FindDescendant("_quantityController")->GetComponent<DemonDealQuantityController>();
    // The pick of 3 is below the 5 held, so it can be told from the default of all boxes. It stays
    // 3 when the maximum grows to 10, and falls to 2 only when no more than 2 boxes are left.
    quantity.SetToCurrentQuantity(3);
    Step();

    user.Items().AddItemCount(ORB_BOX, 5, LogSourceType::item_use);
    Step();
    EXPECT_EQ(quantity.GetCurrentQuantity(), 3);
    EXPECT_EQ(shown.MaxQuantity(), 10);

    user.Items().SetItem(ORB_BOX, 2);
    Step();
    EXPECT_EQ(quantity.GetCurrentQuantity(), 2);
}

}  // namespace
}  // namespace ember

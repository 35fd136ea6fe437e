/*
 * Crafts an orb through the popup against a network whose answers the test queues, and checks the
 * price taken, the effects drawn, the notices and the flashes. A craft runs in a fixed order:
 * queue the answer, click craft, then confirm, which also lets enough time pass for the answer to
 * be handled. Small tables replace the shipped rows for orbs and crafting, so prices and chances
 * are known here. The last tests change the state behind an open popup and compare it with a fresh
 * opening.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "core/states/StateChanges.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/orbs/OrbActionPopups.h"
#include "screens/orbs/UICraftingOrbPopup.h"
#include "screens/orbs/ViewOrbCraftingChanceInfo.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/Flashes.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UICanvas.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {
namespace {

using Player::Orb;

// The id and the amount have to agree with the orbCraftingData row that the fixture writes into
// the tables.
constexpr int64_t PRICE_ID = 20007;
constexpr int PRICE = 30;
constexpr const char* CRAFT_URL = "/orb/7/crafting/";

class UICraftingOrbPopupTest : public SessionTest {
protected:
    // The rows hang together by id: the orb's grade 2 picks the price, and its two wrapper ids
    // pick the effects. Wrapper 0 draws effect 0 or 1 at 0.7 and 0.3; wrapper 1 can draw just
    // effect 1.
    UICraftingOrbPopupTest() {
        UseShippedTables(
            {.shared = {
                 {"orbData",
                  R"([{"id": 0, "grade": 2, "orbType": 5, "nameLmk": 943017, "maxEnchantLevel": 2,
                             "mainEffect": "ADD_HP",
                             "mainEffectValues": [10, 20, 30], "activeCraftingEffectWrapperId": 0,
                             "deactiveCraftingEffectWrapperId": 1}])"},
                 {"orbCraftingData",
                  R"([{"grade": 2, "priceCurrencyId": 20007, "priceCurrencyAmount": 30}])"},
                 {"orbCraftingEffectWrapperData", R"([{"id": 0, "effectIds": [0, 1], "rates": [0.7, 0.3]},
                                                {"id": 1, "effectIds": [1], "rates": [1]}])"},
             }});
        MakePopupManagers();
        Step();
    }

    // Sets the owned orbs to a single one by reading an answer, the way a fetched list arrives.
    // The ids of -1 make it unequipped, without a set and not yet crafted. Doubled braces are
    // literal ones for Format.
    static std::shared_ptr<Player::OrbCache> OwnOrb(bool locked) {
        Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(
            Format(R"({{"orbList":[{{"orbPkId":1,"orbId":0,"isLocked":{0},"equippedObjectType":-1,
                     "setEffectId":-1,"craftedEquippedEffectId":-1,"craftedUnequippedEffectId":-1}}]}})",
                   locked ? "true" : "false")));
        return Orb::ObtainOrbs->front();
    }

    // The Step comes before the search, so that the popup opened is there to be found.
    UICraftingOrbPopup& Open(const std::shared_ptr<Player::OrbCache>& orb) {
        OrbActionPopups::OpenCraftingPopup(orb);
        Step();
        return *Node::FindComponents<UICraftingOrbPopup>().front();
    }

    // Taps the confirm popup found last. An ASSERT leaves only the function it stands in, so on
    // failure this helper returns and the calling test goes on to its own checks.
    void Confirm() {
        Step();
        const std::vector<UIConfirmPopup*> popups = Node::FindComponents<UIConfirmPopup>();
        ASSERT_FALSE(popups.empty());
        Node* first = popups.back()->GetNode().FindDescendant("first");
        Input::InjectTap(RectTransform::Of(*first).WorldRect().Center());
        // Gives the tap, the queued answer and what follows from it time to pass before the caller
        // checks the result.
        StepSeconds(0.5);
    }

    Decimal Held() const { return user.Items().GetItemCount(PRICE_ID); }

    /// The rates that the chance popup's row of that orb shows; empty when no row shows it.
    static std::vector<std::string> ShownRates(const Player::OrbCache& orb) {
        for (const ViewOrbCraftingChanceInfo* row : Node::FindComponents<ViewOrbCraftingChanceInfo>()) {
            // Rows are told apart by the orb's name, and the first match decides.
            if (row->GetNode().FindDescendant("_textName")->GetComponent<Text>()->PlainText() != orb.Name()) {
                continue;
            }
            std::vector<std::string> rates;
            for (const Ref<ViewOrbCraftingChanceSlot>& slot : row->Slots()) {
                // A row can hold more slots than its orb has effects; the hidden ones may still
                // carry an old text, so they are left out.
                if (slot->ActiveInHierarchy()) {
                    rates.push_back(
                        slot->GetNode().FindDescendant("_textRate")->GetComponent<Text>()->PlainText());
                }
            }
            return rates;
        }
        // An empty list lets the caller's matcher report the missing row.
        return {};
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UICraftingOrbPopupTest, ALockedOrbIsRefusedBeforeThePriceIsAsked) {
    Open(OwnOrb(/*locked=*/true)).OnClickCreafting();
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "Unlock the orb first.");
    // Refused on the client: nothing was sent.
    EXPECT_TRUE(network->Sent(CRAFT_URL).empty());
}

TEST_F(UICraftingOrbPopupTest, ARefusedCraftChargesNothingAndACraftTakesTheDrawnEffectsOnce) {
    // Enough for two crafts. Were the price taken in either failed round, the amount held would
    // show it.
    user.Items().AddItemCount(PRICE_ID, 2 * PRICE, LogSourceType::orb_crafting);
    const auto orb = OwnOrb(false);
    UICraftingOrbPopup& popup = Open(orb);
    network->Answer(CRAFT_URL, R"({"successCode":3})");
    popup.OnClickCreafting();
    Confirm();
    EXPECT_EQ(Held(), 2 * PRICE);
    EXPECT_EQ(orb->CraftedEquippedEffectId(), -1);
    // This answer carries no refusal code but an empty result, which is a case of its own.
    network->Answer(CRAFT_URL, R"({"craftingResult":[]})");
    popup.OnClickCreafting();
    Confirm();
    EXPECT_EQ(Held(), 2 * PRICE) << "an answer without a result charges nothing";

    network->Answer(
        CRAFT_URL,
        R"({"craftingResult":[{"orbPkId":1,"craftedEquippedEffectId":0,"craftedUnequippedEffectId":1}]})");
    popup.OnClickCreafting();
    Confirm();
    // Of the 60 held, one price of 30 is gone.
    EXPECT_EQ(Held(), PRICE);
    // The orb fetched before the craft is the one asked, so the result must have been written into
    // that object.
    EXPECT_EQ(orb->CraftedEquippedEffectId(), 0);
    EXPECT_EQ(orb->CraftedUnequippedEffectId(), 1);
}

TEST_F(UICraftingOrbPopupTest, ARefusedCraftSaysThatItDidNotGoThrough) {
    user.Items().AddItemCount(PRICE_ID, PRICE, LogSourceType::orb_crafting);
    UICraftingOrbPopup& popup = Open(OwnOrb(false));
    network->Answer(CRAFT_URL, R"({"successCode":3})");
    popup.OnClickCreafting();
    Confirm();
    // The strike played and nothing changed: without a word the player cannot tell why.
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(popup.ActiveInHierarchy());
}

/// The two rows flash for a moment over their new effects, as the effects stay; a second craft leaves two.
TEST_F(UICraftingOrbPopupTest, TheFlashesOfACraftPass) {
    user.Items().AddItemCount(PRICE_ID, 2 * PRICE, LogSourceType::orb_crafting);
    UICraftingOrbPopup& popup = Open(OwnOrb(false));
    const char* crafted =
        R"({"craftingResult":[{"orbPkId":1,"craftedEquippedEffectId":0,"craftedUnequippedEffectId":1}]})";
    // The answer is queued again before the second craft, as each craft sends a request of its
    // own.
    network->Answer(CRAFT_URL, crafted);
    popup.OnClickCreafting();
    Confirm();
    EXPECT_EQ(ShownFlashes(popup.GetNode()), 2) << "both rows flash";
    network->Answer(CRAFT_URL, crafted);
    popup.OnClickCreafting();
    Confirm();
    // Four would mean that the first craft's flashes were left running beneath the new ones.
    EXPECT_EQ(ShownFlashes(popup.GetNode()), 2) << "a new craft takes the place of the last flashes";
    // Time for the flashes to run out; the popup itself has to stay open.
    StepSeconds(3);
    EXPECT_EQ(ShownFlashes(popup.GetNode()), 0);
    EXPECT_TRUE(popup.ActiveInHierarchy());
}

TEST_F(UICraftingOrbPopupTest, TheChancesListEveryKindOfTheGradeForEitherEffect) {
    UICraftingOrbPopup& popup = Open(OwnOrb(false));
    popup.OnInfoBtnClick();
    StepSeconds(0.2);
    auto& chances = *Node::FindComponents<UIOrbCraftingChanceInfoPopup>().front();
    EXPECT_EQ(chances.CurrentTab(), UIOrbCraftingChanceInfoPopup::TabType::Active);
    StepSeconds(0.2);
    // The first tab lists wrapper 0, and its rates 0.7 and 0.3 are printed as percentages with two
    // decimals.
    EXPECT_THAT(ShownRates(*Orb::ObtainOrbs->front()), testing::ElementsAre("70.00%", "30.00%"));
    // The second tab reads wrapper 1, which has one effect, so the row's second slot must
    // disappear.
    chances.OnTabBtnClick(1);
    EXPECT_EQ(chances.CurrentTab(), UIOrbCraftingChanceInfoPopup::TabType::DeActive);
    StepSeconds(0.2);
    EXPECT_THAT(ShownRates(*Orb::ObtainOrbs->front()), testing::ElementsAre("100.00%"))
        << "the other effect's entry is hidden";
}

TEST_F(UICraftingOrbPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    const auto orb = OwnOrb(false);
    // Each is read from an answer, which counts the change.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the orb's list is fetched anew with the orb locked", [] { OwnOrb(true); }},
        {"the orb is crafted from another opening", [] { Orb::FindOwned(1)->UpdateCreaftingData(0, 1); }},
    };
    // Both changes run in turn on the same state, and the trace names the one that failed.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ExpectFollowsTheState(
            *this, [&]() -> UIManagedPanel& { return Open(orb); },
            [&] {
                change();
                // The changes are made by direct calls here, so the count that an answer would
                // bring is added by hand.
                StateChanges::Note();
            });
    }
}

TEST_F(UICraftingOrbPopupTest, TheBarCountsThePriceAgainOnceTheStoreAboveItCloses) {
    // The bar belongs to the game panel, so that panel has to be in the view layer before the
    // popup opens.
    Build(R"(<UIGamePanel name="panel"/>)", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
    const auto orb = OwnOrb(false);
    ExpectFollowsTheStateWithItsBar(
        *this, [&]() -> UIManagedPanel& { return Open(orb); },
        [&] {
            // The player gets exactly one price while the popup is open, so its bar must show a
            // new amount along with the crafted effects.
            user.Items().SetItem(PRICE_ID, PRICE);
            Orb::FindOwned(1)->UpdateCreaftingData(0, 1);
            StateChanges::Note();
        });
}

}  // namespace
}  // namespace ember

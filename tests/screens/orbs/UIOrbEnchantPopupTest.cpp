/*
 * Opens the enchant popup on a single orb and checks the rate it prints, the refusals it gives,
 * its look at the last level and what an answer does to level, tries and price. The fixture
 * supplies one orb row and one upgrade row; a test then sets the orb with OwnOrb and the purse
 * through the user manager before Open shows the popup. Replies are queued on the network before
 * Confirm, because Confirm both taps the button and runs the time in which the reply is read. The
 * last two tests change the state under an open popup and compare it with a fresh opening.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>
#include <vector>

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
#include "screens/orbs/UIOrbEnchantPopup.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UICanvas.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {
namespace {

using Player::Orb;

// Both figures repeat priceCurrencyId and priceCurrencyAmount of the upgrade row below, so a
// change here needs the same change there.
constexpr int64_t PRICE_ID = 20007;
constexpr int PRICE = 30;
constexpr const char* ENCHANT_URL = "/orb/7/enchant/";

class UIOrbEnchantPopupTest : public SessionTest {
protected:
    // The three main effect values belong to the levels 0, 1 and 2, which matches a
    // maxEnchantLevel of 2. The manager held in `user` already exists here, since member
    // initializers run before the constructor's body.
    UIOrbEnchantPopupTest() {
        UseShippedTables(
            {.shared = {
                 {"orbData",
                  R"([{"id": 0, "grade": 2, "orbType": 0, "maxEnchantLevel": 2, "mainEffect": "ADD_HP",
                             "mainEffectValues": [10, 20, 30]}])"},
                 {"orbUpgradeData", R"([{"id": 0, "grade": 2, "orbType": 0, "firstEnchantCount": 3,
                                    "priceCurrencyId": 20007, "priceCurrencyAmount": 30,
                                    "successRates": [0.755]}])"},
             }});
        MakePopupManagers();
        Step();
    }

    /// One orb at that level with that many tries.
    static std::shared_ptr<Player::OrbCache> OwnOrb(int level, int tries, bool locked = false) {
        // The JSON's own braces are doubled because Format reads single ones as places for its
        // arguments. The lock goes in as the word true or false, as JSON spells it.
        Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(
            Format(R"({{"orbList":[{{"orbPkId":1,"orbId":0,"enchantLevel":{0},"enchantableCount":{1},
                     "isLocked":{2},"equippedObjectType":-1,"setEffectId":-1}}]}})",
                   level, tries, locked ? "true" : "false")));
        return Orb::ObtainOrbs->front();
    }

    // Looks the popup up after the step and needs at least one in the scene, since front() has no
    // meaning on an empty list.
    UIOrbEnchantPopup& Open(const std::shared_ptr<Player::OrbCache>& orb) {
        OrbActionPopups::OpenEnchantPopup(orb);
        Step();
        return *Node::FindComponents<UIOrbEnchantPopup>().front();
    }

    /// Agrees to the confirm popup on top.
    void Confirm() {
        // The click that asked the question came just before, so a frame passes before the confirm
        // popup is looked for.
        Step();
        const std::vector<UIConfirmPopup*> popups = Node::FindComponents<UIConfirmPopup>();
        // An ASSERT returns from the function it stands in, so this helper has to return void, and
        // the calling test runs on after a failure here.
        ASSERT_FALSE(popups.empty());
        Node* first = popups.back()->GetNode().FindDescendant("first");
        ASSERT_NE(first, nullptr);
        Input::InjectTap(RectTransform::Of(*first).WorldRect().Center());
        // Half a second covers the tap and the reading of the queued reply; the tests check orb
        // and purse as soon as this returns.
        StepSeconds(0.5);
    }

    Decimal Held() const { return user.Items().GetItemCount(PRICE_ID); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIOrbEnchantPopupTest, TheRateIsCutToAWholePercent) {
    // 75.5 would round up to 76, so this case tells a cut from rounding.
    EXPECT_THAT(UIOrbEnchantPopup::RateText(0.755), testing::StartsWith("Chance of success: 75%"));
    // A whole percent that a double holds as a little less is not cut to the one below.
    EXPECT_THAT(UIOrbEnchantPopup::RateText(0.57), testing::StartsWith("Chance of success: 57%"));
    // In doubles 0.29 * 100 is 28.999999999999996, which a plain cut would print as 28%; 0.57 *
    // 100 gives 56.99999999999999 in the same way.
    EXPECT_THAT(UIOrbEnchantPopup::RateText(0.29), testing::StartsWith("Chance of success: 29%"));
}

TEST_F(UIOrbEnchantPopupTest, EachRefusalComesInItsOrderAndChangesNothing) {
    struct Case {
        int level;
        int tries;
        bool locked;
        int held;
        std::string notice;
    };
    // The cases also fail later checks, which pins the order: the locked orb has no tries and no
    // money either, and the orb at level 2 has no tries. The third is below the last level and can
    // pay, so the tries alone stop it.
    const Case cases[] = {
        {0, 0, true, 0, "Unlock the orb first."},
        {2, 0, false, PRICE, "This look is at its last level."},
        {1, 0, false, PRICE, "The orb has no enchant tries left."},
    };
    for (const Case& c : cases) {
        // The purse carries over from case to case, so the difference is added: 0 - 0, then 30 -
        // 0, then 30 - 30.
        user.Items().AddItemCount(PRICE_ID, c.held - Held(), LogSourceType::orb_enchant);
        UIOrbEnchantPopup& popup = Open(OwnOrb(c.level, c.tries, c.locked));
        popup.OnClickUpgrade();
        StepSeconds(0.2);
        EXPECT_EQ(LastNotice(), c.notice) << c.notice;
    }
    // Checked once after the loop, so it covers all three refusals.
    EXPECT_TRUE(network->Sent(ENCHANT_URL).empty());
}

TEST_F(UIOrbEnchantPopupTest, ALevelAtOrPastTheMaximumLooksFinished) {
    // The saved level, and whether the popup offers an enchant.
    const std::pair<int, bool> cases[] = {{1, true}, {2, false}, {3, false}};
    for (const auto& [level, offered] : cases) {
        // One try is left in all the cases, so the level alone decides the look. Level 3 lies past
        // the row's last value.
        UIOrbEnchantPopup& popup = Open(OwnOrb(level, 1));
        Node& button = *popup.GetNode().FindDescendant("_buttonUpgrade");
        EXPECT_EQ(button.FindDescendant("cost")->ActiveSelf(), offered) << level;
        // Compared as a truth value: the label must read "Upgrade" while an enchant is offered and
        // anything else once it is not.
        EXPECT_EQ(button.FindDescendant("label")->GetComponent<Text>()->GetText() == "Upgrade", offered)
            << level;
    }
}

/// The shipped rows hold tenths, which a float keeps a little below the figure: 3.6 reads as 3.6.
TEST_F(UIOrbEnchantPopupTest, TheMainEffectShowsTheTablesFiguresAsWritten) {
    // Called without rows of its own, so that the test reads the shipped figures and not the
    // fixture's 10, 20 and 30.
    UseShippedTables();
    constexpr int HEARTSTONE_OF_THE_THIRD_GRADE = 17;
    Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(Format(
        R"({{"orbList":[{{"orbPkId":1,"orbId":{0},"enchantLevel":0,"enchantableCount":3,"equippedObjectType":-1,
            "setEffectId":0}}]}})",
        HEARTSTONE_OF_THE_THIRD_GRADE)));
    const UIOrbEnchantPopup& popup = Open(Orb::ObtainOrbs->front());
    Node* slot = popup.GetNode().FindDescendant("_equipEffectSlot");
    ASSERT_NE(slot, nullptr);
    Node* statText = slot->FindDescendant("StatText");
    ASSERT_NE(statText, nullptr);
    ASSERT_NE(statText->GetComponent<Text>(), nullptr);
    const std::string shown = statText->GetComponent<Text>()->PlainText();
    EXPECT_THAT(shown, testing::HasSubstr("+2.4%"));
    // As a float 3.6 is about 3.5999999, so cutting after the first decimal would show 3.5.
    EXPECT_THAT(shown, testing::HasSubstr("+3.6%"));
}

TEST_F(UIOrbEnchantPopupTest, AFailedTryAtTheLastTrySpendsThePriceAndLeavesNoTries) {
    user.Items().AddItemCount(PRICE_ID, PRICE, LogSourceType::orb_enchant);
    const auto orb = OwnOrb(0, 1);
    UIOrbEnchantPopup& popup = Open(orb);
    network->Answer(ENCHANT_URL, R"({"enchantResult":[{"orbPkId":1,"isSuccess":false}]})");
    popup.OnClickUpgrade();
    Confirm();
    // A lost try is still an answered call: the tries go from 1 to 0 and the purse from 30 to 0,
    // while the level stays. The orb is read through the pointer taken before the call, so the
    // update has to reach that same object.
    EXPECT_EQ(orb->EnchantableCount(), 0);
    EXPECT_EQ(orb->EnchantLevel(), 0);
    EXPECT_EQ(Held(), 0);
}

TEST_F(UIOrbEnchantPopupTest, ASuccessKeepsTheTriesAndARefusedCallChargesNothing) {
    user.Items().AddItemCount(PRICE_ID, 2 * PRICE, LogSourceType::orb_enchant);
    const auto orb = OwnOrb(0, 2);
    UIOrbEnchantPopup& popup = Open(orb);
    // The first reply refuses the call itself, unlike an enchant that was tried and failed, so the
    // purse stays at 60.
    network->Answer(ENCHANT_URL, R"({"successCode":3})");
    popup.OnClickUpgrade();
    Confirm();
    EXPECT_EQ(Held(), 2 * PRICE);
    EXPECT_EQ(orb->EnchantLevel(), 0);

    network->Answer(ENCHANT_URL, R"({"enchantResult":[{"orbPkId":1,"isSuccess":true}]})");
    // The same popup is used again, so a refusal must leave it able to send another try.
    popup.OnClickUpgrade();
    Confirm();
    EXPECT_EQ(orb->EnchantLevel(), 1);
    // A success costs money but no try: both tries remain and the purse goes from 60 to 30.
    EXPECT_EQ(orb->EnchantableCount(), 2);
    EXPECT_EQ(Held(), PRICE);
}

TEST_F(UIOrbEnchantPopupTest, ARefusedTrySaysThatItDidNotGoThrough) {
    user.Items().AddItemCount(PRICE_ID, PRICE, LogSourceType::orb_enchant);
    UIOrbEnchantPopup& popup = Open(OwnOrb(0, 2));
    network->Answer(ENCHANT_URL, R"({"successCode":3})");
    popup.OnClickUpgrade();
    Confirm();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

TEST_F(UIOrbEnchantPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    const auto orb = OwnOrb(0, 2);
    // Each is read from an answer, which counts the change.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the orb's list is fetched anew with the orb a level up", [] { OwnOrb(1, 2); }},
        {"the orb is locked from its info popup", [] { Orb::FindOwned(1)->UpdateIsLock(true); }},
        {"a try is used up",
         [] {
             // Looks the orb up by its id, as the first change has read the list in anew. Level
             // and exchange count are handed back unchanged and the tries drop by one.
             const auto held = Orb::FindOwned(1);
             held->UpdateUserData(held->EnchantLevel(), held->ExchangeableCount(),
                                  held->EnchantableCount() - 1);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ExpectFollowsTheState(
            *this, [&]() -> UIManagedPanel& { return Open(orb); },
            [&] {
                change();
                // The updates above are made directly and not through the network, so the change
                // is counted by hand.
                StateChanges::Note();
            });
    }
}

TEST_F(UIOrbEnchantPopupTest, TheBarCountsThePriceAgainOnceTheStoreAboveItCloses) {
    // The bar's check gets a UIGamePanel on the VIEW layer before the popup opens; the other tests
    // here build none.
    Build(R"(<UIGamePanel name="panel"/>)", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
    const auto orb = OwnOrb(0, 2);
    ExpectFollowsTheStateWithItsBar(
        *this, [&]() -> UIManagedPanel& { return Open(orb); },
        [&] {
            // The purse is set to the price and the orb raised from level 0 to 1 before a single
            // count, so one refresh has to show both.
            user.Items().SetItem(PRICE_ID, PRICE);
            OwnOrb(1, 2);
            StateChanges::Note();
        });
}

}  // namespace
}  // namespace ember

/*
 * Checks how many crafts the piece popup allows, what it shows and which request it sends, against
 * three small tables and canned server answers. Hold writes a list straight into the BeastDemon
 * model before Open shows one kind of piece, while Fetch changes the pieces through the list
 * request with the popup already open. The tests then read the popup, the texts on screen and the
 * requests recorded by the network. Answers are registered before the call that needs them, and
 * time is stepped before a delayed result is read.
 */
#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "engine/json/Json.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "screens/beast_demon/UIBeastDemonPieceInfoPopup.h"
#include "screens/beast_demon/UIBulkBeastDemonResultPopup.h"
#include "screens/soul/CompanionSlotViews.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/QuantityController.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// Used as the beastDemonId to open; Held gives each record the same number as its pkId. RECIPES
// names SHARD but has no row for ORPHAN.
constexpr int SHARD = 1;
constexpr int ORPHAN = 2;
constexpr const char* CRAFT_URL = "/beast-demon/7/craft/piece";

/// A whole kind with two star grades, its pieces at 10 a craft, and pieces of a kind without a recipe.
constexpr const char* BEAST_DEMONS = R"([{"id": 0, "grade": 1, "beastDemonType": 1},
    {"id": 1, "grade": 1, "beastDemonType": 0}, {"id": 2, "grade": 1, "beastDemonType": 0}])";
constexpr const char* RECIPES =
    R"([{"id": 0, "beastDemonId": 1, "obtainBeastDemonId": 0, "upgradePieceAmount": 10}])";
constexpr const char* STARS = R"([{"id": 0, "beastDemonId": 0, "starGrade": 0, "skillId": -1},
                                  {"id": 1, "beastDemonId": 0, "starGrade": 1, "skillId": -1}])";

class UIBeastDemonPieceInfoPopupTest : public SessionTest {
protected:
    UIBeastDemonPieceInfoPopupTest() {
        // The expected amounts below follow from the 10 in RECIPES, so changing it there changes
        // nearly every number in these tests.
        UseShippedTables({.shared = {{"beastDemonData", BEAST_DEMONS},
                                     {"beastDemonPieceCraftData", RECIPES},
                                     {"beastDemonUpgradeData", STARS}}});
        MakePopupManagers();
        Step();
    }

    /// The bag has `room` free places.
    void Hold(int shards, int orphans, int room) {
        Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(Held(shards, orphans, room)),
                                 {});
    }

    // Doubled braces are literal ones for Format. beastDemonCount stays 0, so the capacity is
    // itself the number of free places: room 2 reads as "Free places: 2".
    static std::string Held(int shards, int orphans, int room) {
        return Format(R"({{"beastDemon":[{{"pkId":1,"beastDemonId":1,"beastDemonType":0,"count":{0}}},
                                         {{"pkId":2,"beastDemonId":2,"beastDemonType":0,"count":{1}}}],
                          "characterStatus":{{"capacity":{2},"beastDemonCount":0}}}})",
                      shards, orphans, room);
    }

    /// The pieces as the server tells them again.
    void Fetch(int shards) {
        // Orphans go to 0 and room to 5 whatever Hold set before, so a test that depends on either
        // value must not fetch in between.
        network->Answer("/beast-demon/7", Held(shards, 0, 5));
        Await(Player::BeastDemon::AsyncGetBeastDemonList(true));
    }

    UIBeastDemonPieceInfoPopup& Open(int kind) {
        Ref<UIBeastDemonPieceInfoPopup> popup = UIManagedPanel::Get<UIBeastDemonPieceInfoPopup>();
        popup->Open(Player::BeastDemon::GetBeastDemonCache(kind), true);
        StepSeconds(0.3);
        return *popup;
    }

    // Looks through every Text found, not just those of the popup, which lets it catch notices
    // too. The whole text must match: "Amount: 1" is not found in "Amount: 1,234".
    static bool IsTextShown(std::string_view words) {
        const std::vector<Text*> texts = Node::FindComponents<Text>();
        return std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == words; });
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIBeastDemonPieceInfoPopupTest, TheCraftIsBoundedByWholeCraftsAndRefusedShortOfPiecesOrRoom) {
    Hold(9, 0, 5);
    UIBeastDemonPieceInfoPopup& popup = Open(SHARD);
    // 9 pieces at 10 a craft make no whole craft, so the click is refused for its amount before
    // room matters.
    EXPECT_EQ(popup.MaxQuantity(), 0);
    popup.OnClickCraft();
    EXPECT_TRUE(IsTextShown("Choose at least one to craft."));

    Hold(35, 0, 2);
    UIBeastDemonPieceInfoPopup& again = Open(SHARD);
    // The bound comes from the pieces alone: 35 / 10 gives 3, although the bag has 2 places. Room
    // is tested at the click, which is why the amount can read 3 and still be refused.
    EXPECT_EQ(again.MaxQuantity(), 3);
    EXPECT_TRUE(IsTextShown("Amount: 3"));
    again.OnClickCraft();
    EXPECT_TRUE(IsTextShown("Your bag is full. Free places: 2"));
    // Gives a request sent late the time to appear; without the wait the empty record would prove
    // little. It covers both refusals above.
    StepSeconds(0.3);
    EXPECT_TRUE(network->Sent(CRAFT_URL).empty());
}

TEST_F(UIBeastDemonPieceInfoPopupTest, TheCountOfPiecesIsGroupedAsTheAmountToCraftIs) {
    // 12345 / 10 leaves 1,234 whole crafts and 5 pieces over. The popup opens with the largest
    // amount chosen, so both texts need their thousands grouped.
    Hold(12345, 0, 5);
    Open(SHARD);
    EXPECT_TRUE(IsTextShown("12,345/10"));
    EXPECT_TRUE(IsTextShown("Amount: 1,234"));
}

TEST_F(UIBeastDemonPieceInfoPopupTest, APieceKindWithoutARecipeShowsAnEmptyGaugeAndNeverCrafts) {
    Hold(0, 7, 5);
    UIBeastDemonPieceInfoPopup& popup = Open(ORPHAN);
    const ViewBeastDemonSlot& slot = *Node::FindComponents<ViewBeastDemonSlot>().front();
    // The needed amount is 0 here, so a plain 7 / 0 would not give an empty gauge; the case has to
    // be handled apart.
    EXPECT_FLOAT_EQ(slot.ImageGauge->FillAmount(), 0.0f);
    EXPECT_TRUE(IsTextShown("7/0"));
    EXPECT_EQ(popup.MaxQuantity(), 0);
    popup.OnClickCraft();
    EXPECT_TRUE(IsTextShown("Choose at least one to craft."));
    StepSeconds(0.3);
    EXPECT_TRUE(network->Sent(CRAFT_URL).empty());
}

TEST_F(UIBeastDemonPieceInfoPopupTest, ExactlyOneCraftsWorthOfPiecesCraftsOne) {
    // Both limits are met exactly: 10 pieces for one craft and one free place for its result. A
    // comparison that is off by one would refuse it.
    Hold(10, 0, 1);
    network->Answer(CRAFT_URL, "{}");
    Open(SHARD).OnClickCraft();
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(CRAFT_URL).size(), 1u);
    // No amount was set by hand; the 1 is what the popup chose on opening.
    EXPECT_EQ(network->Sent(CRAFT_URL)[0].body, R"({"beastDemonId":1,"craftAmount":1})");
}

TEST_F(UIBeastDemonPieceInfoPopupTest, ACraftClosesThePopupAndShowsHowManyWereMade) {
    Hold(20, 0, 5);
    UIBeastDemonPieceInfoPopup& popup = Open(SHARD);
    network->Answer(CRAFT_URL, "{}");
    // The list after the craft: the 20 pieces are gone and two whole beast demons, 5 and 6, have
    // come in, matching 20 / 10 = 2.
    network->Answer("/beast-demon/7",
                    R"({"beastDemon":[{"pkId":1,"beastDemonId":1,"beastDemonType":0,"count":0},
                                                        {"pkId":5,"beastDemonId":0,"beastDemonType":1},
                                                        {"pkId":6,"beastDemonId":0,"beastDemonType":1}]})");
    popup.OnClickCraft();
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(CRAFT_URL).size(), 1u);
    EXPECT_EQ(network->Sent(CRAFT_URL)[0].body, R"({"beastDemonId":1,"craftAmount":2})");
    EXPECT_FALSE(popup.GetNode().ActiveInHierarchy());
    EXPECT_TRUE(UIManagedPanel::Get<UIBulkBeastDemonResultPopup>()->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(IsTextShown("Composed"));
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonPieceInfoPopupTest, TheResultPopupRunsItsCallbackOnceWhenClosed) {
    Hold(0, 0, 5);
    Ref<UIBulkBeastDemonResultPopup> result = UIManagedPanel::Get<UIBulkBeastDemonResultPopup>();
    // Pushed by hand because no craft runs in this test to bring the popup up.
    UIPanelStackManager::Instance().PushPanel(&*result);
    int calls = 0;
    result->SetBeastDemonReplaceUI(Player::BeastDemon::GetBeastDemonCache(0), [&calls] { ++calls; });
    EXPECT_TRUE(IsTextShown("Replaced"));
    Node* close = result->GetNode().FindDescendant("_buttonClose");
    ASSERT_NE(close, nullptr);
    // Tapping the middle of the button tests the way from input to callback, which calling a
    // handler directly would skip.
    Input::InjectTap(RectTransform::Of(*close).WorldRect().Center());
    StepSeconds(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result->GetNode().ActiveInHierarchy());

    // The back key closes it as the button does.
    UIPanelStackManager::Instance().PushPanel(&*result);
    result->SetBeastDemonReplaceUI(Player::BeastDemon::GetBeastDemonCache(0), [&calls] { ++calls; });
    Input::InjectKey(Input::Key::Back);
    StepSeconds(0.3);
    // One call for each closing. A 3 would mean that the first callback was kept and ran again.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(result->GetNode().ActiveInHierarchy());
}

TEST_F(UIBeastDemonPieceInfoPopupTest, TheOpenPopupFollowsThePiecesAndKeepsTheChosenAmountWithinThem) {
    // From 25 pieces, 2 crafts, the change goes once up to 4 and once down to 1.
    for (const int shards : {45, 12}) {
        SCOPED_TRACE(shards);
        // Each round starts from 25 again, since the one before left its own count in the model.
        Hold(25, 0, 5);
        ExpectFollowsTheState(
            *this, [&]() -> UIManagedPanel& { return Open(SHARD); }, [&] { Fetch(shards); });
    }

    Hold(35, 0, 5);
    UIBeastDemonPieceInfoPopup& popup = Open(SHARD);
    popup.SetQuantityView(2);
    // The popup and its quantity controller are each told the amount, so that both hold the 2
    // before the pieces change.
    Ref(popup.GetNode().GetComponentInChildren<DemonDealQuantityController>())->SetToCurrentQuantity(2);
    Fetch(55);
    Step();
    EXPECT_EQ(popup.MaxQuantity(), 5);
    EXPECT_TRUE(IsTextShown("Amount: 2"));
    // 55 pieces allow 5 and leave the chosen 2 alone; 15 allow just 1, so the 2 is cut down to it.
    Fetch(15);
    Step();
    EXPECT_TRUE(IsTextShown("Amount: 1"));
}

// The amount the player chose stays over a redraw, and Max still reaches every whole craft the pieces make.
TEST_F(UIBeastDemonPieceInfoPopupTest, MaxStillReachesEveryCraftAfterARedrawKeptTheChosenAmount) {
    Hold(35, 0, 5);
    UIBeastDemonPieceInfoPopup& popup = Open(SHARD);
    auto& quantity = *popup.GetNode().GetComponentInChildren<DemonDealQuantityController>();
    quantity.SetToCurrentQuantity(1);
    // The same 35 pieces come back, so nothing but the redraw itself can disturb the amount or its
    // bound.
    Fetch(35);
    Step();
    ASSERT_EQ(quantity.GetCurrentQuantity(), 1);
    quantity.SetToMaxQuantity();
    // 35 / 10 is 3. Had the redraw taken the kept 1 as the upper bound, Max would stop there.
    EXPECT_EQ(quantity.GetCurrentQuantity(), 3);
}

}  // namespace
}  // namespace ember

/*
 * Checks the two popups that act on one chosen piece: the scroll upgrade and the socket popup. The
 * fixture gives the player a sword at level 7 with three empty sockets. A typical test puts the
 * needed items in hand, pushes a popup, calls SetUI, names the piece through SelectedDBKey
 * followed by RefreshUI(true), then taps the button and the confirmation. Results are read from
 * the player's records and from the texts shown, and where chance decides, the roll is fixed or
 * the check allows for both outcomes.
 */
#include <algorithm>
#include <memory>

#include "core/texts/Localization.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/equipment/UIAddSocketPopup.h"
#include "screens/equipment/UIBlessedEquipmentUpgradePopup.h"
#include "tables/GameVariables.h"
#include "tables/wording/NameTexts.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// A row of the shipped item table, as this fixture puts in none of its own.
constexpr int64_t SWORD = 10101;
constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t DRILL = GameVariables::AddSocketMaterialItemId;
constexpr int64_t SCROLL = GameVariables::NormalEquipmentUpgradeScrollId;

/// Every draw comes up as given.
class FixedRoll final : public RandomSource {
public:
    explicit FixedRoll(double value) : value(value) {}
    double NextDouble() override { return value; }

private:
    double value;
};

/// The scroll upgrade and the socket popup: both act on one chosen piece.
class UIEquipmentScrollAndSocketTest : public UITest {
protected:
    UIEquipmentScrollAndSocketTest() {
        UseShippedTables();
        sword = user.Equipment().AddEquipment(SWORD, 7, LogSourceType::item_use)->DBKey;
        // Set by hand so that the count does not depend on how a new sword comes: three entries,
        // each 0, are three empty sockets.
        user.Equipment().GetEquipment(sword)->CraftingStatIdList = {0, 0, 0};
    }

    static int64_t ActiveChildren(const Node& node) {
        return std::ranges::count_if(node.ChildrenView(), &Node::ActiveSelf);
    }

    // Looks the piece up afresh at each call and dereferences the result, so it may be used only
    // while the sword is still held.
    const UserEquipmentInfo& Sword() const { return *user.Equipment().GetEquipment(sword); }

    UserInfoManager& user = *Make<UserInfoManager>();
    int64_t sword = 0;
};

TEST_F(UIEquipmentScrollAndSocketTest, EachScrollShowsItsOwnChances) {
    Ref<UIBlessedEquipmentUpgradePopup> popup = PushPanel<UIBlessedEquipmentUpgradePopup>();
    popup->SetUI(EquipmentUpgradePopupType::BLESSED);
    EXPECT_EQ(WordsOf("chanceRows"), "Stays as it is");
    EXPECT_TRUE(IsTextShown("Rises 3"));
    EXPECT_TRUE(IsTextShown("80%"));
    EXPECT_TRUE(IsTextShown("1%"));

    // The same popup is set up again for the other scroll; the rows of the first must go, which
    // the last check confirms.
    popup->SetUI(EquipmentUpgradePopupType::NORMAL);
    EXPECT_TRUE(IsTextShown("Rises one level"));
    EXPECT_TRUE(IsTextShown("67%"));
    EXPECT_TRUE(IsTextShown("33%"));
    EXPECT_FALSE(IsTextShown("Rises 3"));
}

TEST_F(UIEquipmentScrollAndSocketTest, ANormalScrollIsSpentOnEveryTryAndNeverLosesThePiece) {
    user.Items().SetItem(SCROLL, 1);
    Ref<UIBlessedEquipmentUpgradePopup> popup = PushPanel<UIBlessedEquipmentUpgradePopup>();
    popup->SetUI(EquipmentUpgradePopupType::NORMAL);
    popup->SelectedDBKey = sword;
    // The key is set without opening the picker, and the refresh with true draws it as a new pick.
    popup->RefreshUI(true);
    Tap("UpgradeBtn");
    Tap("first");
    StepSeconds(2);

    EXPECT_EQ(user.Items().GetItemCount(SCROLL), 0);
    // Has to stop the test if the piece is gone, as Sword() below would dereference nothing. The
    // roll is not fixed, so both 7 and 8 are right.
    ASSERT_TRUE(user.Equipment().HasEquipment(sword));
    EXPECT_GE(Sword().Upgrade, 7);
    EXPECT_LE(Sword().Upgrade, 8);
}

TEST_F(UIEquipmentScrollAndSocketTest, ABlessedUpgradeWhoseUploadFailsStillShowsWhatItSpentAndGained) {
    user.Items().SetItem(GameVariables::BlessedEquipmentUpgradeScrollId, 1);
    user.Items().SetItem(GOLD, GameVariables::BlessedEquipmentUpgradeCostValue);
    Ref<UIBlessedEquipmentUpgradePopup> popup = PushPanel<UIBlessedEquipmentUpgradePopup>();
    popup->SetUI(EquipmentUpgradePopupType::BLESSED);
    popup->SelectedDBKey = sword;
    popup->RefreshUI(true);
    Tap("UpgradeBtn");
    // No upload can be stored here, so the upgrade stands on this device alone.
    Tap("buy");
    StepSeconds(2);

    EXPECT_EQ(user.Items().GetItemCount(GameVariables::BlessedEquipmentUpgradeScrollId), 0);
    EXPECT_EQ(WordsOf("CountText", &Shown("MaterialSlot")), "0/1");
    // The level is read after the try, so the expected name fits whichever way the roll went.
    EXPECT_EQ(WordsOf("NameText"), CommonUI::GetItemName(SWORD, Sword().Upgrade));
}

TEST_F(UIEquipmentScrollAndSocketTest, TheScrollOffersEveryPieceBelowTheTopLevelWornOrLocked) {
    // The sword is locked and worn at once, and still has to be offered.
    user.Equipment().GetEquipment(sword)->IsLocked = true;
    user.Equipment().EquipEquipment(sword);
    user.Equipment().AddEquipment(SWORD, GameVariables::MaxEquipmentUpgrade, LogSourceType::item_use);
    PushPanel<UIBlessedEquipmentUpgradePopup>()->SetUI(EquipmentUpgradePopupType::NORMAL);
    Tap("EquipmentSlot");

    const Node& picker = UIManagedPanel::Get("UIEquipmentListPopup")->GetNode();
    ASSERT_TRUE(picker.ActiveInHierarchy());
    Tap("UIEquipmentSlot", &picker);
    EXPECT_FALSE(picker.ActiveInHierarchy());
    EXPECT_EQ(UIManagedPanel::Get<UIBlessedEquipmentUpgradePopup>()->SelectedDBKey, sword);
    // The piece at the top level is not offered: the picker, opened again, holds the sword alone.
    Tap("EquipmentSlot");
    EXPECT_EQ(ActiveChildren(*Shown("UIEquipmentSlot", &picker).Parent()), 1);
}

TEST_F(UIEquipmentScrollAndSocketTest, ANormalScrollSaysWhetherThePieceRose) {
    struct Case {
        double roll;
        bool rises;
    };
    for (const Case c : {Case{0, true}, Case{0.999, false}}) {
        Random::SetSource(std::make_unique<FixedRoll>(c.roll));
        user.Items().SetItem(SCROLL, 1);
        Ref<UIBlessedEquipmentUpgradePopup> popup = PushPanel<UIBlessedEquipmentUpgradePopup>();
        popup->SetUI(EquipmentUpgradePopupType::NORMAL);
        popup->SelectedDBKey = sword;
        popup->RefreshUI(true);
        // Read anew in each pass, since the first one has raised the sword: 7 to 8 with roll 0,
        // then 8 stays 8 with 0.999.
        const int before = Sword().Upgrade;
        Tap("UpgradeBtn");
        Tap("first");
        StepSeconds(2);

        EXPECT_EQ(Sword().Upgrade, c.rises ? before + 1 : before) << c.roll;
        EXPECT_EQ(UIManagedPanel::Get("UIBulkUpgradeResultPopup")->GetNode().ActiveInHierarchy(), c.rises)
            << c.roll;
        EXPECT_EQ(IsTextShown(Localization::Dev(TextId{10421})), !c.rises) << c.roll;
        // Closes the result popup of the rise before the next pass, which expects none, and the
        // wait gives what is still playing time to end.
        UIPanelStackManager::Instance().PopPanelAll();
        StepSeconds(3);
    }
}

TEST_F(UIEquipmentScrollAndSocketTest, TheSlotsGlowPlaysOnThroughADropAndStartsAgainForANewPick) {
    constexpr float HALF_A_PULSE = 0.35F;
    constexpr float NEAR_THE_START = 0.95F;
    Ref<UIBlessedEquipmentUpgradePopup> popup = PushPanel<UIBlessedEquipmentUpgradePopup>();
    popup->SetUI(EquipmentUpgradePopupType::NORMAL);
    popup->SelectedDBKey = sword;
    popup->RefreshUI(true);
    const auto glow = [] { return Shown("frame", &Shown("EquipmentSlot")).GetComponent<Image>()->Alpha(); };
    StepSeconds(HALF_A_PULSE);
    // The alpha must have moved away from its start first, or the comparisons below could not tell
    // a restart from a glow that played on.
    ASSERT_LT(glow(), NEAR_THE_START);

    user.Items().AddItemCount(SCROLL, 1, LogSourceType::item_use);
    Step();
    // Proves that the popup was redrawn, so the glow check after it is not passed by a popup that
    // did nothing.
    EXPECT_EQ(WordsOf("CountText", &Shown("MaterialSlot")), "1/1");
    EXPECT_LT(glow(), NEAR_THE_START) << "a drop redraws the popup without starting its glow again";

    popup->RefreshUI(true);
    Step();
    EXPECT_GT(glow(), NEAR_THE_START) << "a new pick";
}

TEST_F(UIEquipmentScrollAndSocketTest, TheUpgradeButtonWithoutAPieceAsksForOneAndSpendsNothing) {
    user.Items().SetItem(SCROLL, 1);
    PushPanel<UIBlessedEquipmentUpgradePopup>()->SetUI(EquipmentUpgradePopupType::NORMAL);
    Tap("UpgradeBtn");

    EXPECT_TRUE(IsTextShown("Choose a piece first."));
    // The popup is still on top, so no question was opened.
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(),
              UIManagedPanel::Get("UIBlessedEquipmentUpgradePopup"));
    EXPECT_EQ(user.Items().GetItemCount(SCROLL), 1);
}

TEST_F(UIEquipmentScrollAndSocketTest, ASocketIsAddedEmptyForTheDrillAndTheGold) {
    user.Items().SetItem(DRILL, 1);
    user.Items().SetItem(GOLD, GameVariables::AddSocketCostValue);
    Ref<UIAddSocketPopup> popup = PushPanel<UIAddSocketPopup>();
    popup->SetUI();
    // Without a piece the tap takes nothing: the single drill and the exact price are still there
    // for the real try below.
    Tap("AddSocketBtn");
    EXPECT_TRUE(IsTextShown("Choose a piece first."));

    popup->SelectedDBKey = sword;
    popup->RefreshUI(true);
    Tap("AddSocketBtn");
    Tap("buy");

    // The three old entries stay and a fourth is appended as 0, an empty socket.
    EXPECT_EQ(Sword().CraftingStatIdList, (std::vector<int64_t>{0, 0, 0, 0}));
    EXPECT_EQ(user.Items().GetItemCount(DRILL), 0);
    EXPECT_EQ(user.Items().GetItemCount(GOLD), 0);
    // No upload can be stored here: the popup shows the socket and the spent drill all the same.
    EXPECT_EQ(WordsOf("CountText", &Shown("MaterialSlot")), "0/1");
    EXPECT_EQ(
        std::ranges::count_if(Shown("SocketObj", &Shown("EquipmentSlot")).ChildrenView(), &Node::ActiveSelf),
        4);
}

TEST_F(UIEquipmentScrollAndSocketTest, ADrillThatDropsWhileTheSocketPopupIsOpenIsCountedAtOnce) {
    user.Items().SetItem(GOLD, GameVariables::AddSocketCostValue);
    Ref<UIAddSocketPopup> popup = PushPanel<UIAddSocketPopup>();
    popup->SetUI();
    popup->SelectedDBKey = sword;
    popup->RefreshUI(true);
    EXPECT_EQ(WordsOf("CountText", &Shown("MaterialSlot")), "0/1");

    // The item is added before the event is sent, so the count moves from 0/1 to 1/1, held over
    // needed, without another RefreshUI from the test.
    user.Items().AddItemCount(DRILL, 1, LogSourceType::item_use);
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{DRILL, 1});
    Step();
    EXPECT_EQ(WordsOf("CountText", &Shown("MaterialSlot")), "1/1");
}

TEST_F(UIEquipmentScrollAndSocketTest, APieceAtItsSocketLimitKeepsWhatItHas) {
    user.Items().SetItem(DRILL, 1);
    user.Items().SetItem(GOLD, GameVariables::AddSocketCostValue);
    // Four is the limit for this sword. The refusal comes only after the purchase is confirmed,
    // and the drill is kept.
    user.Equipment().GetEquipment(sword)->CraftingStatIdList = {0, 0, 0, 0};
    Ref<UIAddSocketPopup> popup = PushPanel<UIAddSocketPopup>();
    popup->SetUI();
    popup->SelectedDBKey = sword;
    popup->RefreshUI(true);
    Tap("AddSocketBtn");
    Tap("buy");

    EXPECT_TRUE(IsTextShown("No more sockets can be added to this equipment."));
    EXPECT_EQ(Sword().CraftingStatIdList.size(), 4U);
    EXPECT_EQ(user.Items().GetItemCount(DRILL), 1);
}

}  // namespace
}  // namespace ember

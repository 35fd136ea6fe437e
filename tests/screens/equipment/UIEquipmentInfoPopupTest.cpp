/*
 * Exercises the equipment info popup, and the picker that lists pieces, against the player's
 * records: equipping, locking, upgrading, stepping between pieces and comparing a reward with what
 * is worn. The fixture gives the player a sword and an axe, and Open shows one piece by its key
 * together with a list of those two for the arrows. Gold and stones are set to exact amounts
 * before an upgrade, so the counts left over tell whether it was charged. Tests of a change behind
 * the open popup alter the records first and then look at the same popup again.
 */
#include "engine/base/Random.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/equipment/UIEquipmentInfoPopup.h"
#include "screens/equipment/UIEquipmentListPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int64_t SWORD = 601;
constexpr int64_t AXE = 602;
constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t STONE = GameVariables::UpgradeStoneItemId;
// The price follows the grade: the grade 2 sword costs 2 * 1000 + 4000 = 6,000 gold, and the grade
// 3 axe 3 * 1000 + 4000 = 7,000, which the arrow test reads off the popup.
constexpr int SWORD_UPGRADE_COST = 2 * 1000 + 4000;

/// Every chance is missed.
class MissingRolls final : public RandomSource {
public:
    double NextDouble() override { return 0.999; }
};

class UIEquipmentInfoPopupTest : public UITest {
protected:
    UIEquipmentInfoPopupTest() {
        UseShippedTables(user, {.clientTables = false});
        PutRows(
            TableManager::ItemInfoTable(),
            {{.Id = SWORD, .ResName = "gallery_sword", .Type = ItemType::WEAPON, .Grade = 2, .BaseStr = 10},
             {.Id = AXE, .ResName = "gallery_sword", .Type = ItemType::WEAPON, .Grade = 3, .BaseStr = 20},
             {.Id = GOLD, .ResName = "icon_gold", .Type = ItemType::COST},
             {.Id = STONE, .ResName = "icon_gold", .Type = ItemType::MATERIAL}});
        sword = user.Equipment().AddEquipment(SWORD, 0, LogSourceType::item_use)->DBKey;
        axe = user.Equipment().AddEquipment(AXE, 0, LogSourceType::item_use)->DBKey;
    }

    // The list holds the sword and the axe whatever dbKey is, so a test that opens a third piece
    // has arrows that do not lead back to it. Both are looked up at the moment of opening, so a
    // test that removes one does so afterwards.
    UIEquipmentInfoPopup& Open(int64_t dbKey, int index = 0) {
        Ref<UIEquipmentInfoPopup> popup = PushPanel<UIEquipmentInfoPopup>();
        popup->SetUI(EquipmentOwnerType::PLAYER, dbKey, index,
                     {user.Equipment().GetEquipment(sword), user.Equipment().GetEquipment(axe)});
        Step();
        return *popup;
    }

    int UpgradeOf(int64_t dbKey) const { return user.Equipment().GetEquipment(dbKey)->Upgrade; }
    Decimal Held(int64_t itemId) const { return user.Items().GetItemCount(itemId); }
    // True while any panel is on the stack, not this popup in particular.
    static bool IsOpen() { return !UIPanelStackManager::Instance().IsEmpty(); }

    UserInfoManager& user = *Make<UserInfoManager>();
    int64_t sword = 0;
    int64_t axe = 0;
};

TEST_F(UIEquipmentInfoPopupTest, EquippingPutsThePieceOnAndCloses) {
    Open(sword);
    Tap("EquipBtn");
    EXPECT_TRUE(user.Equipment().IsEquippedEquipment(sword));
    EXPECT_FALSE(IsOpen());

    Open(sword);
    EXPECT_EQ(WordsOf("EquipBtn"), "Unequip");
    Tap("EquipBtn");
    EXPECT_FALSE(user.Equipment().IsEquippedEquipment(sword));
}

TEST_F(UIEquipmentInfoPopupTest, ASafeUpgradeRaisesTheLevelAndIsPaidFor) {
    // 6,005 gold and two stones: the price of 6,000 and one stone leave 5 and 1.
    user.Items().SetItem(GOLD, SWORD_UPGRADE_COST + 5);
    user.Items().SetItem(STONE, 2);
    Open(sword);
    Tap("upgradeBtn");

    EXPECT_EQ(UpgradeOf(sword), 1);
    EXPECT_EQ(Held(GOLD), 5);
    EXPECT_EQ(Held(STONE), 1);
    EXPECT_TRUE(IsOpen());
}

TEST_F(UIEquipmentInfoPopupTest, ARefusedUpgradeSpendsNothing) {
    // Too little gold.
    user.Items().SetItem(GOLD, SWORD_UPGRADE_COST - 1);
    user.Items().SetItem(STONE, 1);
    Open(sword);
    Tap("upgradeBtn");
    EXPECT_EQ(UpgradeOf(sword), 0);
    EXPECT_EQ(Held(GOLD), SWORD_UPGRADE_COST - 1);
    EXPECT_EQ(Held(STONE), 1);

    // A locked piece, with enough of both.
    user.Items().SetItem(GOLD, SWORD_UPGRADE_COST);
    // The price is now met exactly, so the lock alone can be what refuses the upgrade.
    Tap("LockBtn");
    EXPECT_TRUE(user.Crafting().GetEquipmentLock(sword));
    Tap("upgradeBtn");
    EXPECT_EQ(UpgradeOf(sword), 0);
    EXPECT_EQ(Held(GOLD), SWORD_UPGRADE_COST);
    EXPECT_EQ(Held(STONE), 1);
}

TEST_F(UIEquipmentInfoPopupTest, AtTheSafeLevelsAnUpgradeAsksNothingAndAboveThemItAsksFirst) {
    user.Items().SetItem(GOLD, SWORD_UPGRADE_COST);
    user.Items().SetItem(STONE, 1);
    const int64_t third = user.Equipment().AddEquipment(SWORD, 3, LogSourceType::item_use)->DBKey;
    Open(third);
    Tap("upgradeBtn");
    // Level 3 to 4 is still within the safe range, so no question may be waiting after the tap.
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
    EXPECT_EQ(UpgradeOf(third), 4);
    EXPECT_EQ(Held(STONE), 0);
}

TEST_F(UIEquipmentInfoPopupTest, AtTheHighestLevelTheQuestionComesFirstAndNothingIsCharged) {
    user.Items().SetItem(GOLD, SWORD_UPGRADE_COST);
    user.Items().SetItem(STONE, 1);
    const int64_t top = user.Equipment()
                            .AddEquipment(SWORD, GameVariables::MaxEquipmentUpgrade, LogSourceType::item_use)
                            ->DBKey;
    Open(top);
    Tap("upgradeBtn");
    const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(question);
    // Accepts the question, with the search kept to its own node. The refusal at the top level
    // comes only after this answer, and before the price is taken.
    Tap("first", &question->GetNode());

    EXPECT_TRUE(IsTextShown("Already at the highest level."));
    EXPECT_EQ(UpgradeOf(top), GameVariables::MaxEquipmentUpgrade);
    EXPECT_EQ(Held(GOLD), SWORD_UPGRADE_COST);
    EXPECT_EQ(Held(STONE), 1);
    EXPECT_TRUE(IsOpen());
}

TEST_F(UIEquipmentInfoPopupTest, AFailedRiskyUpgradeClosesThePopupForTheResult) {
    user.Items().SetItem(GOLD, SWORD_UPGRADE_COST);
    user.Items().SetItem(STONE, 1);
    const int64_t risky =
        user.Equipment()
            .AddEquipment(SWORD, GameVariables::SafeEquipmentUpgrade, LogSourceType::item_use)
            ->DBKey;
    // Set before the upgrade is tried, so that the roll is a miss. At the safe limit a miss
    // destroys the piece and still spends the stone.
    Random::SetSource(std::make_unique<MissingRolls>());
    // The reference is kept to watch the popup's own node, since IsOpen would stay true with the
    // result popup on the stack.
    Ref<UIEquipmentInfoPopup> popup = &Open(risky);
    Tap("upgradeBtn");
    Tap("first", &UIConfirmPopupManager::GetNowConfirmPopup()->GetNode());

    ASSERT_TRUE(StepUntil([&] { return !popup->GetNode().ActiveInHierarchy(); }, 2));
    EXPECT_FALSE(user.Equipment().GetEquipment(risky));
    EXPECT_EQ(Held(STONE), 0);
    EXPECT_TRUE(UIManagedPanel::Get<UIBulkUpgradeResultPopup>()->GetNode().ActiveInHierarchy());
}

TEST_F(UIEquipmentInfoPopupTest, TheArrowsStepThroughTheListAndStopAtItsEnds) {
    // The price of an upgrade tells the two apart.
    UIEquipmentInfoPopup& popup = Open(sword);
    // Names the sprite an arrow wears now, which is how its usable and its spent look are told
    // apart.
    const auto look = [&](const char* arrow) {
        return popup.GetNode().FindDescendant(arrow)->GetComponent<Image>()->GetSprite().Name();
    };
    EXPECT_EQ(WordsOf("cost"), "6,000");
    EXPECT_EQ(look("leftArrow"), "button_round_off") << "no piece before the first";
    EXPECT_EQ(look("rightArrow"), "button_round");
    Tap("rightArrow");
    EXPECT_EQ(WordsOf("cost"), "7,000");
    EXPECT_EQ(look("leftArrow"), "button_round");
    EXPECT_EQ(look("rightArrow"), "button_round_off") << "no piece after the last";

    // Called directly past the last piece, and below past the first: the popup stays on the piece
    // it shows and does not wrap round.
    popup.OnClickRight(1);
    EXPECT_EQ(WordsOf("cost"), "7,000");
    Tap("leftArrow");
    EXPECT_EQ(WordsOf("cost"), "6,000");
    popup.OnClickLeft(0);
    EXPECT_EQ(WordsOf("cost"), "6,000");
}

// The axe is sold on the exchange while the popup stays open, and a new piece takes its place in memory.
TEST_F(UIEquipmentInfoPopupTest, AnArrowToAPieceGoneMeanwhileShowsNoOtherPiece) {
    Open(sword);
    user.Equipment().RemoveEquipment(axe, LogSourceType::exchange);
    const int64_t crafted = user.Equipment().AddEquipment(AXE, 0, LogSourceType::item_use)->DBKey;
    // The new axe must have another key; were the old one used again, the arrow would rightly find
    // a piece and the test would prove nothing.
    ASSERT_NE(crafted, axe);

    Tap("rightArrow");
    EXPECT_EQ(WordsOf("cost"), "6,000");
}

TEST_F(UIEquipmentInfoPopupTest, AfterAnArrowToAPieceGoneTheButtonsStillActOnThePieceShown) {
    user.Items().SetItem(GOLD, SWORD_UPGRADE_COST);
    user.Items().SetItem(STONE, 1);
    Open(sword);
    user.Equipment().RemoveEquipment(axe, LogSourceType::exchange);

    Tap("rightArrow");
    Tap("upgradeBtn");
    EXPECT_EQ(UpgradeOf(sword), 1);
    EXPECT_EQ(Held(STONE), 0);
}

TEST_F(UIEquipmentInfoPopupTest, AStoneThatDropsWhileThePopupIsOpenIsCountedAtOnce) {
    user.Items().SetItem(STONE, 2);
    Open(sword);
    ASSERT_EQ(WordsOf("CountText", &Shown("UpgradeMaterialSlot")), "2/1");

    // The fight behind the popup goes on, and a stone drops.
    user.Items().SetItem(STONE, 3);
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{.ItemId = STONE, .ItemCount = 1});
    Step();
    EXPECT_EQ(WordsOf("CountText", &Shown("UpgradeMaterialSlot")), "3/1");
}

TEST_F(UIEquipmentInfoPopupTest, ARewardComparesWithThePieceWorn) {
    Ref<UIEquipmentInfoPopup> popup = PushPanel<UIEquipmentInfoPopup>();
    // Takes an item id, not the key of a piece, because the reward is not among the player's
    // pieces.
    popup->SetDefaultInfoUI(EquipmentOwnerType::NONE, AXE, 0);
    Step();
    EXPECT_EQ(WordsOf("StatTextCenter"), "20") << "with nothing worn, the value alone";
    // Shown throws for a node that is not visible, so the throw is the proof that neither arrow
    // nor change is drawn.
    EXPECT_THROW(Shown("ArrowObj"), std::exception);
    EXPECT_THROW(Shown("ChangeStatObj"), std::exception);

    user.Equipment().EquipEquipment(sword);
    popup->SetDefaultInfoUI(EquipmentOwnerType::NONE, AXE, 0);
    Step();
    EXPECT_THROW(Shown("upgradeButtons"), std::exception);
    EXPECT_NE(WordsOf("ChangeStatText"), "");
}

TEST_F(UIEquipmentInfoPopupTest, ThePickerListsWhatTheCallerAsksForAndHandsOverTheTap) {
    int64_t picked = 0;
    // The first function filters the pieces and the second receives the slot tapped. Only the axe
    // passes, so the GradeImage tapped is its own, and the tap closes the picker too.
    PushPanel<UIEquipmentListPopup>()->SetUI(
        [](const UserEquipmentInfo& piece) { return piece.ItemId == AXE; },
        [&](UIEquipmentSlot& slot) { picked = slot.DBKey(); });
    Step();
    Tap("GradeImage");
    EXPECT_EQ(picked, axe);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIEquipmentInfoPopupTest, TheOpenPickerShowsWhatAFreshOpeningWouldAfterAPieceDrops) {
    // The piece added is an axe because the filter drops swords, and a dropped one would change
    // nothing in the list.
    ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            Ref<UIEquipmentListPopup> picker = PushPanel<UIEquipmentListPopup>();
            picker->SetUI([](const UserEquipmentInfo& piece) { return piece.ItemId == AXE; }, {});
            return *picker;
        },
        [&] { user.Equipment().AddEquipment(AXE, 3, LogSourceType::item_use); });
}

}  // namespace
}  // namespace ember

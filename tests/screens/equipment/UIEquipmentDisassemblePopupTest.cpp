/*
 * Opens the disassemble popup over a small item table and checks what leaves the player's
 * equipment, how much gold comes in and which options are saved. The fixture gives the player one
 * sword and one helm, and Open pushes the popup and runs a step so that its nodes can be found.
 * Some tests tap named nodes as a player would, others call the popup's handlers directly. What
 * the popup must know from the start, such as a worn or locked piece, is set before Open.
 */
#include <algorithm>

#include "core/save/SecuredPrefs.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/equipment/UIEquipmentDisassemblePopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t SWORD = 601;
constexpr int64_t HELM = 602;
constexpr int64_t BLESSED_SWORD = 603;
constexpr int64_t GOLD = GameVariables::GoldItemId;

class UIEquipmentDisassemblePopupTest : public UITest {
protected:
    // The item rows go in before the two pieces, whose ids refer to them. The blessed sword has a
    // row only; the test that needs one adds it itself.
    UIEquipmentDisassemblePopupTest() {
        SecuredPrefs::Init();
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        PutRows(
            TableManager::ItemInfoTable(),
            {{.Id = SWORD, .ResName = "gallery_sword", .Type = ItemType::WEAPON, .Grade = 1, .SellPrice = 10},
             {.Id = HELM, .ResName = "gallery_helm", .Type = ItemType::HELMET, .Grade = 4, .SellPrice = 10},
             {.Id = BLESSED_SWORD,
              .ResName = "gallery_sword",
              .Type = ItemType::WEAPON,
              .Grade = 1,
              .IsBlessed = true,
              .SellPrice = 10},
             {.Id = GOLD, .ResName = "icon_gold", .Type = ItemType::COST}});
        sword = user.Equipment().AddEquipment(SWORD, 0, LogSourceType::item_use)->DBKey;
        helm = user.Equipment().AddEquipment(HELM, 0, LogSourceType::item_use)->DBKey;
    }

    UIEquipmentDisassemblePopup& Open() {
        Ref<UIEquipmentDisassemblePopup> popup = PushPanel<UIEquipmentDisassemblePopup>();
        Step();
        return *popup;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    int64_t sword = 0;
    int64_t helm = 0;
};

TEST_F(UIEquipmentDisassemblePopupTest, TheChosenPiecesTurnIntoGold) {
    // Read from the sword although the helm is the piece broken up: the check relies on the two
    // being worth the same, and both rows have a SellPrice of 10. The player holds no gold before,
    // so the final count is the reward alone.
    const Decimal reward = user.Crafting().GetDisassembleEquipmentReward(sword);
    Open();
    Tap("GradeImage");  // the first piece listed is the rarer helm
    Tap("DisassembleBtn");
    Tap("buy");

    EXPECT_FALSE(user.Equipment().HasEquipment(helm));
    EXPECT_TRUE(user.Equipment().HasEquipment(sword));
    EXPECT_EQ(user.Items().GetItemCount(GOLD), reward);
}

TEST_F(UIEquipmentDisassemblePopupTest, APieceThatDropsWhileThePopupIsOpenIsListedAndTheChoiceKept) {
    Open();
    Tap("GradeImage");  // the helm

    // The fight behind the popup goes on, and a piece drops.
    user.Equipment().AddEquipment(SWORD, 0, LogSourceType::item_use);
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{.ItemId = SWORD, .ItemCount = 1});
    Step();
    // The list is reached through the parent of one of its slots. Only active children count, and
    // the three are the helm, the first sword and the dropped one.
    const Node& list = *Shown("UIEquipmentSlot", &Shown("SlotListView")).Parent();
    EXPECT_EQ(std::ranges::count_if(list.ChildrenView(), &Node::ActiveSelf), 3);

    Tap("DisassembleBtn");
    Tap("buy");
    EXPECT_FALSE(user.Equipment().HasEquipment(helm));
    EXPECT_TRUE(user.Equipment().HasEquipment(sword));
}

TEST_F(UIEquipmentDisassemblePopupTest, WornAndLockedPiecesAreNeverOffered) {
    user.Equipment().EquipEquipment(sword);
    user.Crafting().SetEquipmentLock(helm, true);
    Open();
    // Shown throws when no such node is visible, so this call alone checks that the list is empty.
    Shown("EmptyTextObj");
    Tap("DisassembleBtn");
    EXPECT_TRUE(user.Equipment().HasEquipment(sword));
    EXPECT_TRUE(user.Equipment().HasEquipment(helm));
}

TEST_F(UIEquipmentDisassemblePopupTest, OptionsPickByGradeLevelAndSockets) {
    UIEquipmentDisassemblePopup& popup = Open();
    popup.OnSelectAllBtnClick();
    popup.OnSelectOptionBtnClick();  // nothing chosen yet: refused
    // Choosing 3 takes in grades 1 to 3, so the sword at grade 1 is picked and the helm at grade 4
    // is not.
    popup.OnSelectGradeBtnClick(3);
    popup.OnSelectUpgradeBtnClick(0);
    popup.OnSocketCountBtnClick(5);
    popup.OnIncludeNotCompletedCollectionItemBtnClick(true);
    popup.OnSelectOptionBtnClick();
    popup.DisassembleEquipment();

    EXPECT_FALSE(user.Equipment().HasEquipment(sword));
    EXPECT_TRUE(user.Equipment().HasEquipment(helm));
}

TEST_F(UIEquipmentDisassemblePopupTest, TheGradeButtonsOfBothRowsStandForTheirGrades) {
    Open().OnSelectAllBtnClick();
    Step();
    Tap("gradeRow");  // the middle of the three: the second grade
    EXPECT_EQ(SecuredPrefs::GetString("UIEquipmentDisassemblePopup_Grade_2"), "[1,2]");
    // The middle button here is grade 5, and a choice covers the grades below it as well, hence 1
    // to 5 in the saved text.
    Tap("highGradeRow");
    EXPECT_EQ(SecuredPrefs::GetString("UIEquipmentDisassemblePopup_Grade_2"), "[1,2,3,4,5]");
    EXPECT_EQ(WordsOf("highGradeRow"), "Epic");
}

TEST_F(UIEquipmentDisassemblePopupTest,
       UntilTheirSwitchesAreTurnedOnBlessedPiecesAndUnfinishedOnesAreLeftOut) {
    const int64_t blessed = user.Equipment().AddEquipment(BLESSED_SWORD, 0, LogSourceType::item_use)->DBKey;
    UIEquipmentDisassemblePopup& popup = Open();
    popup.OnSelectAllBtnClick();
    Step();
    for (const char* toggle : {"IncludeBlessItemBtn", "IncludeNotCompleteCollectionItemBtn"}) {
        EXPECT_FALSE(Shown(toggle).FindDescendant("ToggleOnObj")->ActiveSelf()) << toggle;
    }
    // Grade 6 lets both swords and the helm through, so that only the two switches can hold a
    // piece back.
    popup.OnSelectGradeBtnClick(6);
    popup.OnSelectUpgradeBtnClick(0);
    popup.OnSocketCountBtnClick(5);

    // No collection here is finished: nothing is picked.
    popup.OnSelectOptionBtnClick();
    popup.DisassembleEquipment();
    EXPECT_TRUE(IsTextShown("Choose pieces worth some gold first."));
    EXPECT_TRUE(user.Equipment().HasEquipment(sword));

    // With this switch on, the plain sword goes; the blessed one stays since its own switch is
    // still off.
    popup.OnIncludeNotCompletedCollectionItemBtnClick(true);
    popup.OnSelectOptionBtnClick();
    popup.DisassembleEquipment();
    EXPECT_FALSE(user.Equipment().HasEquipment(sword));
    EXPECT_TRUE(user.Equipment().HasEquipment(blessed));
}

TEST_F(UIEquipmentDisassemblePopupTest, TheGradeButtonsChosenAreTheOnesLit) {
    Open().OnSelectAllBtnClick();
    Step();
    Tap("gradeRow");  // the second grade: the first two are chosen
    std::vector<bool> lit;
    // A button counts as lit when its sprite differs from the one its UIButton names for the off
    // state.
    for (Node* button : Shown("gradeRow").Children()) {
        lit.push_back(Ref(button->GetComponent<Image>())->GetSprite().Name() !=
                      Ref(button->GetComponent<UIButton>())->TabOffSpriteName);
    }
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false}));
}

TEST_F(UIEquipmentDisassemblePopupTest, TheOptionsAreKeptForTheNextOpening) {
    UIEquipmentDisassemblePopup& popup = Open();
    popup.OnSelectAllBtnClick();
    popup.OnSelectGradeBtnClick(2);
    EXPECT_EQ(SecuredPrefs::GetString("UIEquipmentDisassemblePopup_Grade_2"), "[1,2]");
    // A choice of 0 empties the saved list instead of leaving the old one.
    popup.OnSelectGradeBtnClick(0);
    EXPECT_EQ(SecuredPrefs::GetString("UIEquipmentDisassemblePopup_Grade_2"), "[]");
}

}  // namespace
}  // namespace ember

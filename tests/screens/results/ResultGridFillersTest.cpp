/*
 * Fills one result popup again and again with different kinds of results and checks what is left
 * on screen. The popup is pushed once in the fixture, and each test calls its fillers in turn,
 * lets the reveal pass and then counts the visible slots. Because the popup is reused, a count of
 * zero for the kind shown before is as much a part of the check as the count of the new kind. The
 * remaining checks read the titles, the counts and which of the four roots is shown.
 */
#include <gmock/gmock.h>

#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/aides/UIArtifactSlots.h"
#include "screens/dolls/UIDollSlot.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/foods/UIFoodSlot.h"
#include "screens/items/UIItemSlot.h"
#include "screens/monster_relationships/UIMonsterRelationshipSlot.h"
#include "screens/phantoms/UIPhantomSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/runes/UIRuneSlot.h"
#include "screens/skill_stones/UISkillStoneSlot.h"
#include "screens/skills/UISkillSlot.h"
#include "screens/soldiers/UISoulStoneSlot.h"
#include "screens/special_equipment/UISpecialEquipmentSlot.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/values/SummonData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "tools/drive/ScreenReport.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// Ids are unique only within their own kind: 11 names both a skill and an artifact here, and 1001
// a rune, a food and a relationship.
constexpr int64_t FIRST_SKILL = 11;
constexpr int64_t SWORD = 601;
constexpr int64_t FIRST_RUNE = 1001;
constexpr int64_t FIRST_ARTIFACT = 11;
constexpr int64_t SECOND_ARTIFACT = 12;
constexpr int64_t FIRST_SOUL_STONE = 1002;
constexpr int64_t OWNED_PHANTOM = 101;
constexpr int64_t UNOWNED_PHANTOM = 102;
constexpr int64_t FIRST_FOOD = 1001;
constexpr int64_t FIRST_SKILL_STONE = 7011;
constexpr int64_t FIRST_RELATIONSHIP = 1001;
constexpr int64_t FIRST_SPECIAL_EQUIPMENT = 101;
/// Enough for every slot to have appeared.
constexpr double REVEAL_SECONDS = 1;

/// The result grid of the growth screens: each filler shows its own kind of slot, one per result, under its
/// own title.
class ResultGridFillersTest : public UITest {
protected:
    ResultGridFillersTest() {
        UseShippedTables();
        // The player owns this skill from the start, so that a test can equip it.
        user->Skills().AddSkill(FIRST_SKILL);
        popup = PushPanel<UIBulkUpgradeResultPopup>();
        Step();
    }

    // Counts the slots of one kind that can be seen. A slot under a hidden root is not counted
    // even if its own flag is on, which is how the slots of an earlier filler drop out.
    template <class Slot>
    static int ShownSlots() {
        int shown = 0;
        for (const Slot* slot : Node::FindComponents<Slot>()) {
            shown += slot->GetNode().ActiveInHierarchy();
        }
        return shown;
    }

    /// Whether any slot of the grid marks its content as worn.
    template <class Slot>
    static bool IsEquipMarkShown() {
        // The answer is also false when no slot is shown or none has an EquipObj node, so a test
        // that expects no mark checks the number of shown slots as well.
        for (const Slot* slot : Node::FindComponents<Slot>()) {
            const Node* mark = slot->GetNode().FindDescendant("EquipObj");
            if (slot->GetNode().ActiveInHierarchy() && mark && mark->ActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    }

    /// Which of the four roots are shown, in the order of the template.
    std::string ShownRoots() const {
        // The names are joined by spaces, so two roots shown at once would read "RootSlot
        // RootItemSlot". Comparing with a single name therefore proves that the other three are
        // hidden.
        std::string shown;
        for (const char* root : {"RootSlot", "SlotScrollViewObj", "RootItemSlot", "ItemSlotScrollViewObj"}) {
            if (popup->GetNode().FindDescendant(root)->ActiveInHierarchy()) {
                shown += shown.empty() ? root : std::string(" ") + root;
            }
        }
        return shown;
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<UIBulkUpgradeResultPopup> popup;
};

// Four dolls keep to the fixed row and five scroll; an item filler then hides both, as the doll filler hid
// the item roots.
TEST_F(ResultGridFillersTest, DollsStandInARowUntilThereAreFiveAndOnlyOneRootIsShown) {
    // The ids repeat on purpose: the grid shows a card for each result and does not merge equal
    // ones, so four entries of two kinds give four slots.
    std::vector<int64_t> dolls{101, 102, 101, 102};
    popup->SetDollUI(dolls);
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(ShownRoots(), "RootSlot");
    EXPECT_EQ(ShownSlots<UIDollSlot>(), 4);

    // The fifth doll moves the whole list from the fixed row to the scrolling root.
    dolls.push_back(101);
    popup->SetDollUI(dolls);
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(ShownRoots(), "SlotScrollViewObj");
    EXPECT_EQ(ShownSlots<UIDollSlot>(), 5);

    popup->SetSpecialEquipmentUI(FIRST_SPECIAL_EQUIPMENT, "Made", "");
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(ShownRoots(), "RootItemSlot");
    EXPECT_EQ(ShownSlots<UISpecialEquipmentSlot>(), 1);
    EXPECT_EQ(ShownSlots<UIDollSlot>(), 0);

    // From an item root back to the fixed row: the same relationship given twice fills two slots,
    // and the special equipment must be gone.
    popup->SetMosnterRelationshipUI({FIRST_RELATIONSHIP, FIRST_RELATIONSHIP}, "Composed", "");
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(ShownRoots(), "RootSlot");
    EXPECT_EQ(ShownSlots<UIMonsterRelationshipSlot>(), 2);
    EXPECT_EQ(ShownSlots<UISpecialEquipmentSlot>(), 0);
}

// A food card stands taller than the other cards: the lines of the scrolling grid make room for it.
TEST_F(ResultGridFillersTest, TheCardsOfManyCookedFoodsStandWholeInTheirLines) {
    constexpr int COOKED_KINDS = 7;
    std::vector<SummonData> foods;
    // Seven different foods, with ids 1001 to 1007, each added to the player before the grid shows
    // it.
    for (int i = 0; i < COOKED_KINDS; ++i) {
        user->Foods().AddFood(FIRST_FOOD + i, 1);
        foods.push_back({SummonItemType::FOOD, FIRST_FOOD + i, Decimal(1), 0});
    }
    popup->SetFoodUI(foods, "Cooked", "");
    StepSeconds(REVEAL_SECONDS);
    // These two must hold before the layout is judged: an empty grid, or one in another root,
    // would have no faults to find and would pass for nothing.
    ASSERT_EQ(ShownRoots(), "ItemSlotScrollViewObj");
    ASSERT_EQ(ShownSlots<UIFoodSlot>(), COOKED_KINDS);
    EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
}

// Foods take their counts as whole numbers; skill stones write theirs as costs are written.
TEST_F(ResultGridFillersTest, CookedFoodsAndComposedSkillStonesShowTheirCounts) {
    // The player is given one food while the result says seven, so the 7 on the card is the count
    // of the result and not of what is owned.
    user->Foods().AddFood(FIRST_FOOD, 1);
    popup->SetFoodUI({{SummonItemType::FOOD, FIRST_FOOD, Decimal(7), 0}}, "Cooked", "");
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(ShownSlots<UIFoodSlot>(), 1);
    EXPECT_EQ(WordsOf("CountText", &popup->GetNode()), "7");

    popup->SetSkillStoneUI({{SummonItemType::SKILL_STONE, FIRST_SKILL_STONE, Decimal(12000), 0}}, "Made", "");
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(ShownSlots<UISkillStoneSlot>(), 1);
    EXPECT_EQ(ShownSlots<UIFoodSlot>(), 0);
    // Written as a cost, 12000 is 12 thousands, and the letter A stands for the thousands.
    EXPECT_EQ(WordsOf("CountText", &popup->GetNode()), "12A");
}

TEST_F(ResultGridFillersTest, EachFillerShowsItsKindOfSlotAndHidesTheOthers) {
    // The skill is worn before the grid shows it, so the missing mark below is the grid's doing
    // and not that of an unworn skill.
    user->Skills().EquipSkill(FIRST_SKILL, 0);
    popup->SetSkillUI({FIRST_SKILL}, {3});
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(WordsOf("titleText"), "Skills levelled up");
    EXPECT_EQ(WordsOf("LevelDiffText"), "▲3");
    EXPECT_EQ(ShownSlots<UISkillSlot>(), 1);
    EXPECT_FALSE(IsEquipMarkShown<UISkillSlot>());

    // This filler takes no title and brings its own, while the rune filler below shows the one it
    // is given.
    popup->SetDollUI({101, 102});
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(WordsOf("titleText"), "Dolls composed");
    EXPECT_EQ(ShownSlots<UIDollSlot>(), 2);
    EXPECT_EQ(ShownSlots<UISkillSlot>(), 0);

    popup->SetRuneUI({SummonData(SummonItemType::RUNE, FIRST_RUNE, 2, 0)}, "Made", "Runes");
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(WordsOf("titleText"), "Made");
    EXPECT_EQ(ShownSlots<UIRuneSlot>(), 1);
    EXPECT_EQ(ShownSlots<UIDollSlot>(), 0);
}

TEST_F(ResultGridFillersTest, OnePieceShowsAloneAndABreakShowsTheConsolation) {
    popup->UpgradeSuccessUI(SWORD, 5);
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(ShownSlots<UIItemSlot>(), 1);
    EXPECT_NE(WordsOf("titleText").find("upgraded"), std::string::npos);

    // An owned piece is named by the key of its record, not by its table id: the upgrade above
    // takes SWORD itself, the socket result takes this DBKey.
    const int64_t key = user->Equipment().AddEquipment(SWORD, 2, LogSourceType::item_use)->DBKey;
    popup->SetEquipmentUI(key, "Socket added", "");
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(WordsOf("titleText"), "Socket added");
    EXPECT_EQ(ShownSlots<UIEquipmentSlot>(), 1);
    EXPECT_FALSE(IsEquipMarkShown<UIEquipmentSlot>());
    EXPECT_EQ(ShownSlots<UIItemSlot>(), 0);

    // A failed upgrade still fills one item slot, unlike the failed orb enchant further down,
    // which shows none.
    popup->UpgrdaeFailUI(4);
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(WordsOf("titleText"), "Upgrade failed");
    EXPECT_EQ(ShownSlots<UIItemSlot>(), 1);
}

TEST_F(ResultGridFillersTest, ComposedArtifactsAndSoulStonesShowTheirCounts) {
    popup->SetArtifactUI({{SummonItemType::ARTIFACT, FIRST_ARTIFACT, Decimal(3), 0},
                          {SummonItemType::ARTIFACT, SECOND_ARTIFACT, Decimal(1), 0}},
                         "Composed", "");
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(ShownSlots<UIArtifactSlotTypeB>(), 2);
    EXPECT_FALSE(IsEquipMarkShown<UIArtifactSlotTypeB>());
    // Both cards have a count; the text found is that of the first artifact, 3.
    EXPECT_EQ(WordsOf("CountText", &popup->GetNode()), "3");

    popup->ComposeSoulstoneSuccessUI({{SummonItemType::SOUL_STONE, FIRST_SOUL_STONE, Decimal(2), 0}});
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(ShownSlots<UISoulStoneSlot>(), 1);
    EXPECT_EQ(ShownSlots<UIArtifactSlotTypeB>(), 0);
    EXPECT_EQ(WordsOf("CountText", &popup->GetNode()), "2");
}

// The grid's own orb results: a success shows the orb at its level, a failure only words.
TEST_F(ResultGridFillersTest, AFailedOrbEnchantShowsOnlyItsWords) {
    // Any orb of the table would do, so the first row is taken. The orb is built by hand from that
    // row, a record with nothing but its key set, and the enchant row that belongs to it; the
    // expected sentences are then made from its name.
    const vantel::OrbData& row = vantel::VantelStaticData::Get().Shared().orbData[0];
    Player::Orb::Init({});
    const Player::OrbCache orb{row, std::make_shared<vantel::OrdDto>(vantel::OrdDto{.orbPkId = 1}),
                               Player::OrbCache::EnchantRowOf(row)};

    popup->UpgradeOrbSuccessUI(orb.Id(), orb.Name(), 3);
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(ShownSlots<UIItemSlot>(), 1);
    EXPECT_EQ(WordsOf("DescText"), orb.Name() + " reached +3.");

    popup->UpgrdaeOrbFailUI(orb.Name());
    StepSeconds(REVEAL_SECONDS);
    // The slot of the success before must be gone as well, so that only the words remain.
    EXPECT_EQ(ShownSlots<UIItemSlot>(), 0);
    EXPECT_EQ(WordsOf("titleText"), "Upgrade failed");
    EXPECT_EQ(WordsOf("DescText"),
              "The enchant of " + orb.Name() + " failed, and one enchant try was spent.");
}

TEST_F(ResultGridFillersTest, APhantomThePlayerLacksLeavesNoEmptyCard) {
    user->Phantoms().AddPhantom(OWNED_PHANTOM);
    // The phantom that the player lacks comes first in the list, so skipping it must not leave a
    // blank card ahead of the owned one: two ids give one slot.
    popup->SetPhantomUI({UNOWNED_PHANTOM, OWNED_PHANTOM}, "Levelled", "");
    StepSeconds(REVEAL_SECONDS);
    EXPECT_EQ(ShownSlots<UIPhantomSlot>(), 1);
}

}  // namespace
}  // namespace ember

/*
 * Checks the small orb views without a popup around them: a card, the rows of enchant steps and
 * the rows of a set. Each test builds the view from markup, hands it an orb or set put together in
 * code and looks at which named child nodes are active and what their texts say. Views are given a
 * second state after the first, since a reused view has to drop the marks, texts and callbacks it
 * showed before.
 */
#include "core/texts/Localization.h"
#include "engine/scene/Node.h"
#include "player/models/orbs/Orb.h"
#include "screens/orbs/UICraftingOrbPopupSlot.h"
#include "screens/orbs/ViewOrbSetInfo.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class OrbViewsTest : public UITest {
protected:
    // Builds an orb of table row 0 around a copy of the record. Fields that a caller does not name
    // keep the record's defaults, so a test states just what matters to it.
    Player::OrbCache Orb(vantel::OrdDto record) const {
        const vantel::OrbData& row = shared->orbData[0];
        return {row, std::make_shared<vantel::OrdDto>(record), Player::OrbCache::EnchantRowOf(row)};
    }

    // The name has to exist below the node, as the result is used at once. A child that is itself
    // on but has a hidden parent counts as not shown.
    static bool IsShown(const Node& below, std::string_view name) {
        return below.FindDescendant(name)->ActiveInHierarchy();
    }

    std::shared_ptr<vantel::SharedStaticDataWrapper> shared = UseShippedTables({.clientTables = false});
};

TEST_F(OrbViewsTest, ACardShowsOnlyTheMarksThatItsOrbHas) {
    ViewOrbSlot& card = *Show(R"(<ViewOrbSlot name="card"/>)")->GetComponent<ViewOrbSlot>();
    int taps = 0;
    card.SetOrb(Orb({.equippedObjectType = -1,
                     .setEffectId = -1,
                     .exchangeableCount = 0,
                     .craftedEquippedEffectId = -1}),
                [&] { ++taps; });
    // Without an enchant level the text is empty, not "+0".
    EXPECT_EQ(WordsOf("_textLevel"), "");
    EXPECT_FALSE(IsShown(card.GetNode(), "_goSetIcon"));
    EXPECT_FALSE(IsShown(card.GetNode(), "_goTradeIcon"));
    EXPECT_FALSE(IsShown(card.GetNode(), "_goEquip"));
    Tap("card");
    EXPECT_EQ(taps, 1);

    // The same card gets an orb with all the marks and no callback. The count of taps must stay at
    // 1 afterwards, which shows that the first orb's callback was let go.
    card.SetOrb(Orb({.equippedObjectType = 1,
                     .setEffectId = 2,
                     .isLocked = true,
                     .enchantLevel = 4,
                     .exchangeableCount = 1}),
                nullptr);
    EXPECT_EQ(WordsOf("_textLevel"), "+4");
    EXPECT_TRUE(IsShown(card.GetNode(), "_goSetIcon"));
    EXPECT_TRUE(IsShown(card.GetNode(), "_goTradeIcon"));
    EXPECT_TRUE(IsShown(card.GetNode(), "_goLock"));
    EXPECT_TRUE(IsShown(card.GetNode(), "_goEquip"));
    Tap("card");
    EXPECT_EQ(taps, 1);
}

TEST_F(OrbViewsTest, EnchantStepsOpenByLevelAndStepsPastTheListAreLocked) {
    // Four rows for an orb with three steps, so that the last one has no step to show.
    Node& column = *Show(
        "<Column><UICraftingOrbPopupSlot/><UICraftingOrbPopupSlot/><UICraftingOrbPopupSlot/>"
        "<UICraftingOrbPopupSlot/></Column>");
    std::vector<UICraftingOrbPopupSlot*> rows = column.GetComponentsInChildren<UICraftingOrbPopupSlot>();
    ASSERT_EQ(rows.size(), 4u);
    // The shipped orb opens steps at 3, 6 and 9.
    const Player::OrbCache orb = Orb({.enchantLevel = 5});
    // At level 5 the step at 3 is open and the one at 6 is still blocked. Index 3 lies past the
    // list and gets the lock, not the block.
    for (int i = 0; i < 4; ++i) {
        rows[static_cast<size_t>(i)]->SetLockObj(orb, i);
    }
    EXPECT_TRUE(IsShown(rows[0]->GetNode(), "GradeImage"));
    EXPECT_FALSE(IsShown(rows[0]->GetNode(), "BlockObj"));
    EXPECT_TRUE(IsShown(rows[1]->GetNode(), "BlockObj"));
    EXPECT_EQ(WordsOf("EnchantText", &rows[1]->GetNode()), "+6 enchant");
    EXPECT_TRUE(IsShown(rows[3]->GetNode(), "LockObj"));
    EXPECT_EQ(WordsOf("LockText", &rows[3]->GetNode()), Localization::Dev(TextId{10628}));

    // A step opens at its very level.
    rows[1]->SetLockObj(Orb({.enchantLevel = 6}), 1);
    EXPECT_FALSE(IsShown(rows[1]->GetNode(), "BlockObj"));

    // With -1 there is no crafted effect: the row shows its hint and hides the stat line. Setting
    // a stat on the same row next has to undo both.
    rows[0]->CraftingSetUI(-1);
    EXPECT_EQ(WordsOf("LockText", &rows[0]->GetNode()), "Craft the orb to give it an effect.");
    EXPECT_FALSE(IsShown(rows[0]->GetNode(), "StatText"));
    rows[0]->SetUI(StatType::ADD_HP, 10, 12);
    EXPECT_TRUE(IsShown(rows[0]->GetNode(), "StatText"));
    EXPECT_TRUE(IsShown(rows[0]->GetNode(), "GradeImage"));
    EXPECT_FALSE(IsShown(rows[0]->GetNode(), "LockObj"));
}

TEST_F(OrbViewsTest, ASetShowsItsStepsActiveUpToTheCountAndHidesLinesPastThem) {
    Node& view = *Show("<ViewOrbSetInfo/>");
    ViewOrbSetInfo& info = *view.GetComponent<ViewOrbSetInfo>();
    // Steps open at 2 and 4 orbs. The second step reads index 4 - 1 = 3 of the lists kept by orb
    // count: param0 gives 10%, coolTimes gives 6s. Its strength goes by the step instead:
    // effectValues[1] is 700, shown as 7%.
    const vantel::OrbSetData set{.id = 5,
                                 .coolTimes = {0, 8, 8, 6},
                                 .effectType = vantel::SoulEffectType::MOD_SET_HIT_SILENCE_CHANCE,
                                 .effectValues = {300, 700},
                                 .openOrbCount = {2, 4},
                                 .param0 = {0, 5, 5, 10}};
    // Two orbs reach the first step and not the second. The set has no third step, so that row is
    // hidden rather than blocked.
    info.SetSet(set, 2);
    const auto& rows = info.Slots();
    EXPECT_FALSE(IsShown(rows[0]->GetNode(), "BlockObj"));
    EXPECT_TRUE(IsShown(rows[1]->GetNode(), "BlockObj"));
    EXPECT_FALSE(rows[2]->GetNode().ActiveInHierarchy());
    // The chance and cool time of a step go by its orb count less one.
    EXPECT_EQ(WordsOf("EnchantStatText", &rows[1]->GetNode()),
              "10% chance to silence on hit, 7% stronger; every 6s");
}

}  // namespace
}  // namespace ember

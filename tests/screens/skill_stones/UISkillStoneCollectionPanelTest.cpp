/*
 * Checks the skill stone collection panel over the shipped tables: the flash on a levelled stone,
 * the redraw after a stone is collected, and the width of an overfull bar. Tests bring stones to
 * the point of levelling through the player's collection rules, push the panel, fill it and step
 * once before looking for cards. Cards are looked up by the stone they show, because a card can
 * show another stone after the list is sorted again.
 */
#include "engine/base/Geometry.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/skill_stones/SkillStoneCollectionRules.h"
#include "screens/skill_stones/UISkillStoneCollectionPanel.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UISkillStoneCollectionPanelTest : public UITest {
protected:
    // The body can use user although it is declared last, since members are initialised before it
    // runs.
    UISkillStoneCollectionPanelTest() { UseShippedTables(user); }

    /// Collects the stone with a full bar, as its first copy gives.
    void Collect(int64_t stoneId) {
        SkillStoneCollectionRules& collection = user.SkillStoneCollection();
        // A stone that can already level up gets no copy. The id must be one that copies can bring
        // to a level, or the loop does not end.
        while (!collection.CanLevelUpSkillStoneCollectionLevel(stoneId)) {
            collection.AddSkillStoneCollection(stoneId);
        }
    }

    /// The card of that stone, which must be in view.
    static UISkillStoneCollectionPanelSlot& CardOf(int64_t stoneId) {
        for (UISkillStoneCollectionPanelSlot* card :
             Node::FindComponents<UISkillStoneCollectionPanelSlot>()) {
            // Cards out of view may still carry a stone's id, so an inactive match is passed over.
            if (card->SkillStoneId == stoneId && card->ActiveInHierarchy()) {
                return *card;
            }
        }
        throw std::runtime_error("No card shows that stone.");
    }

    static bool IsFlashing(const UISkillStoneCollectionPanelSlot& card) {
        return !card.GetNode().GetComponentsInChildren<UIFxRectangle>().empty();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

/// Levelling a stone up moves it below the stones that can still level: the flash marks that stone, not the
/// one that takes its card, and it passes.
TEST_F(UISkillStoneCollectionPanelTest, TheFlashOfALevelledStoneMarksThatStoneForAMoment) {
    std::vector<int64_t> ids;
    for (const auto& [id, row] : TableManager::SkillStoneCollectionInfoTable()) {
        ids.push_back(row.SkillStoneId);
    }
    ASSERT_GE(ids.size(), 2U);
    // Two stones are ready to level, so once the first has levelled, the other is there to take
    // its place at the front.
    Collect(ids[0]);
    Collect(ids[1]);
    const Ref<UISkillStoneCollectionPanel> panel = PushPanel<UISkillStoneCollectionPanel>();
    panel->SetUI(SkillStoneType::NONE);
    Step();
    // The id is kept, not the card, as the card may show another stone after the next step.
    const int64_t levelled = panel->SortedCollectionData().front()->SkillStoneId;
    CardOf(levelled).OnRewardBtnClick();
    Step();

    const int64_t nowFirst = panel->SortedCollectionData().front()->SkillStoneId;
    // If the order had not changed, the two flash checks below would look at the same card.
    ASSERT_NE(nowFirst, levelled);
    EXPECT_FALSE(IsFlashing(CardOf(nowFirst)));
    EXPECT_TRUE(IsFlashing(CardOf(levelled)));
    // Two seconds outlast the flash.
    StepSeconds(2);
    EXPECT_FALSE(IsFlashing(CardOf(levelled))) << "the book looks as when it is opened afresh";
}

TEST_F(UISkillStoneCollectionPanelTest, TheOpenBookFollowsAStoneThatIsCollected) {
    // Ends as the stone of the table's last row.
    int64_t last = 0;
    for (const auto& [id, row] : TableManager::SkillStoneCollectionInfoTable()) {
        last = row.SkillStoneId;
    }
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            const Ref<UISkillStoneCollectionPanel> panel = PushPanel<UISkillStoneCollectionPanel>();
            panel->SetUI(SkillStoneType::NONE);
            return *panel;
        },
        [&] { Collect(last); });
}

/// A kind whose experience pays for two levels keeps its bar inside the card, as the rune book does.
TEST_F(UISkillStoneCollectionPanelTest, AnOverfullBarStaysInsideItsCard) {
    const int64_t stoneId = TableManager::SkillStoneCollectionInfoTable().begin()->second.SkillStoneId;
    Collect(stoneId);
    // The bar is already full from Collect and no level is taken, so these six copies pile up as
    // experience beyond it.
    for (int copy = 0; copy < 6; ++copy) {
        user.SkillStoneCollection().AddSkillStoneCollection(stoneId);
    }
    const Ref<UISkillStoneCollectionPanel> panel = PushPanel<UISkillStoneCollectionPanel>();
    panel->SetUI(SkillStoneType::NONE);
    Step();

    const Node& bar = *CardOf(stoneId).GetNode().FindDescendant("ExpImage");
    const Rect frame = bar.Parent()->GetComponent<RectTransform>()->WorldRect();
    // Only the right edge is compared, with half a unit of slack for float layout.
    EXPECT_LE(bar.GetComponent<RectTransform>()->WorldRect().XMax(), frame.XMax() + 0.5f);
}

}  // namespace
}  // namespace ember

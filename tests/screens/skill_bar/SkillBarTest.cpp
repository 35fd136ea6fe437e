/*
 * Checks the battle skill bar by showing its widgets over a small made-up skill table and a fresh
 * player. The fixture fills the table, gives the player the skills and opens six slots; a test
 * then shows the list, the bar or single slots, acts through their handlers or through the
 * player's rules, and reads the result from the equipped skills or from which nodes are active.
 * What should be on the bar at the start has to be equipped before the view is shown. Later
 * changes made through the rules need a step or a refresh before they are looked for.
 */
#include "core/options/OptionManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/skill_bar/BattleSkillSlotView.h"
#include "screens/skill_bar/UIBattleSkillSlot.h"
#include "screens/skill_bar/UIDefaultView.h"
#include "screens/skill_bar/UIGamePanelSkillListView.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

constexpr int64_t FIRST_SKILL = 11;
// Slots 0 to 5 are open, so index 6 is the first locked one.
constexpr int OPEN_SLOTS = 6;

class SkillBarTest : public UITest {
protected:
    SkillBarTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        // Emptied first, so ids 11 to 18, put in below, are the only skills in the table.
        ReplaceRows(TableManager::SkillInfoTable(), {});
        for (int64_t id = FIRST_SKILL; id < FIRST_SKILL + 8; ++id) {
            PutRows(TableManager::SkillInfoTable(),
                    {{.Id = id, .IconResName = "icon_gold", .Grade = 2, .SkillType = SkillType::ATTACK}});
        }
        user = Make<UserInfoManager>();
        skills = &user->Skills();
        for (int64_t id = FIRST_SKILL; id < FIRST_SKILL + 8; ++id) {
            skills->AddSkill(id);
        }
        // The rules take the last open index, not a count: 6 - 1 = 5.
        skills->SetOpenedSkillSlotIndex(OPEN_SLOTS - 1);
        // Each test starts from a bare bar, whatever adding the skills has put on it.
        skills->UnequipSkillAll();
    }

    UIGamePanelSkillListView& ShowList() {
        Show(R"(<UIGamePanelSkillListView name="list"/>)");
        auto* list = Shown("list").GetComponent<UIGamePanelSkillListView>();
        list->SetUI();
        Step();
        return *list;
    }

    // Puts skill 11 + i into slot i, so Equip(3) fills slots 0 to 2 with 11, 12 and 13. A count
    // above OPEN_SLOTS would reach into the locked slots.
    void Equip(int count) {
        for (int i = 0; i < count; ++i) {
            skills->EquipSkill(FIRST_SKILL + i, i);
        }
    }

    UserInfoManager* user = nullptr;
    SkillRules* skills = nullptr;
};

TEST_F(SkillBarTest, CooldownsShowTenthsCutOff) {
    // Rounding would give 2.4 here; cutting keeps a cooldown from showing more time than is left.
    EXPECT_EQ(BattleSkillSlotView::TimeText(2.36f), "2.3");
    EXPECT_EQ(BattleSkillSlotView::TimeText(4.0f), "4");
    // The tenths are cut to zero and, as with 4.0, a zero tenth is not written.
    EXPECT_EQ(BattleSkillSlotView::TimeText(0.05f), "0");
}

TEST_F(SkillBarTest, TheAutoUseButtonGlowsWhileSkillsAreUsedByThemselves) {
    user->Flags().SetAutoUseSkillMode(true);
    UIGamePanelSkillListView& list = ShowList();
    const Node& glow = *list.GetNode().FindDescendant("AutoUseSkillGlowObj");
    EXPECT_TRUE(glow.ActiveSelf());

    // Each click flips the mode, so two of them bring back the state the list opened with.
    list.OnAutoSkillBtnClick();
    EXPECT_FALSE(glow.ActiveSelf());
    list.OnAutoSkillBtnClick();
    EXPECT_TRUE(glow.ActiveSelf());

    // This change goes past the button, so the list is refreshed by hand to show it.
    user->Flags().SetAutoUseSkillMode(false);
    list.RefreshUI(false, false);
    EXPECT_FALSE(glow.ActiveSelf());
}

TEST_F(SkillBarTest, AutoEquipTakesTheFirstFreeOpenSlotWhenAllowed) {
    // Slots 0 to 2 are taken, which makes index 3 the first free one.
    Equip(3);
    UIGamePanelSkillListView& list = ShowList();
    const int64_t newSkill = FIRST_SKILL + 6;

    // Slots 3 to 5 are free here, so only the option can be the cause of the refusal.
    OptionManager::SetOption(OptionType::AUTO_EQUIP_SKILL, 0);
    EXPECT_FALSE(list.AutoEquipSkill(newSkill));

    OptionManager::SetOption(OptionType::AUTO_EQUIP_SKILL, 1);
    EXPECT_TRUE(list.AutoEquipSkill(newSkill));
    ASSERT_NE(skills->GetEquippedSkills()[3], nullptr);
    EXPECT_EQ(skills->GetEquippedSkills()[3]->SkillId, newSkill);

    // Fills all six slots, putting skill 14 over the one just equipped in slot 3. With none free
    // the call must refuse, and it must leave the equip mode on.
    Equip(OPEN_SLOTS);
    list.SetEquipSkillMode(FIRST_SKILL + 7, true);
    EXPECT_FALSE(list.AutoEquipSkill(FIRST_SKILL + 7));
    EXPECT_TRUE(list.IsEquipMode());
}

/// A skill that the rules put on from elsewhere takes its slot of the list in view, as on a list filled
/// afresh.
TEST_F(SkillBarTest, TheListFollowsSkillsEquippedElsewhere) {
    Equip(2);
    UIGamePanelSkillListView& list = ShowList();
    const std::string before = LookOf(list.GetNode());
    skills->EquipSkill(FIRST_SKILL + 5, 3);
    Step();
    const std::string followed = LookOf(list.GetNode());
    // Proves that the change was drawn at all; otherwise the comparison after the refill would
    // pass on a list that stood still.
    EXPECT_NE(followed, before);

    list.SetUI();
    Step();
    EXPECT_EQ(LookOf(list.GetNode()), followed);
}

TEST_F(SkillBarTest, EquipModeMarksOnlyOpenSlots) {
    Equip(2);
    UIGamePanelSkillListView& list = ShowList();
    list.SetEquipSkillMode(FIRST_SKILL + 5, true);
    Step();
    const std::vector<UIBattleSkillSlot*> slots =
        list.GetNode().GetComponentsInChildren<UIBattleSkillSlot>(Inactive::SKIP);
    // At least seven slots, so that a locked one is among those checked.
    ASSERT_GE(slots.size(), static_cast<size_t>(OPEN_SLOTS + 1));
    for (UIBattleSkillSlot* slot : slots) {
        const Node* select = slot->GetNode().FindDescendant("SelectImage");
        const Node* close = slot->GetNode().FindDescendant("CloseObj");
        // With two skills on, slots 0 and 1 show both marks, slots 2 to 5 only the select image,
        // and locked slots neither.
        EXPECT_EQ(select->ActiveSelf(), !slot->IsLocked) << slot->Index;
        EXPECT_EQ(close->ActiveSelf(), !slot->IsLocked && slot->SkillId > 0) << slot->Index;
    }
    list.SetEquipSkillMode(0, false);
    EXPECT_FALSE(list.IsEquipMode());
}

TEST_F(SkillBarTest, ASlotAtTheLastOpenIndexIsOpenAndTheNextLocked) {
    Show(R"(<Row><UIBattleSkillSlotDraggable name="open"/><UIBattleSkillSlotDraggable name="shut"/></Row>)");
    auto* open = Shown("open").GetComponent<UIBattleSkillSlotDraggable>();
    auto* shut = Shown("shut").GetComponent<UIBattleSkillSlotDraggable>();
    // Skill id 0 stands for an empty slot, so only the index decides between open and locked.
    open->SetUI(OPEN_SLOTS - 1, 0);
    shut->SetUI(OPEN_SLOTS, 0);
    EXPECT_FALSE(open->IsLocked);
    EXPECT_TRUE(shut->IsLocked);
    EXPECT_FALSE(open->GetNode().FindDescendant("AutoObj")->ActiveSelf());
}

// The presets show the bar's slots still: neither a press nor a drag is theirs, and a finger that sets off on
// one moves what holds it.
TEST_F(SkillBarTest, AStillSlotTakesNoPressAndLeavesItsDragToTheList) {
    constexpr Vector2 UP{0, 200};
    Show(R"(
        <Scroll name="list" anchor="top-left" size="300 300">
          <UIBattleSkillSlotDraggable name="slot"/>
          <Box size="150 600"/>
        </Scroll>)");
    auto* slot = Shown("slot").GetComponent<UIBattleSkillSlotDraggable>();
    slot->SetUI(0, FIRST_SKILL);
    Step();
    EXPECT_FALSE(Shown("SlotButton").GetComponent<Button>()->Interactable());
    const ScrollView& list = *Shown("list").GetComponent<ScrollView>();
    const Vector2 rowsAt = list.ContentPosition();

    // The finger lands on the slot's centre, so the slot is the first that could take the drag.
    // The 600 high box in a 300 high list leaves room to scroll.
    DragAndLetGo(slot->Rt().WorldRect().Center(), UP);

    EXPECT_GT(list.ContentPosition().y, rowsAt.y) << "the slot kept the drag";
}

TEST_F(SkillBarTest, DroppingASkillMovesItAndALockedSlotRefuses) {
    Equip(1);
    Show(R"(<UIDefaultView name="bar"/>)");
    auto* bar = Shown("bar").GetComponent<UIDefaultView>();
    bar->Show();
    Step();
    const std::vector<UIBattleSkillSlotDraggable*> slots =
        bar->GetNode().GetComponentsInChildren<UIBattleSkillSlotDraggable>(Inactive::SKIP);
    const PointerEvent press{.position = {100, 100}};

    bar->OnBeginDragSkillSlot(*slots[0], press);
    EXPECT_TRUE(bar->IsDraggingSkillSlot());
    // Index 6 is locked: the drag still ends, but skill 11 stays in slot 0.
    bar->OnDropSkillSlot(*slots[OPEN_SLOTS], press);
    bar->OnEndDragSkillSlot(*slots[0], press);
    EXPECT_FALSE(bar->IsDraggingSkillSlot());
    EXPECT_EQ(skills->GetEquippedSkills()[0]->SkillId, FIRST_SKILL);

    bar->OnBeginDragSkillSlot(*slots[0], press);
    // Index 4 is open and empty, so the skill moves there and leaves slot 0 empty instead of being
    // copied.
    bar->OnDropSkillSlot(*slots[4], press);
    bar->OnEndDragSkillSlot(*slots[0], press);
    EXPECT_EQ(skills->GetEquippedSkills()[0], nullptr);
    ASSERT_NE(skills->GetEquippedSkills()[4], nullptr);
    EXPECT_EQ(skills->GetEquippedSkills()[4]->SkillId, FIRST_SKILL);

    // Slot 1 holds no skill, so no drag starts and none has to be ended.
    bar->OnBeginDragSkillSlot(*slots[1], press);
    EXPECT_FALSE(bar->IsDraggingSkillSlot());
}

}  // namespace
}  // namespace ember

#include <gmock/gmock.h>

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/boss_dolls/BossDollAbilityRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/boss_dolls/BossDollSlots.h"
#include "screens/boss_dolls/UIBossDollInfoPanel.h"
#include "screens/dolls/UIDollView.h"
#include "screens/dolls/UIDollViewBossDollSlot.h"
#include "screens/foods/UIFoodInfoPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/StatTexts.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "tools/drive/HiddenRedDots.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr BossDollType DOLL = BossDollType::UNCOMMON;
constexpr int UNREACHABLE_GRADE = 99;
constexpr int ABILITY_STONES = 1'000'000;
constexpr TextId AUTO_RESET_LABEL_TEXT{923027};
constexpr TextId REROLL_LABEL_TEXT{10828};

class UIBossDollInfoPanelTest : public UITest {
protected:
    UIBossDollInfoPanelTest() {
        UseShippedTables(user);
        view = Ref(Show("<UIDollView/>")->GetComponent<UIDollView>());
        view->Show();
        view->OnTabBtnClick(static_cast<int>(UIDollView::TabType::BOSS));
    }

    int64_t Heart() const { return BossDollRules::GetBossDollLevelUpMaterialId(DOLL); }
    /// The ability page of an acquired doll, with stones for many rolls and a target that no roll meets, so
    /// that a loop goes on until something stops it.
    Ref<UIBossDollInfoPanel> OpenAbilityPage() {
        user.Items().SetItem(Heart(), 1);
        EXPECT_TRUE(user.BossDolls().AddBossDoll(DOLL));
        user.Items().SetItem(GameVariables::ResetBossDollAbilityCostId, ABILITY_STONES);
        CommonGame::SaveAbilityOptionDataList(GameVariables::BossDollAbilityOptionKey,
                                              {{.Type = StatType::MOD_POWER, .Grade = UNREACHABLE_GRADE}});
        const Ref<UIBossDollInfoPanel> panel = PushPanel<UIBossDollInfoPanel>();
        panel->SetUI(DOLL);
        panel->OnTabBtnClick(static_cast<int>(UIBossDollInfoPanel::TabType::ABILITY_1));
        Step();
        return panel;
    }
    void TapAutoResetMode() {
        for (const Text* label : Node::FindComponents<Text>()) {
            if (label->PlainText() == Localization::Dev(AUTO_RESET_LABEL_TEXT)) {
                Input::InjectTap(RectTransform::Of(label->GetNode()).WorldRect().Center());
            }
        }
        Step();
    }
    Decimal Hearts() const { return user.Items().GetItemCount(Heart()); }

    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIDollView> view;
};

TEST_F(UIBossDollInfoPanelTest, ABossDollIsAcquiredForOneHeartAndNotWithout) {
    ASSERT_EQ(view->DollViewBossDollSlotList.size(), 4);
    UIDollViewBossDollSlot& card = *view->DollViewBossDollSlotList.front();
    card.OnAcquireBtnClick();
    EXPECT_FALSE(user.BossDolls().HasBossDoll(DOLL));

    user.Items().SetItem(Heart(), 1);
    card.OnAcquireBtnClick();
    EXPECT_TRUE(user.BossDolls().HasBossDoll(DOLL));
    EXPECT_EQ(Hearts(), 0);
}

TEST_F(UIBossDollInfoPanelTest, TheDotsOfADollThatCanBeAcquiredOrLevelledAreSeen) {
    const auto isOn = [](const Node& screen, const char* dot) {
        const Node* node = screen.FindDescendant(dot);
        return node->ActiveInHierarchy() && node->GetComponent<UIReddot>()->IsRedDotOn();
    };
    user.Items().SetItem(Heart(), 1);
    view->OnTabBtnClick(static_cast<int>(UIDollView::TabType::BOSS));
    EXPECT_TRUE(isOn(view->DollViewBossDollSlotList.front()->GetNode(), "AcquireReddot"));
    EXPECT_THAT(FindHiddenRedDots(), testing::IsEmpty());

    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    user.Items().SetItem(Heart(), user.BossDolls().GetBossDollLevelUpCost(DOLL));
    Ref<UIBossDollInfoPanel> panel = PushPanel<UIBossDollInfoPanel>();
    panel->SetUI(DOLL);
    EXPECT_TRUE(isOn(panel->GetNode(), "LevelUpReddot"));
    EXPECT_FALSE(isOn(panel->GetNode(), "EquipmentTabRedDot"));
    EXPECT_THAT(FindHiddenRedDots(), testing::IsEmpty());
}

TEST_F(UIBossDollInfoPanelTest, ALevelIsBoughtWithHeartsAndRefusedWithoutThem) {
    user.Items().SetItem(Heart(), 1);
    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    Ref<UIBossDollInfoPanel> panel = PushPanel<UIBossDollInfoPanel>();
    panel->SetUI(DOLL);
    const int level = user.BossDolls().GetBossDollLevel(DOLL);

    Tap("LevelUpBtn", &Shown("levelUpRow"));
    EXPECT_EQ(user.BossDolls().GetBossDollLevel(DOLL), level);

    const int cost = user.BossDolls().GetBossDollLevelUpCost(DOLL);
    user.Items().SetItem(Heart(), cost);
    Tap("LevelUpBtn", &Shown("levelUpRow"));
    EXPECT_EQ(user.BossDolls().GetBossDollLevel(DOLL), level + 1);
    EXPECT_EQ(Hearts(), 0);
}

TEST_F(UIBossDollInfoPanelTest, TenPointsAskedWithFiveFreeSpendFiveAndSaySo) {
    constexpr StatType STAT = StatType::ADD_MAX_POWER;
    constexpr int FREE = 5;
    user.Items().SetItem(Heart(), 1);
    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    user.Records().bossDollMap.At(DOLL).Level = 1;
    user.Records().bossDollMap.At(DOLL).StatMap.Set(StatType::ADD_ACC,
                                                    GameVariables::BossDollStatPointPerLevel - FREE);
    UIBossDollInfoPanelUpgradeSlot& slot =
        *Show("<UIBossDollInfoPanelUpgradeSlot/>")->GetComponent<UIBossDollInfoPanelUpgradeSlot>();
    slot.SetUI(DOLL, STAT, nullptr);

    slot.OnLevelUpBtnClick(10);

    EXPECT_EQ(user.BossDolls().GetBossDollStatLevel(DOLL, STAT), FREE);
    EXPECT_TRUE(IsTextShown(CommonUI::GetStatTitleText(STAT) + " upgraded by 5 levels!"));
}

TEST_F(UIBossDollInfoPanelTest, AStatsFiguresNowAndNextAreGrouped) {
    // Three a point.
    constexpr StatType STAT = StatType::ADD_MAX_POWER;
    constexpr int POINTS = 1200;
    user.Items().SetItem(Heart(), 1);
    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    user.Records().bossDollMap.At(DOLL).StatMap.Set(STAT, POINTS);
    UIBossDollInfoPanelUpgradeSlot& slot =
        *Show("<UIBossDollInfoPanelUpgradeSlot/>")->GetComponent<UIBossDollInfoPanelUpgradeSlot>();
    slot.SetUI(DOLL, STAT, nullptr);
    EXPECT_EQ(WordsOf("StatValueText"), "3,600 → 3,603");
}

TEST_F(UIBossDollInfoPanelTest, ThePassivesOpenAtTheirLevelWithTheLastOfTheChainFirst) {
    using testing::HasSubstr;
    user.Items().SetItem(Heart(), 1);
    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    Ref<UIBossDollInfoPanel> panel = PushPanel<UIBossDollInfoPanel>();
    const auto showAtLevel = [&](int level) {
        user.Records().bossDollMap.At(DOLL).Level = level;
        panel->SetUI(DOLL);
        Step();
        return IsTextShown("Passives");
    };
    EXPECT_FALSE(showAtLevel(GameVariables::BossDollPassiveOpenLevel - 1));
    ASSERT_TRUE(showAtLevel(GameVariables::BossDollPassiveOpenLevel));

    panel->OnTabBtnClick(static_cast<int>(UIBossDollInfoPanel::TabType::PASSIVE));
    Step();
    const BossDollPassiveInfoData* last = nullptr;
    for (const BossDollPassiveInfoData* row :
         *TableManager::CachedBossDollPassiveInfoTable().GetValue(DOLL)) {
        if (row->Show && (!last || row->Id > last->Id)) {
            last = row;
        }
    }
    ASSERT_TRUE(last);
    EXPECT_THAT(WordsOf("NameText", &Shown("UIBossDollInfoPanelPassiveSlot")),
                HasSubstr(Localization::Dev(last->Name)));

    BossDollAbilityRules& passives = user.BossDollAbilities();
    const int64_t current = passives.GetCurrentBossDollPassiveId(DOLL);
    int64_t material = 0;
    Decimal needed;
    BossDollAbilityRules::GetLevelUpBossDollPassiveMaterial(DOLL, current, material, needed);
    const BossDollPassiveInfoData& row = *TableManager::BossDollPassiveInfoTable().TryGetValue(current);
    const Decimal cost = BossDollAbilityRules::GetLevelUpBossDollPassiveCost(current, 0);
    user.Items().SetItem(material, needed);
    user.Items().SetItem(row.LevelUpCostId, cost);
    Tap("PassiveLevelUpBtn");
    EXPECT_EQ(passives.GetBossDollPassiveLevel(DOLL, current), 1);
    EXPECT_EQ(user.Items().GetItemCount(row.LevelUpCostId), 0);
}

TEST_F(UIBossDollInfoPanelTest, ARerollLoopThatACoveringWindowStoppedLeavesThePanelFree) {
    const Ref<UIBossDollInfoPanel> panel = OpenAbilityPage();
    TapAutoResetMode();
    Tap("ResetAbilityBtn");
    ASSERT_TRUE(panel->IsAutoResetting(false));

    PushPanel<UIFoodInfoPanel>();
    Step();
    UIPanelStackManager::Instance().PopPanel();
    Step();
    EXPECT_FALSE(panel->IsAutoResetting(false));
    EXPECT_EQ(WordsOf("ResetAbilityBtn"), Localization::Dev(REROLL_LABEL_TEXT));
    PressBack();
    EXPECT_FALSE(panel->GetNode().ActiveInHierarchy());
}

/// How many flashes stand on the ability rows, and how many of them are lit.
struct Flashes {
    size_t lit = 0;
    size_t kept = 0;
};

Flashes FlashesOnAbilityRows() {
    Flashes flashes;
    for (const UIBossDollInfoPanelAbilitySlot* row : Node::FindComponents<UIBossDollInfoPanelAbilitySlot>()) {
        for (const UIFxRectangle* flash :
             row->GetNode().GetComponentsInChildren<UIFxRectangle>(Inactive::INCLUDE)) {
            ++flashes.kept;
            flashes.lit += flash->GetNode().ActiveInHierarchy() ? 1 : 0;
        }
    }
    return flashes;
}

TEST_F(UIBossDollInfoPanelTest, ARerollFlashesTheRowsForAMomentWithoutPilingUpEffects) {
    OpenAbilityPage();
    const size_t entries = user.BossDollAbilities().GetBossDollAbilityList(DOLL, 0).size();
    ASSERT_GT(entries, 0U);

    constexpr int REROLLS = 3;
    for (int i = 0; i < REROLLS; ++i) {
        Tap("ResetAbilityBtn");
        EXPECT_EQ(FlashesOnAbilityRows().lit, entries);
        StepSeconds(2);
        EXPECT_EQ(FlashesOnAbilityRows().lit, 0U) << "the rows look as when the page is opened afresh";
    }
    EXPECT_LE(FlashesOnAbilityRows().kept, entries);
}

/// Holding the reroll button rerolls again and again, each roll paid; in the automatic mode a long press
/// starts the loop, which the release leaves running.
TEST_F(UIBossDollInfoPanelTest, HoldingTheRerollButtonRerollsUntilItIsReleased) {
    const Ref<UIBossDollInfoPanel> panel = OpenAbilityPage();
    const Decimal price = user.BossDollAbilities().GetResetBossDollAbilityCost(DOLL, 0);
    const auto hold = [&](double seconds) {
        const Vector2 centre = RectTransform::Of(Shown("ResetAbilityBtn")).WorldRect().Center();
        Input::InjectTouch({.phase = TouchPhase::Began, .position = centre});
        StepSeconds(seconds);
        Input::InjectTouch({.phase = TouchPhase::Ended, .position = centre});
        Step();
    };
    hold(1);
    const Decimal spent =
        ABILITY_STONES - user.Items().GetItemCount(GameVariables::ResetBossDollAbilityCostId);
    EXPECT_GE(spent, price * 3) << "a held button rolls more than once";
    EXPECT_EQ(spent % price, 0) << "every roll is paid at the price shown";

    TapAutoResetMode();
    hold(1);
    EXPECT_TRUE(panel->IsAutoResetting(false));
    Tap("ResetAbilityBtn");
    EXPECT_FALSE(panel->IsAutoResetting(false));
}

TEST_F(UIBossDollInfoPanelTest, AnAbilityEntryShowsItsLockOnlyWhileItIsLocked) {
    Node* shown = Show("<UIBossDollInfoPanelAbilitySlot/>");
    auto& slot = *shown->GetComponent<UIBossDollInfoPanelAbilitySlot>();
    const auto isShown = [&](std::string_view name) {
        return std::ranges::any_of(shown->GetComponentsInChildren<RectTransform>(),
                                   [&](const RectTransform* rect) { return rect->GetNode().Name() == name; });
    };
    UserAbilityStatInfo entry{.StatId = TableManager::AbilityStatInfoTable().begin()->first};
    slot.SetUI(&entry, {});
    EXPECT_FALSE(isShown("StatLockImage"));
    EXPECT_FALSE(isShown("StatLockFrame"));

    entry.IsLock = true;
    slot.UpdateLockIcon();
    EXPECT_TRUE(isShown("StatLockImage"));
    EXPECT_TRUE(isShown("StatLockFrame"));
}

}  // namespace
}  // namespace ember

/*
 * Covers a boss doll's growth from the card in the doll view to the tabs of its info panel:
 * acquiring, levels, stat points, passives and ability rerolls, with the dots, notices and flashes
 * that go with them. The fixture shows the doll view on its boss tab; tests then grant hearts, the
 * item that both acquires and levels the doll, and press buttons or write the player's record to
 * reach a state. A panel is given its doll with SetUI before a tab is picked. Notices and effects
 * last for a time, so tests step frames or seconds before they look.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>

#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "engine/widgets/Image.h"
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
#include "screens/hud/UIResValue.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/StatTexts.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "tools/drive/HiddenRedDots.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr BossDollType DOLL = BossDollType::UNCOMMON;
constexpr int UNREACHABLE_GRADE = 99;
// The starting balance as well: the hold test subtracts what is left from this number to learn
// what was spent.
constexpr int ABILITY_STONES = 1'000'000;
constexpr TextId AUTO_RESET_LABEL_TEXT{923027};
constexpr TextId REROLL_LABEL_TEXT{10828};
/// Longer than a notice stays on the screen.
constexpr double NOTICE_GONE_SECONDS = 10;

class UIBossDollInfoPanelTest : public UITest {
protected:
    // The view is filled here and not where it is declared, because the tables have to be in place
    // before the doll view is shown.
    UIBossDollInfoPanelTest() {
        SecuredPrefs::Init();
        UseShippedTables(user);
        view = Ref(Show("<UIDollView/>")->GetComponent<UIDollView>());
        view->Show();
        view->OnTabBtnClick(static_cast<int>(UIDollView::TabType::BOSS));
    }

    int64_t Heart() const { return BossDollRules::GetBossDollLevelUpMaterialId(DOLL); }
    /// The ability page of an acquired doll, with stones for many rolls and a target that no roll meets, so
    /// that a loop goes on until something stops it.
    Ref<UIBossDollInfoPanel> OpenAbilityPage() {
        // The heart pays for the doll, so it is granted before AddBossDoll. The wished stat is
        // saved before the panel is pushed, so that the ability tab opens with the wish already
        // there.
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
    // Finds the switch by its label's wording and taps the middle of that label. If no label
    // matches, nothing is tapped, and the callers notice when the loop they expect is not running.
    void TapAutoResetMode() {
        for (const Text* label : Node::FindComponents<Text>()) {
            if (label->PlainText() == Localization::Dev(AUTO_RESET_LABEL_TEXT)) {
                Input::InjectTap(RectTransform::Of(label->GetNode()).WorldRect().Center());
            }
        }
        Step();
    }
    Decimal Hearts() const { return user.Items().GetItemCount(Heart()); }
    /// A level that the doll can hold: it is evolved as far as reaching that level needs.
    void ReachLevel(int level) {
        // Writes the record directly, so nothing is paid. Evolution starts at 1 and rises until
        // its top level covers the one asked for: the fifth ends at 200, so level 201 needs a
        // sixth. The level must be one that some evolution allows, since nothing else ends the
        // loop.
        UserBossDollData& doll = user.Records().bossDollMap.At(DOLL);
        doll.Evolve = 1;
        while (user.BossDolls().GetBossDollMaxLevel(DOLL) < level) {
            ++doll.Evolve;
        }
        doll.Level = level;
    }

    // A reference to the player, so const helpers such as Hearts() can still call its rules.
    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIDollView> view;
};

TEST_F(UIBossDollInfoPanelTest, ABossDollIsAcquiredForOneHeartAndNotWithout) {
    // The first card belongs to DOLL, which the tests below rely on when they acquire it through
    // front().
    ASSERT_EQ(view->DollViewBossDollSlotList.size(), 4);
    UIDollViewBossDollSlot& card = *view->DollViewBossDollSlotList.front();
    // The first press is made with no heart granted and must change nothing. The second has
    // exactly one, which must be gone afterwards.
    card.OnAcquireBtnClick();
    EXPECT_FALSE(user.BossDolls().HasBossDoll(DOLL));

    user.Items().SetItem(Heart(), 1);
    card.OnAcquireBtnClick();
    EXPECT_TRUE(user.BossDolls().HasBossDoll(DOLL));
    EXPECT_EQ(Hearts(), 0);
}

TEST_F(UIBossDollInfoPanelTest, TheDotsOfADollThatCanBeAcquiredOrLevelledAreSeen) {
    // Both parts are needed: a dot can be switched on while a parent hides it, and then the player
    // does not see it.
    const auto isOn = [](const Node& screen, const char* dot) {
        const Node* node = screen.FindDescendant(dot);
        return node->ActiveInHierarchy() && node->GetComponent<UIReddot>()->IsRedDotOn();
    };
    user.Items().SetItem(Heart(), 1);
    // The tab is picked again so that the cards are drawn with the heart that was just granted.
    view->OnTabBtnClick(static_cast<int>(UIDollView::TabType::BOSS));
    EXPECT_TRUE(isOn(view->DollViewBossDollSlotList.front()->GetNode(), "AcquireReddot"));
    EXPECT_THAT(FindHiddenRedDots(), testing::IsEmpty());

    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    // Acquiring used up the heart, so the price of the next level is granted anew to light the
    // level-up dot. The equipment dot stays off, as the player has been given no pieces.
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

    // Acquiring took the only heart, so this press has nothing to pay with. The search is kept to
    // the level-up row.
    Tap("LevelUpBtn", &Shown("levelUpRow"));
    EXPECT_EQ(user.BossDolls().GetBossDollLevel(DOLL), level);

    // Exactly the price of the next level is granted, so a balance of zero afterwards shows that
    // the whole price and no more was taken.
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
    // A level 1 doll has BossDollStatPointPerLevel points to give out. All but five go into
    // another stat, so a request for ten finds five, spends those, and the notice must tell of
    // five and not ten.
    user.Records().bossDollMap.At(DOLL).Level = 1;
    user.Records().bossDollMap.At(DOLL).StatMap.Set(StatType::ADD_ACC,
                                                    GameVariables::BossDollStatPointPerLevel - FREE);
    UIBossDollInfoPanelUpgradeSlot& slot =
        *Show("<UIBossDollInfoPanelUpgradeSlot/>")->GetComponent<UIBossDollInfoPanelUpgradeSlot>();
    // The slot is shown by itself, without the panel around it, and is given the doll and the stat
    // directly.
    slot.SetUI(DOLL, STAT, nullptr);

    slot.OnLevelUpBtnClick(10);

    EXPECT_EQ(user.BossDolls().GetBossDollStatLevel(DOLL, STAT), FREE);
    EXPECT_TRUE(IsTextShown(CommonUI::GetStatTitleText(STAT) + " upgraded by 5 levels!"));
}

TEST_F(UIBossDollInfoPanelTest, APointButtonSpendsItsCountAndWithoutPointsEachButtonSaysWhatItShould) {
    constexpr StatType STAT = StatType::MOD_POWER;
    constexpr TextId NO_POINTS_TEXT{9565};
    user.Items().SetItem(Heart(), 1);
    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    user.Records().bossDollMap.At(DOLL).Level = 1;
    UIBossDollInfoPanelUpgradeSlot& slot =
        *Show("<UIBossDollInfoPanelUpgradeSlot/>")->GetComponent<UIBossDollInfoPanelUpgradeSlot>();
    slot.SetUI(DOLL, STAT, nullptr);

    slot.OnLevelUpBtnClick(1);
    EXPECT_EQ(user.BossDolls().GetBossDollStatLevel(DOLL, STAT), 1);

    // The whole allowance of level 1 now sits in this stat, so no point is free for the presses
    // that follow.
    user.Records().bossDollMap.At(DOLL).StatMap.Set(STAT, GameVariables::BossDollStatPointPerLevel);
    // The notice of the successful press has to leave the screen first, or it could be mistaken
    // for the answer to the next one.
    StepSeconds(NOTICE_GONE_SECONDS);
    slot.OnLevelUpBtnClick(1);
    EXPECT_FALSE(IsTextShown(CommonUI::GetStatUpgradedText(STAT, 0)))
        << "a press that spent nothing told of one";
    EXPECT_EQ(LastNotice(), Localization::Dev(NO_POINTS_TEXT));
    StepSeconds(NOTICE_GONE_SECONDS);
    // Spending all with nothing to spend gives the same notice as a single press. The wait before
    // it makes sure that a new notice is read and not the earlier one.
    slot.OnLevelUpAllBtnClick();
    EXPECT_EQ(LastNotice(), Localization::Dev(NO_POINTS_TEXT));
    EXPECT_EQ(user.BossDolls().GetBossDollStatLevel(DOLL, STAT), GameVariables::BossDollStatPointPerLevel);
}

TEST_F(UIBossDollInfoPanelTest, AStatsFiguresNowAndNextAreGrouped) {
    // Three a point.
    constexpr StatType STAT = StatType::ADD_MAX_POWER;
    constexpr int POINTS = 1200;
    user.Items().SetItem(Heart(), 1);
    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    // At three a point, 1200 points make 3,600 and 1201 make 3,603. Both figures pass a thousand,
    // so each has to show its comma.
    user.Records().bossDollMap.At(DOLL).StatMap.Set(STAT, POINTS);
    UIBossDollInfoPanelUpgradeSlot& slot =
        *Show("<UIBossDollInfoPanelUpgradeSlot/>")->GetComponent<UIBossDollInfoPanelUpgradeSlot>();
    slot.SetUI(DOLL, STAT, nullptr);
    EXPECT_EQ(WordsOf("StatValueText"), "3,600 → 3,603");
}

TEST_F(UIBossDollInfoPanelTest, ALevelSavedPastTheTopOfItsEvolutionShowsAsThatTop) {
    constexpr int SAVED_LEVEL = 650;
    constexpr int FIFTH_EVOLUTION = 5;
    constexpr int FIFTH_TOP = 200;
    user.Items().SetItem(Heart(), 1);
    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    UserBossDollData& doll = user.Records().bossDollMap.At(DOLL);
    // Level 650 is far past 200, the top of the fifth evolution, so the card, the gauge and the
    // slot must each show 200.
    doll.Level = SAVED_LEVEL;
    doll.Evolve = FIFTH_EVOLUTION;
    view->OnTabBtnClick(static_cast<int>(UIDollView::TabType::BOSS));
    EXPECT_THAT(WordsOf("NameText", &view->DollViewBossDollSlotList.front()->GetNode()),
                testing::StartsWith("Lv." + std::to_string(FIFTH_TOP)));

    Ref<UIBossDollInfoPanel> panel = PushPanel<UIBossDollInfoPanel>();
    panel->SetUI(DOLL);
    Step();
    // LevelText occurs under the gauge and in the doll's slot, so each is looked for below its own
    // parent.
    const Node& gauge = *Shown("GaugeImage").Parent();
    EXPECT_THAT(WordsOf("LevelText", &gauge), testing::StartsWith("Lv.200/200"));
    EXPECT_EQ(WordsOf("LevelText", &Shown("DollSlot")), "Lv.200");
    EXPECT_FALSE(IsTextShown("Passives")) << "a level that the doll cannot hold opened its passives";
    // Shown at its top level, the doll can go no further without evolving, so the evolve button
    // has to be on offer.
    EXPECT_TRUE(Shown("EvolveBtn").ActiveInHierarchy());
}

TEST_F(UIBossDollInfoPanelTest, ThePassivesOpenAtTheirLevelWithTheLastOfTheChainFirst) {
    using testing::HasSubstr;
    user.Items().SetItem(Heart(), 1);
    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    Ref<UIBossDollInfoPanel> panel = PushPanel<UIBossDollInfoPanel>();
    // The record is changed behind the panel, so SetUI is called again to draw the new level. The
    // two calls below test both sides of the limit: one level short of it and exactly on it.
    const auto showAtLevel = [&](int level) {
        ReachLevel(level);
        panel->SetUI(DOLL);
        Step();
        return IsTextShown("Passives");
    };
    EXPECT_FALSE(showAtLevel(GameVariables::BossDollPassiveOpenLevel - 1));
    ASSERT_TRUE(showAtLevel(GameVariables::BossDollPassiveOpenLevel));

    panel->OnTabBtnClick(static_cast<int>(UIBossDollInfoPanel::TabType::PASSIVE));
    Step();
    // The end of the chain is the shown row with the highest Id. The search goes through all the
    // doll's rows, so it does not rest on their order in the table.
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
    // Fills in which material the passive needs and how many. The currency is priced separately
    // below, for the step from level 0 to level 1.
    BossDollAbilityRules::GetLevelUpBossDollPassiveMaterial(DOLL, current, material, needed);
    const BossDollPassiveInfoData& row = *TableManager::BossDollPassiveInfoTable().TryGetValue(current);
    const Decimal cost = BossDollAbilityRules::GetLevelUpBossDollPassiveCost(current, 0);
    // Material and currency are granted in exactly the amounts asked, so one press must succeed
    // and leave none of the currency.
    user.Items().SetItem(material, needed);
    user.Items().SetItem(row.LevelUpCostId, cost);
    Tap("PassiveLevelUpBtn");
    EXPECT_EQ(passives.GetBossDollPassiveLevel(DOLL, current), 1);
    EXPECT_EQ(user.Items().GetItemCount(row.LevelUpCostId), 0);
}

TEST_F(UIBossDollInfoPanelTest, ThePassivePagesBarShowsTheCurrencyItsLevelUpSpends) {
    // The test adds a top bar of its own, ahead of the panel, so that there are counters for the
    // passive page to set.
    Show(R"(<UITopBar name="bar"/>)");
    user.Items().SetItem(Heart(), 1);
    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    ReachLevel(GameVariables::BossDollPassiveOpenLevel);
    const Ref<UIBossDollInfoPanel> panel = PushPanel<UIBossDollInfoPanel>();
    panel->SetUI(DOLL);
    panel->OnTabBtnClick(static_cast<int>(UIBossDollInfoPanel::TabType::PASSIVE));
    Step();

    const int64_t current = user.BossDollAbilities().GetCurrentBossDollPassiveId(DOLL);
    const BossDollPassiveInfoData* row = TableManager::BossDollPassiveInfoTable().TryGetValue(current);
    ASSERT_TRUE(row);
    std::vector<int64_t> shown;
    for (std::string_view name : {"ResValue1", "ResValue2", "ResValue3"}) {
        const Node* counter = UITopBar::Instance().GetNode().FindDescendant(name);
        // A counter that is absent or hidden shows the player nothing, so it is passed over and
        // only the visible ones are collected.
        if (counter && counter->ActiveInHierarchy()) {
            shown.push_back(counter->GetComponent<UIResValue>()->ItemId);
        }
    }
    // The bar may show other currencies as well. What matters is that the one spent by the
    // level-up is among them.
    EXPECT_THAT(shown, testing::Contains(row->LevelUpCostId));
}

TEST_F(UIBossDollInfoPanelTest, TheChainMarksThePassiveRaisedNextAndLeadsFromEachButTheLastToTheNext) {
    constexpr int64_t FULL = 11;
    constexpr int64_t RAISED_NEXT = 12;
    constexpr int64_t LAST = 13;
    user.Items().SetItem(Heart(), 1);
    view->DollViewBossDollSlotList.front()->OnAcquireBtnClick();
    ReachLevel(GameVariables::BossDollPassiveOpenLevel);
    UserBossDollData& doll = user.Records().bossDollMap.At(DOLL);
    // The first passive is at its highest level and the second at 1, so the second is the one to
    // raise next, while the last has not been started.
    doll.PassiveLevelMap.Set(FULL,
                             TableManager::BossDollPassiveInfoTable().TryGetValue(FULL)->MaxPassiveLevel);
    doll.PassiveLevelMap.Set(RAISED_NEXT, 1);
    Ref<UIBossDollInfoPanel> panel = PushPanel<UIBossDollInfoPanel>();
    panel->SetUI(DOLL);
    panel->OnTabBtnClick(static_cast<int>(UIBossDollInfoPanel::TabType::PASSIVE));
    Step();

    struct Row {
        bool marked;
        bool arrow;
    };
    std::map<int64_t, Row> rows;
    for (const UIBossDollInfoPanelPassiveSlot* slot :
         Node::FindComponents<UIBossDollInfoPanelPassiveSlot>()) {
        const Node& node = slot->GetNode();
        const std::string name = node.FindDescendant("NameText")->GetComponent<Text>()->PlainText();
        for (const int64_t id : {FULL, RAISED_NEXT, LAST}) {
            const BossDollPassiveInfoData& row = *TableManager::BossDollPassiveInfoTable().TryGetValue(id);
            // The slot's text can have other words ahead of the passive's name, so only its end is
            // compared.
            if (name.ends_with(Localization::Dev(row.Name))) {
                // ActiveSelf reads the node's own switch, so the answer does not depend on whether
                // a parent is hidden.
                rows[id] = {node.FindDescendant("FxObj")->ActiveSelf(),
                            node.FindDescendant("ArrowText")->ActiveSelf()};
            }
        }
    }
    // Every one of the three must have been found before the marks are read. Asking the map for a
    // missing id would add a row with both flags false, and the checks that expect false would
    // then pass on nothing.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[FULL].marked);
    EXPECT_TRUE(rows[RAISED_NEXT].marked);
    EXPECT_FALSE(rows[LAST].marked);
    EXPECT_TRUE(rows[FULL].arrow);
    EXPECT_TRUE(rows[RAISED_NEXT].arrow);
    EXPECT_FALSE(rows[LAST].arrow) << "the last passive leads nowhere";
}

TEST_F(UIBossDollInfoPanelTest, ARerollLoopThatACoveringWindowStoppedLeavesThePanelFree) {
    const Ref<UIBossDollInfoPanel> panel = OpenAbilityPage();
    // With the automatic mode on, a tap on the reroll button starts the loop, and the target that
    // no roll meets keeps it going until the other window covers the panel.
    TapAutoResetMode();
    Tap("ResetAbilityBtn");
    ASSERT_TRUE(panel->IsAutoResetting(false));

    // Pushing another panel covers this one and popping it uncovers it again. The loop must have
    // ended by then and must not start afresh.
    PushPanel<UIFoodInfoPanel>();
    Step();
    UIPanelStackManager::Instance().PopPanel();
    Step();
    EXPECT_FALSE(panel->IsAutoResetting(false));
    EXPECT_EQ(WordsOf("ResetAbilityBtn"), Localization::Dev(REROLL_LABEL_TEXT));
    // The back key has to close the panel now, which shows that the stopped loop no longer holds
    // it open.
    PressBack();
    EXPECT_FALSE(panel->GetNode().ActiveInHierarchy());
}

/// How many flashes stand on the ability rows, and how many of them are lit.
struct Flashes {
    size_t lit = 0;
    size_t kept = 0;
};

// Inactive flashes are counted too, so effects that have gone out but are still attached to a row
// are found. That is what tells a reused effect from one added with every roll.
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
    // With no entries at all, the comparisons below would hold without a single flash.
    ASSERT_GT(entries, 0U);

    constexpr int REROLLS = 3;
    // If each reroll added its own flash to every row, four rows would carry twelve after three
    // rounds. The last check allows at most one a row.
    for (int i = 0; i < REROLLS; ++i) {
        Tap("ResetAbilityBtn");
        EXPECT_EQ(FlashesOnAbilityRows().lit, entries);
        // Two seconds outlast the flash, so every row must be dark again before the next roll.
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
    // Presses and lets go at the same point with the given time between. The centre is worked out
    // on each call, so the press lands where the button is at that moment.
    const auto hold = [&](double seconds) {
        const Vector2 centre = RectTransform::Of(Shown("ResetAbilityBtn")).WorldRect().Center();
        Input::InjectTouch({.phase = TouchPhase::Began, .position = centre});
        StepSeconds(seconds);
        Input::InjectTouch({.phase = TouchPhase::Ended, .position = centre});
        Step();
    };
    hold(1);
    // The balance began at ABILITY_STONES, so the difference is what all the rolls cost together.
    const Decimal spent =
        ABILITY_STONES - user.Items().GetItemCount(GameVariables::ResetBossDollAbilityCostId);
    EXPECT_GE(spent, price * 3) << "a held button rolls more than once";
    // Whole rolls leave no remainder: at a price of 10, a spend of 40 is four rolls, while 45
    // would mean that one was charged wrongly.
    EXPECT_EQ(spent % price, 0) << "every roll is paid at the price shown";

    TapAutoResetMode();
    // The same one second press now starts the loop. It is still running after the release, and
    // the single tap below is what ends it.
    hold(1);
    EXPECT_TRUE(panel->IsAutoResetting(false));
    Tap("ResetAbilityBtn");
    EXPECT_FALSE(panel->IsAutoResetting(false));
}

// The wished stats button always opens its picker, so without wishes it looks at rest rather than refused.
TEST_F(UIBossDollInfoPanelTest, TheWishedStatsButtonLooksPressableAndLightsWithAWish) {
    const Ref<UIBossDollInfoPanel> panel = OpenAbilityPage();
    const auto spriteOf = [](std::string_view button) {
        return Ref(Shown(button).GetComponent<Image>())->GetSprite().Name();
    };
    // The reroll button's off sprite serves as the look of a refused button.
    const std::string refusedLook = Ref(Shown("ResetAbilityBtn").GetComponent<UIButton>())->TabOffSpriteName;
    // OpenAbilityPage has saved one wish, so this is the lit look.
    const std::string wished = spriteOf("OptionBtn");

    // An empty list takes the wish away. The panel is given its doll and tab again so that the
    // button is drawn anew, and it must then look neither refused nor lit.
    CommonGame::SaveAbilityOptionDataList(GameVariables::BossDollAbilityOptionKey, {});
    panel->SetUI(DOLL);
    panel->OnTabBtnClick(static_cast<int>(UIBossDollInfoPanel::TabType::ABILITY_1));
    Step();
    EXPECT_NE(spriteOf("OptionBtn"), refusedLook);
    EXPECT_NE(spriteOf("OptionBtn"), wished);
}

TEST_F(UIBossDollInfoPanelTest, AnAbilityEntryShowsItsLockOnlyWhileItIsLocked) {
    Node* shown = Show("<UIBossDollInfoPanelAbilitySlot/>");
    auto& slot = *shown->GetComponent<UIBossDollInfoPanelAbilitySlot>();
    // Relies on the search passing over inactive nodes, so a hidden lock is not found and counts
    // as not shown.
    const auto isShown = [&](std::string_view name) {
        return std::ranges::any_of(shown->GetComponentsInChildren<RectTransform>(),
                                   [&](const RectTransform* rect) { return rect->GetNode().Name() == name; });
    };
    UserAbilityStatInfo entry{.StatId = TableManager::AbilityStatInfoTable().begin()->first};
    // The slot is handed a pointer to the entry, so the change of IsLock below reaches it through
    // UpdateLockIcon without a second SetUI. The entry therefore has to stay alive as long as the
    // slot uses it.
    slot.SetUI(&entry, {});
    EXPECT_FALSE(isShown("StatLockImage"));
    EXPECT_FALSE(isShown("StatLockFrame"));

    entry.IsLock = true;
    slot.UpdateLockIcon();
    EXPECT_TRUE(isShown("StatLockImage"));
    EXPECT_TRUE(isShown("StatLockFrame"));
}

TEST_F(UIBossDollInfoPanelTest, TheOpenPanelShowsWhatAFreshOpeningWouldAfterAnyChange) {
    user.Items().SetItem(Heart(), 1);
    ASSERT_TRUE(user.BossDolls().AddBossDoll(DOLL));
    // Makes an opener for one tab. The tab is captured by value because the returned function is
    // called after this one has ended.
    const auto open = [](UIBossDollInfoPanel::TabType tab) {
        return [tab]() -> UIManagedPanel& {
            const Ref<UIBossDollInfoPanel> panel = PushPanel<UIBossDollInfoPanel>();
            panel->SetUI(DOLL);
            panel->OnTabBtnClick(static_cast<int>(tab));
            return *panel;
        };
    };
    struct Case {
        const char* what;
        std::function<UIManagedPanel&()> open;
        std::function<void()> change;
    };
    // Each case changes the balance that its tab spends, hearts for the levels and stones for the
    // abilities, while the panel is already open.
    const Case cases[] = {
        {"the levels, as hearts drop", open(UIBossDollInfoPanel::TabType::INFO),
         [&] { user.Items().SetItem(Heart(), 1'000); }},
        {"the abilities, as their stones drop", open(UIBossDollInfoPanel::TabType::ABILITY_1),
         [&] { user.Items().SetItem(GameVariables::ResetBossDollAbilityCostId, ABILITY_STONES); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectFollowsTheState(c.open, c.change);
    }
}

}  // namespace
}  // namespace ember

/*
 * Plays the character view as a player does: spending stat points, buying upgrades with meat,
 * resetting either for blue gems, and keeping presets of spread points. The fixture fills small
 * tables of its own, so prices and highest levels are easy to follow; tests that need more replace
 * rows or load the shipped tables. Actions go through the view's slots or through taps, and
 * results are read from the user's rules, the notices and the visible nodes. When a test changes
 * the state behind the view, a step or a click on a tab has to come before the view is read again.
 */
#include "engine/platform/VirtualDevice.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/StatPresetRules.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/character/UICharacterView.h"
#include "screens/character/UICharacterViewStatSlot.h"
#include "screens/character/UICharacterViewStatUpgradeSlot.h"
#include "screens/character/UIResetStatConfirmPopup.h"
#include "screens/common_popups/UICommonInputPopup.h"
#include "screens/notices/IconNotice.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/StatTexts.h"
#include "tests/support/ButtonLooks.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIStateFollower.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int64_t MEAT = GameVariables::StatUpgradeCostId;
constexpr int64_t BLUE_GEM = GameVariables::BlueGemItemId;

class UICharacterViewTest : public UITest {
protected:
    UICharacterViewTest() {
        // The client tables are left out, and the rows the view needs are put in below. They must
        // be there before the view is built and shown.
        UseShippedTables(user, {.clientTables = false});
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = MEAT, .ResName = "gallery_gem", .Type = ItemType::COST},
                 {.Id = BLUE_GEM, .ResName = "gallery_gem", .Type = ItemType::COST}});
        // The two highest levels differ on purpose: 300 leaves room for batches, while 2 is
        // reached with a single request.
        PutRows(TableManager::StatUpgradeInfoTable(), {{.Id = 1,
                                                        .StatType = StatType::ATK_SPEED,
                                                        .ResName = "gallery_gem",
                                                        .Value = 0.5,
                                                        .MaxLevel = 300},
                                                       {.Id = 3,
                                                        .StatType = StatType::ADD_MAX_POWER,
                                                        .ResName = "gallery_gem",
                                                        .Value = 8,
                                                        .MaxLevel = 2}});
        view = Ref(Show("<UICharacterView/>")->GetComponent<UICharacterView>());
        view->Show();
    }

    int Points(StatType type) const { return user.Character().GetUserStat(type); }
    Decimal Held(int64_t itemId) const { return user.Items().GetItemCount(itemId); }

    // The last notice in the scene, as plain text. Tests compare it with an empty string to say
    // that no notice came up.
    static std::string LastNotice() {
        std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
        return notices.empty() ? ""
                               : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
    }

    // A short blue gem balance asks to go to the time deals; the player says no.
    void DeclineTheStore() {
        const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(question);
        // The tap is limited to the question's own node, so a button of the same name elsewhere is
        // not hit.
        Tap("second", &question->GetNode());
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UICharacterView> view;
};

TEST_F(UICharacterViewTest, TheStatListHasTheFourAttributesInOrder) {
    // The size is asserted first, so the loop below cannot read past the end of the list.
    ASSERT_EQ(view->CharacterStatSlotList.size(), 4);
    const StatType expected[] = {StatType::ADD_STR, StatType::ADD_DEX, StatType::ADD_AGI, StatType::ADD_LUK};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(view->CharacterStatSlotList[i]->CurStatType(), expected[i]);
    }
}

TEST_F(UICharacterViewTest, AContentOpenedWhileInViewLosesItsPadlockAtTheNextRedraw) {
    constexpr int64_t DARK_POWER_STAGE = 10030010;
    // Replaces the fixture's small tables, because the stage that opens a content comes from the
    // shipped ones.
    LoadShippedTables();
    const auto padlocked = [] {
        return Shown("darkPowerBtn").FindDescendant("darkPowerLock")->ActiveInHierarchy();
    };
    ASSERT_TRUE(padlocked());

    // The fight goes on below the view and reaches the stage that opens the dark powers.
    user.Stages().SetPrevAdventureStageId(DARK_POWER_STAGE);
    // Confirms that the rules count the content as open, so a padlock still showing afterwards
    // would be the view's doing. The click on the tab is the redraw that takes it away.
    ASSERT_TRUE(user.Contents().CheckContentsActivate(ContentsLockType::DARK_POEWR_PANEL, false));
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::UPGRADE));
    EXPECT_FALSE(padlocked());
}

TEST_F(UICharacterViewTest, PointsAreSpentOnlyWhenEnoughAreFree) {
    const int free = user.Character().GetRemainStatPoint();
    // The next steps need between 1 and 9 free points: one point can then be spent while ten
    // cannot.
    ASSERT_GT(free, 0);
    ASSERT_LT(free, 10);
    UICharacterViewStatSlot& strength = *view->CharacterStatSlotMap.At(StatType::ADD_STR);

    // A request for more than is free is refused as a whole. None of the points that are there get
    // spent.
    strength.OnLevelBtnClick(10);
    EXPECT_EQ(Points(StatType::ADD_STR), 0);
    EXPECT_EQ(LastNotice(), "Not enough stat points.");

    strength.OnLevelBtnClick(1);
    EXPECT_EQ(Points(StatType::ADD_STR), 1);

    // Takes whatever is left. With 5 points free at the start, 1 is already spent, so this adds 4
    // and the attribute stands at 5.
    strength.OnLevelBtnClick(UICharacterViewStatSlot::SPEND_ALL_COUNT);
    EXPECT_EQ(Points(StatType::ADD_STR), free);
    EXPECT_EQ(user.Character().GetRemainStatPoint(), 0);

    // With nothing left, spending all again must change nothing.
    strength.OnLevelBtnClick(UICharacterViewStatSlot::SPEND_ALL_COUNT);
    EXPECT_EQ(Points(StatType::ADD_STR), free);
}

TEST_F(UICharacterViewTest, AnUpgradeBatchKeepsWhatWasBoughtBeforeTheMeatRanOut) {
    // Levels 0, 1 and 2 cost 5 each, so 17 pieces buy three.
    user.Items().SetItem(MEAT, 17);
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::UPGRADE));
    // Ten levels are asked for. After three, 17 - 15 = 2 pieces remain, too few for the next, and
    // the levels already bought are kept.
    view->CharacterUpgradeSlotMap.At(StatUpgradeType::ATK_SPEED)->LevelUpValue(10);

    EXPECT_EQ(user.StatUpgrades().GetStatUpgradeLevel(StatUpgradeType::ATK_SPEED), 3);
    EXPECT_EQ(Held(MEAT), 2);
}

// The fight behind the view drops the meat that an upgrade lacked: its buttons look as opened afresh.
TEST_F(UICharacterViewTest, TheUpgradeButtonsFollowTheMeatThatTheFightDrops) {
    // The first level costs 5.
    user.Items().SetItem(MEAT, 4);
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::UPGRADE));
    const Node& slot = view->CharacterUpgradeSlotMap.At(StatUpgradeType::ATK_SPEED)->GetNode();
    // The button is looked up at each call, so the second reading sees it as redrawn after the
    // step.
    const auto looksOn = [&] { return LooksOn(*Shown("UpgradeBtn", &slot).GetComponent<UIButton>()); };
    ASSERT_FALSE(looksOn());

    // One more piece reaches the price. The view is not told directly; it has to notice during the
    // step.
    user.Items().SetItem(MEAT, 5);
    Step();
    EXPECT_TRUE(looksOn());
}

TEST_F(UICharacterViewTest, AnUpgradeAtItsHighestLevelMovesToTheEnd) {
    user.Items().SetItem(MEAT, 100);
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::UPGRADE));
    ASSERT_EQ(view->CharacterUpgradeSlotList.front()->CurType(), StatUpgradeType::ATK_SPEED);

    UICharacterViewStatUpgradeSlot& slot = *view->CharacterUpgradeSlotMap.At(StatUpgradeType::MAX_POWER);
    // Five levels are asked for, but the table ends at 2. Only those two are paid for, 10 pieces
    // of the 100.
    slot.LevelUpValue(5);
    EXPECT_EQ(user.StatUpgrades().GetStatUpgradeLevel(StatUpgradeType::MAX_POWER), 2);
    EXPECT_EQ(Held(MEAT), 90);
    EXPECT_TRUE(IsTextShown(CommonUI::GetStatTitleText(StatType::ADD_MAX_POWER) + " upgraded by 2 levels!"));
    // Stopping at the top partway through a batch is a success, so no refusal appears beside the
    // message about the levels gained.
    EXPECT_EQ(LastNotice(), "");
    EXPECT_EQ(view->CharacterUpgradeSlotList.back()->CurType(), StatUpgradeType::MAX_POWER);

    // Now no level can be gained at all, and only then is the highest level given as the reason.
    slot.LevelUpValue(5);
    EXPECT_EQ(LastNotice(), "This upgrade is at its highest level.");
}

TEST_F(UICharacterViewTest, TheNoticeOfAnUpgradeThatReachesItsTopShowsItsOwnIcon) {
    // The rows get different icons, so a notice that took the wrong one can be told apart. A
    // highest level of 1 brings the first upgrade to its top with one purchase.
    PutRows(TableManager::StatUpgradeInfoTable(), {{.Id = 1,
                                                    .StatType = StatType::ATK_SPEED,
                                                    .ResName = "ui_icon_misc_stat_atkspeed",
                                                    .Value = 0.5,
                                                    .MaxLevel = 1},
                                                   {.Id = 3,
                                                    .StatType = StatType::ADD_MAX_POWER,
                                                    .ResName = "ui_icon_misc_stat_6",
                                                    .Value = 8,
                                                    .MaxLevel = 20000}});
    user.Items().SetItem(MEAT, 100);
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::UPGRADE));
    // This holds the row by its place in the list and not by its upgrade, so its type can change
    // under the test.
    Ref<UICharacterViewStatUpgradeSlot> first = view->CharacterUpgradeSlotList.front();
    ASSERT_EQ(first->CurType(), StatUpgradeType::ATK_SPEED);

    // At its top the upgrade moves to the end, and the row it leaves shows the next one.
    first->LevelUpValue(1);
    // The row already stands for the next upgrade, so a notice reading its icon from the row at
    // this point would show the wrong one.
    ASSERT_EQ(first->CurType(), StatUpgradeType::MAX_POWER);
    const std::vector<UINoticeStatUpgrade*> notices = Node::FindComponents<UINoticeStatUpgrade>();
    ASSERT_EQ(notices.size(), 1);
    const Node* icon = notices.front()->GetNode().FindDescendant("IconImage");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetComponent<Image>()->GetSprite().Name(), "ui_icon_misc_stat_atkspeed");
}

TEST_F(UICharacterViewTest, NothingIsSpentWhileTheViewIsLockedForWantOfANetwork) {
    user.Items().SetItem(MEAT, 100);
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::UPGRADE));
    // The network goes away only after the view is open and the meat is there, so neither a
    // missing price nor a closed tab explains why nothing is bought.
    Device::Install<VirtualDevice>().isNetworkReachable = false;

    view->CharacterUpgradeSlotMap.At(StatUpgradeType::ATK_SPEED)->LevelUpValue(1);
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::INFO));
    // The fixture's user has free points, so this spending too is stopped by the lock alone.
    view->CharacterStatSlotMap.At(StatType::ADD_STR)->OnLevelBtnClick(1);

    EXPECT_EQ(user.StatUpgrades().GetStatUpgradeLevel(StatUpgradeType::ATK_SPEED), 0);
    EXPECT_EQ(Held(MEAT), 100);
    EXPECT_EQ(Points(StatType::ADD_STR), 0);
}

TEST_F(UICharacterViewTest, AnUpgradesTotalNowAndNextIsGrouped) {
    // Half a level: 3,560 at level 7,120.
    user.Records().userStatInfo.StatUpgradeMap.Set(static_cast<int>(StatUpgradeType::ATK_SPEED), 7120);
    // The fixture's highest level of 300 lies below 7,120, so the row is replaced by one that
    // leaves room for a next level.
    PutRows(TableManager::StatUpgradeInfoTable(), {{.Id = 1,
                                                    .StatType = StatType::ATK_SPEED,
                                                    .ResName = "gallery_gem",
                                                    .Value = 0.5,
                                                    .MaxLevel = 10000}});
    user.StatUpgrades().UpdateStatUpgradeTotalStat();
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::UPGRADE));
    UICharacterViewStatUpgradeSlot& slot = *view->CharacterUpgradeSlotMap.At(StatUpgradeType::ATK_SPEED);
    // 7,120 × 0.5 = 3,560 now, and 7,121 × 0.5 = 3,560.5 at the next level. The half appears only
    // where there is one.
    EXPECT_EQ(WordsOf("StatText", &slot.GetNode()), "3,560 → 3,560.5");
}

TEST_F(UICharacterViewTest, ABatchSaysHowManyLevelsRoseAndTheShortfallOnlyWhenNoneCould) {
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::UPGRADE));
    UICharacterViewStatUpgradeSlot& slot = *view->CharacterUpgradeSlotMap.At(StatUpgradeType::ATK_SPEED);

    const std::string speed = CommonUI::GetStatTitleText(StatType::ATK_SPEED);
    // Levels 0 to 4 cost 5 each.
    user.Items().SetItem(MEAT, 17);
    // Three levels are bought and 2 pieces stay. As something was gained, the message counts the
    // levels and the shortfall goes unmentioned.
    slot.LevelUpValue(10);
    EXPECT_TRUE(IsTextShown(speed + " upgraded by 3 levels!"));
    EXPECT_FALSE(IsTextShown(speed + " upgraded!"));
    EXPECT_EQ(LastNotice(), "");

    // Sets the count to 5 instead of adding to the 2 left over, so exactly one level can be bought
    // and the wording without a number is used.
    user.Items().SetItem(MEAT, 5);
    slot.LevelUpValue(10);
    EXPECT_TRUE(IsTextShown(speed + " upgraded!"));
    EXPECT_EQ(LastNotice(), "");

    // The meat is used up, so this batch gains nothing. Only now does a notice give the reason,
    // and the level stays at 3 + 1 = 4.
    slot.LevelUpValue(10);
    EXPECT_EQ(user.StatUpgrades().GetStatUpgradeLevel(StatUpgradeType::ATK_SPEED), 4);
    EXPECT_NE(LastNotice(), "");

    // With meat to spare a batch buys what it names, and no more.
    user.Items().SetItem(MEAT, 1000);
    slot.LevelUpValue(10);
    // Four levels from before and ten from this batch make 14, although the meat left would pay
    // for more.
    EXPECT_EQ(user.StatUpgrades().GetStatUpgradeLevel(StatUpgradeType::ATK_SPEED), 14);
    EXPECT_TRUE(IsTextShown(speed + " upgraded by 10 levels!"));
}

TEST_F(UICharacterViewTest, TheUpgradeResetAsksForBlueGemsAndRefusesWithoutThem) {
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::UPGRADE));
    // At level 0 the reset is refused before any price is asked, so no cost popup may be open.
    Tap("resetBtn");
    EXPECT_EQ(LastNotice(), "There is nothing to reset.");
    EXPECT_FALSE(UIConfirmPopupManager::GetNowCostConfirmPopup());

    // The purchase uses all 5 pieces, so the 5 held at the end can only be the refund.
    user.Items().SetItem(MEAT, 5);
    view->CharacterUpgradeSlotMap.At(StatUpgradeType::ATK_SPEED)->LevelUpValue(1);
    Tap("resetBtn");
    ASSERT_TRUE(UIConfirmPopupManager::GetNowCostConfirmPopup());
    // No blue gems are held: the level must survive the attempt, and the player is asked about the
    // store instead.
    Tap("buy");
    EXPECT_EQ(user.StatUpgrades().GetStatUpgradeLevel(StatUpgradeType::ATK_SPEED), 1);
    DeclineTheStore();

    // Exactly the price of this reset, so a paid one leaves 0 gems.
    user.Items().SetItem(BLUE_GEM, 2);
    Tap("resetBtn");
    Tap("buy");
    EXPECT_EQ(user.StatUpgrades().GetStatUpgradeLevel(StatUpgradeType::ATK_SPEED), 0);
    EXPECT_EQ(Held(BLUE_GEM), 0);
    EXPECT_EQ(Held(MEAT), 5);
}

TEST_F(UICharacterViewTest, TheStatResetFreesThePointsAndClosesItself) {
    view->CharacterStatSlotMap.At(StatType::ADD_DEX)
        ->OnLevelBtnClick(UICharacterViewStatSlot::SPEND_ALL_COUNT);
    // The names differ only in their first letter: resetBtn is on the view and opens the popup,
    // ResetBtn is inside the popup and starts the reset.
    Tap("resetBtn");
    Ref<UIResetStatConfirmPopup> popup = UIManagedPanel::Get<UIResetStatConfirmPopup>();
    // Without presets there are two rows: the one for using no preset and the one for adding a
    // preset.
    ASSERT_EQ(popup->Rows().size(), 2);

    Tap("ResetBtn");
    Tap("buy");
    EXPECT_GT(Points(StatType::ADD_DEX), 0);
    // A reset that could not be paid leaves the popup open, so the player can try again from it.
    EXPECT_TRUE(popup->GetNode().ActiveInHierarchy());
    DeclineTheStore();

    user.Items().SetItem(BLUE_GEM, 100);
    // Read before the reset, so that the comparison uses the price that was really asked.
    const Decimal cost = user.Character().GetResetStatCost();
    Tap("ResetBtn");
    Tap("buy");
    EXPECT_EQ(Points(StatType::ADD_DEX), 0);
    EXPECT_EQ(Held(BLUE_GEM), 100 - cost);
    EXPECT_FALSE(popup->GetNode().ActiveInHierarchy());

    Tap("resetBtn");
    // The points are free already, so a second reset would spread them no differently and is
    // refused without asking for gems.
    Tap("ResetBtn");
    EXPECT_EQ(LastNotice(), "Your points are spread like that already.");
}

TEST_F(UICharacterViewTest, APresetNeedsAFreeNameAndAFreePlace) {
    Tap("resetBtn");
    Ref<UIResetStatConfirmPopup> popup = UIManagedPanel::Get<UIResetStatConfirmPopup>();
    // Finds the row for adding by its visible text and climbs to the slot that owns it, since its
    // position moves down with every preset saved.
    const auto tapTheAddRow = [&] {
        Ref(Shown("AddPresetText").GetComponentInParent<UIResetStatConfirmPopupSlot>())->OnSlotClick();
        Step();
    };
    // Goes the player's whole way: open the naming popup, type, confirm. The refusals checked
    // below therefore come from the popups and not from the rules alone.
    const auto nameAPreset = [&](const std::string& name) {
        tapTheAddRow();
        Ref(Shown("UserInputField").GetComponent<TextInput>())->SetText(name);
        Tap("ConfirmBtn");
    };

    nameAPreset("one");
    // The same name a second time is refused, so the list still holds one preset.
    nameAPreset("one");
    EXPECT_EQ(LastNotice(), "A preset of that name exists already.");
    EXPECT_EQ(user.StatPresets().GetStatPresetDataList().size(), 1U);

    // The rows without a preset have names of their own, longer than a typed name can be.
    nameAPreset(UIResetStatConfirmPopup::FIRST_ROW_NAME);
    EXPECT_EQ(user.StatPresets().GetStatPresetDataList().size(), 2U);
    EXPECT_NE(user.StatPresets().GetStatPresetDataList().back().N, UIResetStatConfirmPopup::FIRST_ROW_NAME);

    // Two presets exist by now, and these three bring the list to its limit of five.
    for (const char* name : {"two", "three", "four"}) {
        nameAPreset(name);
    }
    EXPECT_EQ(user.StatPresets().GetStatPresetDataList().size(),
              StatPresetRules::GetMaxStatPresetDataCount());
    // Five presets and the two rows without one make seven. The row for adding stays visible at
    // the limit, and tapping it explains the refusal.
    EXPECT_EQ(popup->Rows().size(), StatPresetRules::GetMaxStatPresetDataCount() + 2);
    tapTheAddRow();
    EXPECT_EQ(LastNotice(), "You can keep at most five presets.");
}

// A name from a save may be longer than the naming popup takes: it is cut to stay inside its row.
TEST_F(UICharacterViewTest, ALongPresetNameFromASaveStaysInsideItsRow) {
    // Added through the rules, which skips the naming popup and its limit. Forty wide letters are
    // a hard case for the width of the row.
    user.StatPresets().AddStatPresetData(std::string(40, 'W'));
    Tap("resetBtn");
    Step();
    const Text& name = *Shown("PresetTitleText").GetComponent<Text>();
    EXPECT_FALSE(name.IsCutOff()) << name.PlainText();
}

TEST_F(UICharacterViewTest, RemovingAPresetLeavesTheMarkOnWhatWasChosen) {
    for (const char* name : {"one", "two", "three"}) {
        user.StatPresets().AddStatPresetData(name);
    }
    Tap("resetBtn");
    Ref<UIResetStatConfirmPopup> popup = UIManagedPanel::Get<UIResetStatConfirmPopup>();
    // Looks a row up by the preset it shows now. Rows are filled anew after a removal, so a slot
    // kept from earlier could stand for another preset.
    const auto rowOf = [&](const std::string& name) {
        for (UIResetStatConfirmPopupSlot* slot : Node::FindComponents<UIResetStatConfirmPopupSlot>()) {
            if (slot->GetNode().ActiveInHierarchy() && slot->Data.N == name) {
                return Ref(slot);
            }
        }
        // A missing row ends the test with its name, instead of handing back an empty reference to
        // be called.
        throw std::runtime_error("no row " + name);
    };
    // Gathers every marked row, so a second mark or a lost one fails the comparison as well as a
    // misplaced one.
    const auto marked = [&] {
        std::vector<std::string> names;
        for (UIResetStatConfirmPopupSlot* slot : Node::FindComponents<UIResetStatConfirmPopupSlot>()) {
            if (slot->GetNode().ActiveInHierarchy() &&
                slot->GetNode().FindDescendant("SelectObj")->ActiveInHierarchy()) {
                names.push_back(slot->Data.N);
            }
        }
        return names;
    };
    // Removing asks first. The question's first button agrees, and the step lets the rows be
    // redrawn before anything is read.
    const auto remove = [&](const std::string& name) {
        rowOf(name)->OnRemoveBtnClick();
        const Ref<UIConfirmPopup> question = UIConfirmPopupManager::GetNowConfirmPopup();
        ASSERT_TRUE(question);
        Tap("first", &question->GetNode());
        Step();
    };

    // A row above the chosen one goes: the mark stays on the chosen preset.
    rowOf("three")->OnSlotClick();
    Step();
    remove("one");
    EXPECT_EQ(marked(), std::vector<std::string>{"three"});
    EXPECT_EQ(popup->Rows().at(popup->SelectedIndex()).N, "three");

    // The chosen row goes: the mark falls back on the row without a preset, as a fresh popup has it.
    rowOf("two")->OnSlotClick();
    Step();
    remove("two");
    EXPECT_EQ(marked(), std::vector<std::string>{UIResetStatConfirmPopup::FIRST_ROW_NAME});
    // Index 0 is the row without a preset, so the mark and the selected index must agree here as
    // well.
    EXPECT_EQ(popup->SelectedIndex(), 0);
}

TEST_F(UICharacterViewTest, ThePresetRowsSayWhatEachStandsFor) {
    user.StatPresets().AddStatPresetData("one");
    Tap("resetBtn");
    std::vector<std::string> rows;
    for (UIResetStatConfirmPopupSlot* slot : Node::FindComponents<UIResetStatConfirmPopupSlot>()) {
        if (!slot->GetNode().ActiveInHierarchy()) {
            continue;
        }
        // Joins the names of the visible parts with spaces, so one string tells what a row shows.
        // A preset's row, for example, reads as its title and its remove button.
        std::string shown;
        for (const char* part : {"DontUsePresetText", "PresetTitleText", "RemoveBtn", "AddPresetText"}) {
            if (slot->GetNode().FindDescendant(part)->ActiveInHierarchy()) {
                shown += std::string(shown.empty() ? "" : " ") + part;
            }
        }
        rows.push_back(shown);
    }
    // Compares whole rows in order, so a part showing where it does not belong fails just as a
    // missing one does.
    EXPECT_EQ(rows,
              (std::vector<std::string>{"DontUsePresetText", "PresetTitleText RemoveBtn", "AddPresetText"}));
}

TEST_F(UICharacterViewTest, TheUpgradeTabEqualsItselfShownAfreshAfterADropASpendAndALevel) {
    // One piece short of a level's price of 5, so the first change crosses the line at which the
    // upgrade button looks different.
    user.Items().SetItem(MEAT, 4);
    // Opens the view on the upgrade tab. The comparison can thus show the same tab afresh and set
    // it against the one that followed the change.
    const auto show = [&]() -> UIStateFollower& {
        view->Show();
        view->OnTabBtnClick(static_cast<int>(CharacterTabType::UPGRADE));
        return *view;
    };
    const std::function<void()> changes[] = {
        [&] { user.Items().AddItemCount(MEAT, 1, LogSourceType::none); },
        [&] { user.Items().UseItem(MEAT, 1, LogSourceType::none); },
        [&] { user.Character().SetUserLevel(user.Character().GetUserLevel() + 1); },
    };
    for (const std::function<void()>& change : changes) {
        ExpectViewFollowsTheState(show, change);
    }
}

TEST_F(UICharacterViewTest, TheTabChosenOutlastsADrop) {
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::UPGRADE));
    // A drop makes the view redraw, which must not send the player back to the tab it opens with.
    user.Items().AddItemCount(MEAT, 1, LogSourceType::none);
    Step();
    EXPECT_EQ(view->CurTabType(), CharacterTabType::UPGRADE);
}

// The fight redraws the view after each kill: the promotions' list stays where the player scrolled it.
TEST_F(UICharacterViewTest, ThePromotionsListKeepsItsPlaceThroughADrop) {
    LoadShippedTables();
    // A promotion reached, which an opening of the tab scrolls to.
    user.Character().SetPromotionWithNo(3);
    view->OnTabBtnClick(static_cast<int>(CharacterTabType::PROMOTION));
    Step();
    ScrollView& list =
        Ref(Shown("PromotionSlotReuseScrollView").GetComponent<UIReuseScrollView>())->ScrollRect();
    // Stands for the player's own scrolling. It comes after the opening's scroll has settled, so
    // that it has the last word.
    list.SetVerticalNormalizedPosition(0);
    Step();
    const Vector2 place = list.ContentPosition();
    // The place has to differ from the origin, otherwise a redraw that threw the list back to its
    // start would go unnoticed.
    ASSERT_NE(place, Vector2::Zero());

    user.Items().AddItemCount(MEAT, 1, LogSourceType::none);
    Step();
    EXPECT_EQ(list.ContentPosition(), place);
    EXPECT_TRUE(list.GetNode().ActiveInHierarchy());
}

}  // namespace
}  // namespace ember

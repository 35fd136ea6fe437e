/*
 * Drives the skill tab, its cards and the skill info popup against a handful of skill rows, and
 * checks both what they draw and what they change in the user's records. Tests set up copies, gold
 * and levels first, then show a view or push a popup, and step a frame where the screen has to
 * catch up. Several change the state while the screen stays open and expect it to look as it would
 * when opened afresh. The rows of the fixture are shared by the tests, and a test that needs more
 * adds its own.
 */
#include <gmock/gmock.h>

#include <climits>
#include <utility>

#include "core/options/OptionManager.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/SkillRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/hud/MainEntries.h"
#include "screens/skills/UISkillInfoPopup.h"
#include "screens/skills/UISkillSlot.h"
#include "screens/skills/UISkillView.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tests/support/ButtonLooks.h"
#include "tests/support/Flashes.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/panels/UIStateFollower.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {
namespace {

constexpr int64_t SLASH = 8801;
constexpr int64_t CLEAVE = 8802;
constexpr int64_t RAGE = 8803;
constexpr int64_t PUNCH = 8804;
constexpr int64_t HEAL = 8805;
constexpr int64_t HEAL_EFFECT = 140;
constexpr TextId RESTORES_HEALTH_TEXT{1245140};
constexpr int64_t GOLD = GameVariables::GoldItemId;

class UISkillScreensTest : public UITest {
protected:
    UISkillScreensTest() {
        UseShippedTables(user, {.clientTables = false});
        // SLASH has the lower id but the higher grade, so sorting by grade cannot be mistaken for
        // sorting by id. PUNCH is a normal attack, there to show that it stays out of the attack
        // tab.
        PutRows(TableManager::SkillInfoTable(),
                {{.Id = SLASH, .Grade = 2, .SkillType = SkillType::ATTACK, .MaxLevel = 5},
                 {.Id = CLEAVE, .Grade = 1, .SkillType = SkillType::ATTACK, .MaxLevel = 5},
                 {.Id = RAGE, .Grade = 1, .SkillType = SkillType::BUFF, .MaxLevel = 5},
                 {.Id = PUNCH, .Grade = 1, .SkillType = SkillType::NORMAL_ATTACK, .MaxLevel = 5}});
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = GOLD, .ResName = "icon_gold", .Type = ItemType::COST}});
    }

    // Reads the order from the view's own sorted list, not from the cards, so it holds without a
    // step to lay them out.
    std::vector<int64_t> ShownIds(const UISkillView& view) const {
        std::vector<int64_t> ids;
        for (const SkillInfoData* row : view.sortedSkillInfoList) {
            ids.push_back(row->Id);
        }
        return ids;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UISkillScreensTest, TheTabListsOneFamilyByGrade) {
    auto& view = *Show("<UISkillView/>")->GetComponent<UISkillView>();
    view.Show();
    EXPECT_EQ(ShownIds(view), (std::vector<int64_t>{CLEAVE, SLASH}));
    EXPECT_EQ(WordsOf("SortBtn"), "Grade ▲");

    view.OnSortBtnClick();
    EXPECT_EQ(ShownIds(view), (std::vector<int64_t>{SLASH, CLEAVE}));
    // The fallback of 1 differs from the expected 0, so this passes only if the click really saved
    // the order.
    EXPECT_EQ(Preferences::GetInt("UISkillView_Save_Sort_Skill", 1), 0);
    EXPECT_EQ(WordsOf("SortBtn"), "Grade ▼");

    view.OnTabBtnClick(1);
    EXPECT_EQ(ShownIds(view), (std::vector<int64_t>{RAGE}));
}

// The tab's width holds six cards a line; they read left to right, and the seventh starts the next line.
TEST_F(UISkillScreensTest, TheCardsStandSixALineInTheirOrder) {
    constexpr int PER_LINE = 6;
    // Twelve rows beside the fixture's CLEAVE and SLASH give fourteen attack skills: two full
    // lines and a third that is only begun.
    for (int64_t id = 8900; id < 8900 + 2 * PER_LINE; ++id) {
        PutRows(TableManager::SkillInfoTable(),
                {{.Id = id, .Grade = 1, .SkillType = SkillType::ATTACK, .MaxLevel = 5}});
    }
    auto& view = *Show("<UISkillView/>")->GetComponent<UISkillView>();
    view.Show();
    Step();

    // Keyed by the card's index, so the checks do not depend on the order in which the nodes are
    // found.
    std::map<int, Vector2> at;  // Where each card stands, by the index of the skill that it shows.
    for (UISkillSlot* slot : Node::FindComponents<UISkillSlot>()) {
        const Rect rect = slot->GetNode().GetComponent<RectTransform>()->WorldRect();
        at[slot->Index()] = {rect.x, rect.y};
    }
    // Guards the lookups below, which would throw on a missing index, and makes sure that a third
    // line exists.
    ASSERT_GT(at.size(), static_cast<size_t>(2 * PER_LINE));
    EXPECT_LT(at.at(0).x, at.at(1).x);
    // World y grows upwards, so a lower line has the smaller y.
    EXPECT_GT(at.at(0).y, at.at(PER_LINE).y) << "the next line is below";
    for (const auto& [index, place] : at) {
        // Each card shares its x with the first line's card of its column and its y with the first
        // card of its own line: index 8 is compared with card 2 for x (8 % 6) and with card 6 for
        // y (8 - 2).
        EXPECT_FLOAT_EQ(place.x, at.at(index % PER_LINE).x) << index;
        EXPECT_FLOAT_EQ(place.y, at.at(index - index % PER_LINE).y) << index;
    }
}

TEST_F(UISkillScreensTest, AnUnownedSkillIsDrawnDarkWithoutALevel) {
    auto& slot = *Show("<UISkillSlot/>")->GetComponent<UISkillSlot>();
    // Drawn while the skill is not owned and at level 0, yet the gauge still asks for the copies
    // of level 1.
    slot.SetUI(SLASH, 0, 0, true, {}, 0);
    EXPECT_THROW(Shown("LevelText"), std::exception);
    EXPECT_EQ(WordsOf("GaugeText"), "0/" + std::to_string(SkillRules::GetSkillUpgradeCount(SLASH, 1)));

    user.Skills().AddSkill(SLASH);
    // Level 5 is the MaxLevel of SLASH, so the card reads MAX in place of a number; the 2 after it
    // becomes the star count.
    slot.SetUI(SLASH, 5, 2, true, {}, 0);
    EXPECT_EQ(WordsOf("LevelText"), "MAX ★2");
    slot.SetLevelDiffText(true, 3);
    EXPECT_EQ(WordsOf("LevelDiffText"), "▲3");
}

TEST_F(UISkillScreensTest, AHeapOfCopiesIsGrouped) {
    constexpr int HEAP = 1500;
    // Runs 1501 times on purpose: the first copy makes the skill owned, and the other 1500 are the
    // spares that the gauge counts.
    for (int copy = 0; copy <= HEAP; ++copy) {
        user.Skills().AddSkill(SLASH);
    }
    auto& slot = *Show("<UISkillSlot/>")->GetComponent<UISkillSlot>();
    slot.SetUI(SLASH, 1, 0, true, {}, 0);
    // Only the start is compared, since the figure after the slash comes from the upgrade rules.
    EXPECT_THAT(WordsOf("GaugeText"), testing::StartsWith("1,500/"));
}

TEST_F(UISkillScreensTest, LevellingUpIsRefusedWithoutCopiesAndPaidForWithThem) {
    user.Skills().AddSkill(SLASH);
    Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
    popup->SetUI(SLASH);
    Step();

    // Gold is plentiful here, so the missing copies are the only thing that can refuse the
    // upgrade. The unchanged balance below shows that a refusal costs nothing.
    user.Items().SetItem(GOLD, 1'000'000);
    Tap("UpgradeBtn");
    EXPECT_EQ(user.Skills().GetSkillLevel(SLASH), 1);
    EXPECT_EQ(user.Items().GetItemCount(GOLD), 1'000'000);

    // Both figures are read while the skill is still at level 1; after the upgrade the rules would
    // have to be asked about a different level.
    const int needed = SkillRules::GetSkillUpgradeCount(SLASH, 1);
    const Decimal cost = SkillRules::GetSkillUpgradeCost(SLASH, 1);
    for (int i = 0; i < needed; ++i) {
        user.Skills().AddSkill(SLASH);
    }
    Tap("UpgradeBtn");
    EXPECT_EQ(user.Skills().GetSkillLevel(SLASH), 2);
    EXPECT_EQ(user.Items().GetItemCount(GOLD), Decimal(1'000'000) - cost);
}

// The fight behind the tab and the popup drops the gold that was missing: the buttons that it pays for look
// as they do opened afresh.
TEST_F(UISkillScreensTest, TheUpgradeButtonsFollowTheGoldThatTheFightDrops) {
    user.Skills().AddSkill(SLASH);
    // The copy added above makes the skill owned, and these are the spares that the first upgrade
    // uses up.
    for (int i = 0; i < SkillRules::GetSkillUpgradeCount(SLASH, 1); ++i) {
        user.Skills().AddSkill(SLASH);
    }
    const Decimal cost = SkillRules::GetSkillUpgradeCost(SLASH, 1);
    // The copies are complete and the gold is one short, so gold alone keeps both buttons off.
    user.Items().SetItem(GOLD, cost - 1);
    Show("<UISkillView/>")->GetComponent<UISkillView>()->Show();
    Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
    popup->SetUI(SLASH);
    Step();
    // Looks the buttons up again at each call, so the same check serves before and after the drop:
    // first the tab's button for all skills, then the popup's for one.
    const auto looks = [] {
        return std::pair(LooksOn(*Shown("UpgradeAllBtn").GetComponent<UIButton>()),
                         LooksOn(*Shown("UpgradeBtn").GetComponent<UIButton>()));
    };
    // Without this the test could pass on buttons that looked on from the start.
    ASSERT_EQ(looks(), std::pair(false, false));

    // Nothing is reopened or refreshed by hand: one step has to be enough for both screens to
    // notice the gold.
    user.Items().SetItem(GOLD, cost);
    Step();
    EXPECT_EQ(looks(), std::pair(true, true));
}

// The skill tab's dot comes from the skill stones alone: their button shows where it leads.
TEST_F(UISkillScreensTest, TheSkillStonesButtonShowsTheDotThatLightsTheTab) {
    // The helper is given the way to show the view, so it can build the screen itself when it
    // needs it.
    ExpectDotFollowsItsRule(ReddotType::SKILL_STONE_BTN, "SkillStoneBtn",
                            [this] { Show("<UISkillView/>")->GetComponent<UISkillView>()->Show(); });
}

TEST_F(UISkillScreensTest, TheInfoShowsASavedLevelWithinTheSkillsLevels) {
    user.Skills().AddSkill(SLASH);
    Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
    // The saved level, and the one shown on the popup's card.
    const std::pair<int, const char*> cases[] = {{INT_MAX, "MAX"}, {6, "MAX"}, {-3, "Lv.1"}, {0, "Lv.1"}};
    for (const auto& [saved, shown] : cases) {
        // Written straight into the record, as a saved game would hold it, because levelling up
        // could not reach these values.
        user.Skills().GetSkillInfo(SLASH)->Level = saved;
        popup->SetUI(SLASH);
        Step();
        // The search goes through the card first, so a LevelText elsewhere in the popup cannot be
        // taken for it.
        const Node& level = *popup->GetNode().FindDescendant("SkillIcon")->FindDescendant("LevelText");
        EXPECT_TRUE(level.ActiveSelf()) << saved;
        EXPECT_THAT(level.GetComponent<Text>()->GetText(), testing::StartsWith(shown)) << saved;
    }
}

TEST_F(UISkillScreensTest, AnInstantBuffGroupsItsFigureAndShowsNoDuration) {
    // HEAL is added here and not in the fixture, where a second buff would change the lists that
    // expect RAGE alone.
    PutRows(
        TableManager::SkillInfoTable(),
        {{.Id = HEAL, .Grade = 1, .SkillType = SkillType::BUFF, .MaxLevel = 5, .EffectId1 = HEAL_EFFECT}});
    // The value of 3000 has four digits, so the description has to show the separator: 3,000.
    PutRows(TableManager::EffectInfoTable(), {{.Id = HEAL_EFFECT,
                                               .Desc = RESTORES_HEALTH_TEXT,
                                               .TriggerType = EffectTriggerType::INSTANT,
                                               .Value1 = 3000}});
    Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
    popup->SetUI(HEAL);
    Step();

    EXPECT_EQ(WordsOf("DescText", &popup->GetNode()), "Restores 3,000 health.");
    EXPECT_EQ(WordsOf("SubDescTitleText", &popup->GetNode()), "");
    EXPECT_EQ(WordsOf("SubDescValueText", &popup->GetNode()), "");
}

TEST_F(UISkillScreensTest, ALastingBuffShowsItsDuration) {
    // Works on a copy of RAGE's row and puts it back under the same id, so only the effect time
    // differs from the fixture's.
    SkillInfoData lasting = *TableManager::SkillInfoTable().GetValue(RAGE);
    lasting.EffectTime = 10;
    PutRows(TableManager::SkillInfoTable(), {lasting});
    Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
    popup->SetUI(RAGE);
    Step();

    EXPECT_EQ(WordsOf("SubDescTitleText", &popup->GetNode()), "Duration");
    EXPECT_EQ(WordsOf("SubDescValueText", &popup->GetNode()), "10");
}

TEST_F(UISkillScreensTest, TheArrowsStopAtTheEndsOfTheList) {
    auto& view = *Show("<UISkillView/>")->GetComponent<UISkillView>();
    view.Show();
    Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
    // The popup takes its neighbours from the list passed in. By grade that is CLEAVE, then SLASH,
    // so it opens on the first of two.
    popup->SetUI(CLEAVE, 0, view.sortedSkillInfoList);
    const auto look = [&](const char* arrow) {
        return popup->GetNode().FindDescendant(arrow)->GetComponent<Image>()->GetSprite().Name();
    };
    EXPECT_EQ(look("leftArrow"), "button_round_off") << "no skill before the first";
    EXPECT_EQ(look("rightArrow"), "button_round");
    // At the first skill a click to the left has to leave the popup where it is, not wrap round to
    // SLASH.
    popup->OnClickLeft(0);
    EXPECT_EQ(popup->SkillId, CLEAVE);
    popup->OnClickRight(0);
    EXPECT_EQ(popup->SkillId, SLASH);
    EXPECT_EQ(look("leftArrow"), "button_round");
    EXPECT_EQ(look("rightArrow"), "button_round_off") << "no skill after the last";
    popup->OnClickRight(1);
    EXPECT_EQ(popup->SkillId, SLASH);
}

/// The arousal flashes the step just reached for a moment, as the step stays uncovered.
TEST_F(UISkillScreensTest, TheFlashOfAnArousalPasses) {
    constexpr int64_t NOVA = 8806;
    PutRows(TableManager::SkillInfoTable(), {{.Id = NOVA,
                                              .Grade = 1,
                                              .SkillType = SkillType::ATTACK,
                                              .MaxLevel = 10,
                                              .MaxArousal = 1,
                                              .ArousalType1 = ArousalStatType::ADD_POWER}});
    // Emptied first, so the single row put in next is the only arousal step that the rules can
    // find.
    ReplaceRows(TableManager::SkillArousalStatInfoTable(), {});
    PutRows(TableManager::SkillArousalStatInfoTable(),
            {{.Id = 1, .ArousalEffectType = 2, .ArousalType = ArousalStatType::ADD_POWER, .Level = 1}});
    user.Skills().AddSkill(NOVA);
    // Sets exactly the level that the first arousal asks for, which leaves nothing but the tap to
    // be done.
    user.Skills().GetSkillInfo(NOVA)->Level = SkillArousalRules::GetUpgradeValueForArousal(1);
    PutRows(TableManager::ItemInfoTable(),
            {{.Id = GameVariables::SkillArousalCostId, .Type = ItemType::COST}});
    // The price is read at arousal 0, the step from which NOVA starts, and the user gets exactly
    // that much.
    user.Items().SetItem(GameVariables::SkillArousalCostId, SkillArousalRules::GetSkillArousalCost(NOVA, 0));
    Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
    popup->SetUI(NOVA);
    popup->OnTabBtnClick(static_cast<int>(UISkillInfoPopup::TabType::AROUSAL));
    Step();

    Tap("ArousalBtn");
    // Makes sure that the arousal went through; a refused tap would also leave no flash and blur
    // what failed.
    ASSERT_EQ(user.Skills().GetSkillInfo(NOVA)->Arousal, 1);
    EXPECT_EQ(ShownFlashes(popup->GetNode()), 1) << "the step reached flashes";
    // Three seconds are meant to outlast the flash, so whatever still shows afterwards has stayed
    // behind.
    StepSeconds(3);
    EXPECT_EQ(ShownFlashes(popup->GetNode()), 0) << "the popup looks as when it is opened afresh";
}

/// The skill bar stands over the skill tab; a level gained in the info that its slot opens shows on the tab.
TEST_F(UISkillScreensTest, TheTabShowsALevelGainedFromTheSkillBar) {
    auto& view = *Show("<UISkillView/>")->GetComponent<UISkillView>();
    view.Show();
    user.Skills().AddSkill(SLASH);
    for (int i = 0; i < SkillRules::GetSkillUpgradeCount(SLASH, 1); ++i) {
        user.Skills().AddSkill(SLASH);
    }
    user.Items().SetItem(GOLD, SkillRules::GetSkillUpgradeCost(SLASH, 1));
    // Brings the tab up to the copies and gold just given, so that it is drawn with an upgrade on
    // offer before the popup spends them.
    view.RefreshUI(false);
    Step();

    // Opens the info through the entry that the main screen uses, with no list of neighbours, and
    // not by pushing the popup directly.
    MainEntries::SkillInfoPopup()(SLASH, {});
    Step();
    Tap("UpgradeBtn");
    ASSERT_EQ(user.Skills().GetSkillLevel(SLASH), 2);
    // Closes the info, so the tap and the back press are all that happens before the tab is read;
    // the test never refreshes it again.
    PressBack();
    Step();

    // Only the cards below the view are searched, which keeps the slots of the bar and of other
    // panels out.
    const std::vector<UISkillSlot*> cards = view.GetNode().GetComponentsInChildren<UISkillSlot>();
    const auto card = std::ranges::find(cards, SLASH, &UISkillSlot::Id);
    // The iterator is dereferenced below, so a missing card has to end the test here.
    ASSERT_NE(card, cards.end());
    EXPECT_EQ(WordsOf("LevelText", &(*card)->GetNode()), "Lv.2");
    EXPECT_NO_THROW(Shown("EmptyUpgradeBtnObj", &view.GetNode())) << "nothing is left to level up";
}

TEST_F(UISkillScreensTest, TheOpenInfoFollowsACopyOfTheSkillThatComes) {
    user.Skills().AddSkill(SLASH);
    // The first function opens the popup and the second makes the change; the helper needs both to
    // compare the open popup with a fresh one. The spare copy leaves the level alone but moves the
    // copy count.
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            const Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
            popup->SetUI(SLASH);
            return *popup;
        },
        [&] { user.Skills().AddSkill(SLASH); });
}

TEST_F(UISkillScreensTest, AnAttackTellsItsRangeAndWhomItHits) {
    // The range, and the end of the description that it gives.
    const std::pair<int, const char*> cases[] = {{1, "Hits one foe for"}, {3, "Hits every foe in range for"}};
    for (const auto& [range, hits] : cases) {
        // The row is edited before the popup is set up, since the popup reads its texts from the
        // table. A range of 1 is the case with a single target; 3 stands for the wider ones.
        EditRow(TableManager::SkillInfoTable(), SLASH, [range](SkillInfoData& row) { row.Range = range; });
        Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
        popup->SetUI(SLASH);
        Step();
        EXPECT_EQ(WordsOf("SubDescTitleText", &popup->GetNode()), "Range") << range;
        EXPECT_EQ(WordsOf("SubDescValueText", &popup->GetNode()), std::to_string(range));
        EXPECT_THAT(WordsOf("DescText", &popup->GetNode()), testing::HasSubstr(hits));
        // Closes this case's popup, so the next one does not open on top of it.
        PressBack();
    }
}

TEST_F(UISkillScreensTest, AnUnownedSkillOffersToBeEquipped) {
    Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
    // No copy of SLASH has been added, so the user does not own it; the button still reads Equip.
    popup->SetUI(SLASH);
    Step();
    EXPECT_EQ(WordsOf("EquipBtn", &popup->GetNode()), "Equip");
}

TEST_F(UISkillScreensTest, TheAwakeningButtonAsksForTheLevelThatItNeeds) {
    // The fixture's SLASH has no arousal at all, so it gets one step here, with the matching row
    // in the stat table below.
    EditRow(TableManager::SkillInfoTable(), SLASH, [](SkillInfoData& row) {
        row.MaxArousal = 1;
        row.ArousalType1 = ArousalStatType::ADD_POWER;
    });
    ReplaceRows(TableManager::SkillArousalStatInfoTable(), {});
    PutRows(TableManager::SkillArousalStatInfoTable(),
            {{.Id = 1, .ArousalEffectType = 2, .ArousalType = ArousalStatType::ADD_POWER, .Level = 1}});
    user.Skills().AddSkill(SLASH);
    Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
    // The level held, and what the button then reads: the first awakening wants level 3.
    const std::pair<int, const char*> cases[] = {{2, "Lv.3"}, {3, "Awaken"}};
    for (const auto& [level, label] : cases) {
        user.Skills().GetSkillInfo(SLASH)->Level = level;
        popup->SetUI(SLASH);
        popup->OnTabBtnClick(static_cast<int>(UISkillInfoPopup::TabType::AROUSAL));
        Step();
        // Compares only as many characters as the label has: four for "Lv.3", six for "Awaken".
        // Whatever the button adds after it does not matter.
        EXPECT_EQ(WordsOf("ArousalBtn", &popup->GetNode()).substr(0, std::string_view(label).size()), label)
            << level;
        EXPECT_EQ(WordsOf("ArousalStatText", &popup->GetNode()), "Awakening 1");
    }
}

TEST_F(UISkillScreensTest, TheViewEqualsItselfShownAfreshAfterADropASpendAndACopy) {
    user.Skills().AddSkill(SLASH);
    for (int i = 0; i < SkillRules::GetSkillUpgradeCount(SLASH, 1); ++i) {
        user.Skills().AddSkill(SLASH);
    }
    const Decimal cost = SkillRules::GetSkillUpgradeCost(SLASH, 1);
    // One gold short of the upgrade, so the first change below reaches the price and the second,
    // which spends one, falls under it again.
    user.Items().SetItem(GOLD, cost - 1);
    Ref<UISkillView> view = Show("<UISkillView/>")->GetComponent<UISkillView>();
    // Picks the attack tab each time, so the kept view and the fresh one are compared on the same
    // tab.
    const auto show = [&]() -> UIStateFollower& {
        view->Show();
        view->OnTabBtnClick(static_cast<int>(UISkillView::TabType::ATTACK));
        return *view;
    };
    // The changes run in this order on the same user and build on each other: CLEAVE comes in as a
    // newly owned skill, while SLASH only gains one more spare copy.
    const std::function<void()> changes[] = {
        [&] { user.Items().AddItemCount(GOLD, 1, LogSourceType::none); },
        [&] { user.Items().UseItem(GOLD, 1, LogSourceType::none); },
        [&] { user.Skills().AddSkill(CLEAVE); },
        [&] { user.Skills().AddSkill(SLASH); },
    };
    for (const std::function<void()>& change : changes) {
        ExpectViewFollowsTheState(show, change);
    }
}

TEST_F(UISkillScreensTest, TheViewsTabOutlastsADrop) {
    Ref<UISkillView> view = Show("<UISkillView/>")->GetComponent<UISkillView>();
    view->Show();
    view->OnTabBtnClick(static_cast<int>(UISkillView::TabType::BUFF));
    user.Items().AddItemCount(GOLD, 1, LogSourceType::none);
    Step();
    // A redraw that went back to the attack tab would list CLEAVE and SLASH here instead.
    EXPECT_EQ(ShownIds(*view), std::vector<int64_t>{RAGE});
}

}  // namespace
}  // namespace ember

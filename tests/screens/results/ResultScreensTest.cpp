/*
 * Drives the popups that follow a battle, a bulk reward or a draw with simulated time, taps and
 * the back key, and checks what is then on screen. The base fixture swaps the theme and stage
 * tables for a few rows of its own and records the stage select events, so a retry or a return
 * home is judged by the stage it asks for. A derived fixture pushes a reward grid and fills it,
 * often several times over, because a popup is reused and must not carry anything from one fill
 * into the next. Many waits end between two ticks of a reveal or a countdown, so changing a delay
 * in a popup can break the counts expected here.
 */
#include "battle/GameManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/PowerUpGuides.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/results/UIGameResultPopup.h"
#include "screens/runes/UIRuneSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using enum ThemeContentsType;

constexpr int64_t FOREST = 1;
constexpr int64_t GOLD_VAULT = 5;
constexpr int64_t CASTLE = 3001;
constexpr int64_t GOLD = 100;
constexpr int64_t BLUE_GEM = 101;
constexpr int64_t DARK_STONE = 108;
// One tick is 100 nanoseconds, the unit in which a result takes its play time.
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
constexpr const char* GUIDES[] = {"guide1", "guide2", "guide3"};
constexpr double GUIDE_STEP = 0.2;
constexpr double AUTO_MOVE_SECONDS = UIGameResultPopup::AUTO_MOVE_SECONDS;

class ResultScreensTest : public UITest {
protected:
    // The shipped tables go in first and the two tables are emptied before the fixture's rows are
    // put in, so stage and theme lookups meet just these rows while items, runes and promotions
    // keep their shipped ones.
    ResultScreensTest() {
        UseShippedTables();
        ReplaceRows(TableManager::ThemeInfoTable(), {});
        PutRows(TableManager::ThemeInfoTable(), {{.Id = FOREST, .ThemeContentsType = ADVENTURE},
                                                 {.Id = GOLD_VAULT, .ThemeContentsType = GOLD_DUNGEON},
                                                 {.Id = CASTLE, .ThemeContentsType = SIEGE}});
        ReplaceRows(TableManager::StageInfoTable(), {});
        PutRows(TableManager::StageInfoTable(),
                {{.Id = 101, .ThemeId = FOREST, .StageNo = 1},
                 {.Id = 102, .ThemeId = FOREST, .StageNo = 2},
                 {.Id = 103, .ThemeId = FOREST, .StageNo = 3, .IsBossStage = true},
                 {.Id = 501, .ThemeId = GOLD_VAULT, .StageNo = 1},
                 {.Id = 30011, .ThemeId = CASTLE, .StageNo = 1},
                 {.Id = 30012, .ThemeId = CASTLE, .StageNo = 2},
                 {.Id = 30013, .ThemeId = CASTLE, .StageNo = 3}});
        user = Make<UserInfoManager>();
        // Events are kept in the order of arrival and the list is not cleared between results, so
        // a test with two retries finds the second one at index 1.
        UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, user.Get(),
                                 [this](const StageSelectEventData& data) { selected.push_back(data); });
    }

    UIGameResultPopup& ShowResult(int64_t stageId, bool isSuccess, std::map<int64_t, Decimal> gains = {},
                                  int64_t timeTick = 0) {
        Show(R"(<UIGameResultPopup name="result"/>)");
        // The first popup found is the one filled, so a later call in the same test can refill the
        // popup of an earlier call. The check that slots are reused relies on this.
        UIGameResultPopup& popup = *Node::FindComponents<UIGameResultPopup>().front();
        // The time and the gains stand in the opposite order to this helper's own parameters.
        popup.SetUI(stageId, isSuccess, timeTick, gains);
        return popup;
    }

    int ShownSlots(const UIGameResultPopup& popup) {
        int shown = 0;
        for (const UIItemSlot* slot : Node::FindComponents<UIItemSlot>()) {
            // A slot counts when it and all its parents are active and it lies under this popup.
            // The slots that a popup keeps hidden for reuse are therefore left out.
            shown += slot->GetNode().ActiveInHierarchy() && slot->GetNode().IsChildOf(&popup.GetNode());
        }
        return shown;
    }

    // Counts the guide lines visible now; a line that exists but is hidden gives null and adds
    // nothing.
    static int ShownGuides() {
        int shown = 0;
        for (const char* guide : GUIDES) {
            shown += FindShown(guide) != nullptr;
        }
        return shown;
    }

    Ref<UserInfoManager> user;
    std::vector<StageSelectEventData> selected;
};

TEST_F(ResultScreensTest, AClearRevealsTheGainsOneByOneThenCountsDownHome) {
    // 65 * 60 + 9 is 3909 seconds, which reads 65:09: the minutes run past 59 instead of turning
    // into an hour.
    UIGameResultPopup& popup = ShowResult(102, true, {{GOLD, 500}, {BLUE_GEM, 3}, {DARK_STONE, 7}},
                                          (65 * 60 + 9) * TICKS_PER_SECOND);
    EXPECT_EQ(WordsOf("TimeText"), "65:09");
    EXPECT_TRUE(IsTextShown("Time")) << "the time says what it counts";
    EXPECT_EQ(WordsOf("ClearNameText"), "Stage Clear!");
    EXPECT_EQ(ShownSlots(popup), 0);

    // The gains come one after another: none at the start, one by 0.45 s and all three by 0.65 s.
    // The countdown has to wait until after the last of them.
    StepSeconds(0.45);
    EXPECT_EQ(ShownSlots(popup), 1);
    StepSeconds(0.2);
    EXPECT_EQ(ShownSlots(popup), 3);
    EXPECT_FALSE(popup.IsCountingDown());

    StepSeconds(1.1);
    ASSERT_TRUE(popup.IsCountingDown());
    EXPECT_EQ(WordsOf("AutoMoveRemainTimeText"), "Returning to the field in 10s");
    // Set while the countdown already runs and still expected as the target, so the popup has to
    // look up the stage to return to when it leaves, not when it is filled.
    user->Stages().SetPrevAdventureStageId(101);
    // The extra tenth carries the clock past the end of the ten seconds.
    StepSeconds(10.1);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].StageId, 101);
    EXPECT_TRUE(selected[0].IsRetry);

    // A second result reuses the slots that it has, and makes only what it lacks.
    ShowResult(102, true, {{GOLD, 1}, {BLUE_GEM, 2}});
    StepSeconds(0.6);
    // Two gains need two slots, yet the popup still owns the three of the first result; the third
    // is merely hidden.
    EXPECT_EQ(popup.ItemSlotCount(), 3);
    EXPECT_EQ(ShownSlots(popup), 2) << "the slots that it reuses show the new gains";
}

TEST_F(ResultScreensTest, TappingAGainKeepsTheCountdownFromStartingOrStopsItForGood) {
    UIGameResultPopup& popup = ShowResult(102, true, {{GOLD, 500}});
    // Long enough for the first gain to appear, as there is nothing to tap before that, and too
    // short for the countdown to begin.
    StepSeconds(0.45);
    Tap("UIItemSlot");
    // An untouched result counts down well within this time, so a countdown that was merely
    // delayed would show up here.
    StepSeconds(3);
    EXPECT_FALSE(popup.IsCountingDown());
    EXPECT_TRUE(selected.empty());

    PopPanel();
    // Filling the popup again has to forget the earlier tap, or the countdown expected two seconds
    // later would not start.
    popup.SetUI(102, true, 0, {{GOLD, 500}});
    StepSeconds(2);
    ASSERT_TRUE(popup.IsCountingDown());
    Tap("UIItemSlot");
    EXPECT_FALSE(popup.IsCountingDown());
    EXPECT_EQ(FindShown("AutoMoveRemainTimeText"), nullptr) << "no countdown reads as stopped midway";
    // Waits out a whole countdown, so one that was only hidden and still ran would send its event
    // and fail the next check.
    StepSeconds(AUTO_MOVE_SECONDS);
    EXPECT_TRUE(selected.empty());
}

TEST_F(ResultScreensTest, AnEmptyClearSaysSoAndStillCountsDown) {
    UIGameResultPopup& popup = ShowResult(102, true);
    StepSeconds(0.45);
    // Shown throws when the node is not visible, so the bare call is itself the check.
    Shown("EmptyItemObj");
    StepSeconds(1.1);
    EXPECT_TRUE(popup.IsCountingDown());
}

TEST_F(ResultScreensTest, ALostAdventureStageSendsThePlayerOneStageBack) {
    UIGameResultPopup& popup = ShowResult(102, false);
    EXPECT_EQ(WordsOf("ClearNameText"), "Defeated");
    // Going home after a loss on 102 has to do two things: select 101, the stage before it in the
    // same theme, and record 101 as the adventure stage to return to.
    popup.OnHomeBtnClick();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].StageId, 101);
    EXPECT_EQ(user->Stages().GetPrevAdventureStageId(), 101);
}

TEST_F(ResultScreensTest, RetryIsHiddenOnTheAdventureBelowTheRetryLevel) {
    ShowResult(101, false);
    // The throw is the wanted outcome, since Shown fails on a node that is hidden.
    EXPECT_THROW(Shown("RetryBtn"), std::exception);
    EXPECT_THROW(Shown("NextBtn"), std::exception);
}

TEST_F(ResultScreensTest, RetryOfASweepableStageOffersAutoPlay) {
    UIGameResultPopup& popup = ShowResult(501, false);
    // The press must not start the stage itself: no event is sent, and the gauge for the number of
    // retries opens instead.
    popup.OnRetryBtnClick();
    EXPECT_TRUE(selected.empty());
    EXPECT_NO_THROW(Shown("RetryCountGauge"));
}

// A result waits on a gain tapped for as long as the player likes: its retry follows the keys held meanwhile.
TEST_F(ResultScreensTest, TheRetryFollowsTheEntryHeldWhileTheResultWaits) {
    constexpr int64_t KEY = GameVariables::ChallengeKeyItemId;
    // Gives the gold vault an entry price of one key, so that whether a retry can be paid depends
    // on the single item changed below.
    EditRow(TableManager::ThemeInfoTable(), GOLD_VAULT, [](ThemeInfoData& row) {
        row.EnterCostId = KEY;
        row._enterCost = 1;
    });
    user->Items().SetItem(KEY, 1);
    ShowResult(501, true);
    Step();
    ASSERT_NO_THROW(Shown("RetryBtn"));

    // The popup is not filled again after the key goes, so one step must be enough for it to look
    // at the items held and hide the button. The same holds in the other direction when the key
    // comes back.
    user->Items().SetItem(KEY, 0);
    Step();
    EXPECT_THROW(Shown("RetryBtn"), std::exception);

    user->Items().SetItem(KEY, 1);
    Step();
    EXPECT_NO_THROW(Shown("RetryBtn"));
}

TEST_F(ResultScreensTest, ARetriedSiegeStartsAgainAtItsFirstStage) {
    // 30012 is the second stage of the castle theme; the retry has to select 30011, the row of
    // that theme with StageNo 1.
    UIGameResultPopup& popup = ShowResult(30012, false);
    popup.OnRetryBtnClick();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].StageId, 30011);
}

TEST_F(ResultScreensTest, ARetriedAdventureBossIsFoughtAgainInBossMode) {
    Make<ResourceManager>();
    GameManager& game = *Node::Create("Game")->AddComponent<GameManager>();
    // Stage 102 is not marked as a boss stage, so its retry must leave the mode off. Running it
    // first also shows that the mode is not on from the start.
    ShowResult(102, false).OnRetryBtnClick();
    EXPECT_FALSE(game.AutoStageBossMode()) << "an ordinary stage is no boss fight";

    ShowResult(103, false).OnRetryBtnClick();
    // Both retries are in the list, the one of 102 at index 0 and the boss at index 1.
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[1].StageId, 103);
    EXPECT_TRUE(game.AutoStageBossMode());
}

TEST_F(ResultScreensTest, ARetriedOrdealFloorIsStartedAsARetry) {
    constexpr int64_t ORDEAL = 1400;
    constexpr int64_t FIRST_FLOOR = GameVariables::OrdealDungeonNormalStageId;
    // These rows join those of the fixture, as the ordeal has no theme or stage among them.
    PutRows(TableManager::ThemeInfoTable(),
            {{.Id = ORDEAL, .ThemeContentsType = ORDEAL_DUNGEON, .Difficulty = 1}});
    PutRows(TableManager::StageInfoTable(), {{.Id = FIRST_FLOOR, .ThemeId = ORDEAL, .StageNo = 1}});
    user->Contents().SetContentsLockData(vantel::ContentsLock{});

    ShowResult(FIRST_FLOOR, false).OnRetryBtnClick();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].StageId, FIRST_FLOOR);
    EXPECT_TRUE(selected[0].IsRetry);
}

TEST_F(ResultScreensTest, ALossGuidesThePlayerToFillAnEmptyEquipmentSlotUntilEveryOneIsFilled) {
    constexpr std::string_view FILL_EQUIPMENT = "Fill every equipment slot.";
    // Guides appear 0.2 s apart, so two seconds leave ample time for all three.
    constexpr double ALL_GUIDES_SHOWN = 2;
    UIGameResultPopup& popup = ShowResult(102, false);
    StepSeconds(ALL_GUIDES_SHOWN);
    EXPECT_TRUE(IsTextShown(FILL_EQUIPMENT));

    EquipmentRules& equipment = user->Equipment();
    // Walks the item types by their numeric value, so each value from WEAPON to CHAKRAM is taken
    // for an equipment slot and needs at least one item in the shipped table. The assertion names
    // the slot that has none.
    for (int slot = static_cast<int>(ItemType::WEAPON); slot <= static_cast<int>(ItemType::CHAKRAM); ++slot) {
        const auto row = std::ranges::find(TableManager::ItemInfoTable().Values(),
                                           static_cast<ItemType>(slot), &ItemInfoData::Type);
        ASSERT_NE(row, TableManager::ItemInfoTable().Values().end()) << slot;
        // Owning the item is not enough to fill the slot: it is added first, and the key of the
        // new entry is then used to equip it.
        equipment.EquipEquipment(equipment.AddEquipment((*row).Id, 0, LogSourceType::store)->DBKey);
    }
    // The guides are worked out when the popup is filled, so it is filled again to take in the
    // equipment worn since.
    popup.SetUI(102, false, 0, {});
    StepSeconds(ALL_GUIDES_SHOWN);
    EXPECT_FALSE(IsTextShown(FILL_EQUIPMENT));
}

TEST_F(ResultScreensTest, GuidesFillUpWithTheFixedOnes) {
    // Asks for more guides than can apply, so the list ends with the fixed ones however many
    // others come before them. Comparing just the last three keeps the check free of the player's
    // state.
    const std::vector<PowerUpGuideType> guides = PowerUpGuides::Find(30);
    ASSERT_GE(guides.size(), 3u);
    const std::vector<PowerUpGuideType> tail(guides.end() - 3, guides.end());
    EXPECT_EQ(tail, (std::vector{PowerUpGuideType::CLEAR_STAGE, PowerUpGuideType::LEVEL_UP,
                                 PowerUpGuideType::MANUFACTURE_ITEM}));
    EXPECT_EQ(PowerUpGuides::Find(2).size(), 2u);
    // CLEAR_STAGE does not hold for this player and is still in the list above, which shows that
    // the fixed guides are added without regard to their condition.
    EXPECT_FALSE(PowerUpGuides::Holds(PowerUpGuideType::CLEAR_STAGE));
}

// Each loss shows its guides afresh, one at a time, and the countdown only once it runs.
TEST_F(ResultScreensTest, ALossRevealsItsGuidesOneByOneBeforeTheCountdownShows) {
    UIGameResultPopup& popup = ShowResult(102, false);
    // The second pass looks at the refill made at the end of the first, so guides left visible by
    // the first loss would give a count of 3 instead of 1.
    for (int loss = 1; loss <= 2; ++loss) {
        SCOPED_TRACE(loss);
        EXPECT_EQ(ShownGuides(), 1);
        EXPECT_EQ(FindShown("AutoMoveRemainTimeText"), nullptr);
        // 0.3 s lies between the second guide at 0.2 s and the third at 0.4 s.
        StepSeconds(GUIDE_STEP * 1.5);
        EXPECT_EQ(ShownGuides(), 2);
        // At 0.7 s in all, the third guide is out and the countdown has begun.
        StepSeconds(GUIDE_STEP * 2);
        EXPECT_EQ(ShownGuides(), 3);
        ASSERT_TRUE(popup.IsCountingDown());
        EXPECT_NE(FindShown("AutoMoveRemainTimeText"), nullptr);
        popup.SetUI(102, false, 0, {});
    }
}

// A guide that leads to a screen of the game goes there when tapped; one that only tells, as fighting on
// does, ignores a tap and so leaves the card and its countdown be.
TEST_F(ResultScreensTest, OnlyAGuideThatLeadsSomewhereAnswersATap) {
    // The line stands alone without a result popup around it, so a tap does nothing but call the
    // function handed to SetUI.
    Node& line = *Show(R"(<UIGameResultPopupPowerUpGuideSlot name="guide"/>)");
    UIGameResultPopupPowerUpGuideSlot& guide = *line.GetComponent<UIGameResultPopupPowerUpGuideSlot>();
    std::vector<PowerUpGuideType> followed;
    const auto follow = [&](PowerUpGuideType type) { followed.push_back(type); };
    // These two pin the premise: if either guide changed its kind, the checks below would test the
    // wrong thing.
    ASSERT_TRUE(PowerUpGuides::Leads(PowerUpGuideType::EQUIP_EQUIPMENT));
    ASSERT_FALSE(PowerUpGuides::Leads(PowerUpGuideType::CLEAR_STAGE));

    guide.SetUI(PowerUpGuideType::CLEAR_STAGE, follow);
    EXPECT_EQ(FindShown("GoObj", &line), nullptr);
    Tap("guide");
    EXPECT_TRUE(followed.empty());

    guide.SetUI(PowerUpGuideType::EQUIP_EQUIPMENT, follow);
    EXPECT_NE(FindShown("GoObj", &line), nullptr);
    Tap("guide");
    EXPECT_EQ(followed, std::vector{PowerUpGuideType::EQUIP_EQUIPMENT});
}

// A promotion that the tables lack, as an old save may hold, leaves the level guides without an icon, and
// such a line is left out rather than shown blank.
TEST_F(ResultScreensTest, AGuideWithoutAnIconIsLeftOut) {
    // Starts from a promotion that the shipped table does hold, to show that the line disappears
    // because of the missing row and not for another reason.
    user->Character().SetPromotionWithNo(1);
    Node& line = *Show(R"(<UIGameResultPopupPowerUpGuideSlot name="guide"/>)");
    UIGameResultPopupPowerUpGuideSlot& guide = *line.GetComponent<UIGameResultPopupPowerUpGuideSlot>();
    guide.SetUI(PowerUpGuideType::LEVEL_UP);
    ASSERT_TRUE(line.ActiveSelf()) << "the player's promotion has its icon";

    ReplaceRows(TableManager::PromotionInfoTable(), {});
    for (const PowerUpGuideType type : {PowerUpGuideType::LEVEL_UP, PowerUpGuideType::TRY_PROMOTION}) {
        // SetUI switches the line off, so it is switched on again before each type; otherwise the
        // second type would pass on what the first left behind.
        line.SetActive(true);
        guide.SetUI(type);
        EXPECT_FALSE(line.ActiveSelf()) << EnumName(type);
    }
    line.SetActive(true);
    guide.SetUI(PowerUpGuideType::CLEAR_STAGE);
    EXPECT_TRUE(line.ActiveSelf()) << "the other guides keep their own icons";
}

// Adds the filling of reward grids to the tables and the event list of the base fixture.
class ResultGridTest : public ResultScreensTest {
protected:
    // Pushes the popup of the chosen class and fills it. Tests keep the popup of one fill and
    // examine it after the next, so pushing the same class again has to give back the same popup.
    // A delay of 0 lets a single step show the rewards.
    template <class Popup = UIBulkUpgradeResultPopup>
    Ref<Popup> Fill(std::vector<DropItemData> rewards, float delay = 0.1f) {
        Ref<Popup> popup = PushPanel<Popup>();
        popup->SetItemUI(rewards, "Done", "All of it", delay, true, true);
        return popup;
    }

    // Equal rewards are not merged: four entries of 10 gold are expected to take four slots, not
    // one slot of 40.
    static std::vector<DropItemData> Gold(int count) {
        return std::vector<DropItemData>(static_cast<size_t>(count), DropItemData(GOLD, 10));
    }
};

TEST_F(ResultGridTest, FourRewardsStandInARowAndFiveScroll) {
    Fill(Gold(4));
    EXPECT_NO_THROW(Shown("RootItemSlot"));
    EXPECT_THROW(Shown("ItemSlotScrollViewObj"), std::exception);
    // Fills the popup while it is still open with four, so it has to change over from the fixed
    // row to the scrolling list.
    Fill(Gold(5));
    EXPECT_NO_THROW(Shown("ItemSlotScrollViewObj"));
}

TEST_F(ResultGridTest, ALaterFillReusesTheSlotsAndShowsTheBonus) {
    Ref<UIBulkUpgradeResultPopup> popup = Fill(Gold(5), 0);
    Step();
    Fill({DropItemData(GOLD, 10, MailType::Normal, 5)}, 0);
    Step();
    // The second fill has one reward, yet the five slots of the first are kept for later use.
    EXPECT_EQ(popup->SlotCount(), 5);
    // The amount of 10 comes first and the bonus of 5 follows in brackets.
    EXPECT_EQ(WordsOf("CountText"), "10(+5)");
}

TEST_F(ResultGridTest, ANewFillShowsItsFirstRewardsWhereverTheLastWasScrolledTo) {
    constexpr int MANY = 20;
    constexpr int64_t FIRST_DOLL = 101;
    /// Every doll has appeared by then.
    constexpr double REVEAL_SECONDS = 3;
    // Items and dolls use separate scroll views in the same popup, and each has to go back to its
    // start.
    for (const bool isItemGrid : {true, false}) {
        Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>();
        const auto fill = [&] {
            if (isItemGrid) {
                popup->SetItemUI(Gold(MANY), "Done", "All of it", 0, false, false);
            } else {
                popup->SetDollUI(std::vector<int64_t>(MANY, FIRST_DOLL));
            }
            StepSeconds(REVEAL_SECONDS);
        };
        fill();
        Node& list = Shown(isItemGrid ? "ItemSlotScrollViewObj" : "SlotScrollViewObj");
        Node& content = Shown("scrollContent", &list);
        // Shifts the content as a player's scrolling would, far enough to carry the first reward
        // out of its place at the top.
        RectTransform::Of(content).SetAnchoredPosition({0, 600});
        Step();

        fill();
        const Rect view = RectTransform::Of(list).WorldRect();
        const Rect first = RectTransform::Of(*content.Child(0)).WorldRect();
        // The first reward has to lie wholly between the upper and lower edge of the view; a slot
        // cut off at either edge fails.
        EXPECT_LE(first.YMax(), view.YMax()) << isItemGrid;
        EXPECT_GE(first.YMin(), view.YMin()) << isItemGrid;
        PressBack();
    }
}

TEST_F(ResultGridTest, AFingerOnARewardScrollsAGridOfMany) {
    constexpr int MANY = 20;
    constexpr int64_t FIRST_DOLL = 101;
    constexpr Vector2 UP{0, 200};
    for (const bool isItemGrid : {true, false}) {
        Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>();
        if (isItemGrid) {
            popup->SetItemUI(Gold(MANY), "Done", "All of it", 0, false, false);
        } else {
            popup->SetDollUI(std::vector<int64_t>(MANY, FIRST_DOLL));
        }
        StepSeconds(1);
        Node& list = Shown(isItemGrid ? "ItemSlotScrollViewObj" : "SlotScrollViewObj");
        RectTransform& rows = list.GetComponent<ScrollView>()->Content();
        // The finger goes down on the middle of the first reward, not in a gap, so the slot under
        // it must let the drag through to the scroll view.
        const Vector2 start = RectTransform::Of(*rows.GetNode().Child(0)).WorldRect().Center();
        const float top = rows.WorldRect().YMax();
        DragAndLetGo(start, UP);
        // More than 100 of the finger's 200 is enough, so the check does not depend on how closely
        // the content follows it.
        EXPECT_GT(rows.WorldRect().YMax() - top, UP.y / 2) << isItemGrid;
        PressBack();
    }
}

TEST_F(ResultGridTest, AGridAfterADrawReadsItsOwnWordOnTheButton) {
    Ref<UIBulkGridResultPopup> popup = Fill<UIBulkGridResultPopup>(Gold(1));
    popup->SetTextConfirmBtn("Draw again");
    PressBack();

    // Filling has to put the default word back, as the popup still holds the one set for the draw.
    Fill<UIBulkGridResultPopup>(Gold(1));
    Step();
    EXPECT_EQ(WordsOf("label", &Shown("confirmBtn")), "OK");
}

TEST_F(ResultGridTest, TheCallbackRunsOnCloseAndAFillClearsIt) {
    int closes = 0;
    Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>();
    // This overload takes a callback to run on closing. The later Fill passes none, which has to
    // drop this one, so the second closing leaves the count at 1.
    popup->SetItemUI(Gold(1), "a", "b", [&] { ++closes; }, 0, false);
    PressBack();
    EXPECT_EQ(closes, 1);
    Fill(Gold(1));
    PressBack();
    EXPECT_EQ(closes, 1);
}

TEST_F(ResultGridTest, ATimedGridClosesItselfOnceAndRunsItsConfirm) {
    int confirms = 0;
    Ref<UIBulkGridResultPopup> popup = Fill<UIBulkGridResultPopup>(Gold(1));
    popup->SetConfirmButtonEvent([&] { ++confirms; });
    popup->SetTimer(3);
    // The second call replaces the first: the text reads 1s below, where a timer of three seconds
    // would show more.
    popup->SetTimer(1);
    // 0.45 s remain, and the text still reads 1s because a part of a second is not cut down to
    // zero.
    StepSeconds(0.55);
    EXPECT_EQ(WordsOf("_textRemainTime"), "1s");
    StepSeconds(0.7);
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(popup->ActiveInHierarchy());
    // Outlasts the three seconds of the timer that was replaced, so a countdown left over from it
    // would confirm a second time.
    StepSeconds(3);
    EXPECT_EQ(confirms, 1);
}

TEST_F(ResultGridTest, ClosingATimedGridByHandStopsItsCountdown) {
    int confirms = 0;
    Ref<UIBulkGridResultPopup> popup = Fill<UIBulkGridResultPopup>(Gold(1));
    popup->SetConfirmButtonEvent([&] { ++confirms; });
    popup->SetTimer(2);
    PressBack();
    EXPECT_EQ(confirms, 1);
    // The back key has already run the confirm, and this wait passes the two seconds at which a
    // countdown still alive would run it again.
    StepSeconds(3);
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(popup->IsCountingDown());
}

// The stop button belongs to the automatic draw whose results it shows: it closes them once, and the next
// content that fills the grid does not offer it.
TEST_F(ResultGridTest, TheStopButtonClosesOnceAndIsNotLeftForTheNextGrid) {
    int confirms = 0;
    Ref<UIBulkGridResultPopup> popup = Fill<UIBulkGridResultPopup>(Gold(1), 0);
    popup->SetConfirmButtonEvent([&] { ++confirms; });
    popup->SetActiveStopAutoButton(true);
    Step();
    Tap("stopAutoBtn");
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(popup->ActiveInHierarchy());

    Fill<UIBulkGridResultPopup>(Gold(1), 0);
    Step();
    // The button is looked up among hidden nodes too and asked for its own switch, so the result
    // does not depend on whether its parents are visible.
    EXPECT_FALSE(popup->GetNode().FindDescendant("stopAutoBtn")->ActiveSelf());
}

// The button keeps its word and reads the whole seconds left beside it, as every result's countdown does.
TEST_F(ResultGridTest, TheCountdownReadsOnTheConfirmButtonBesideItsWord) {
    // The dungeon's stage move counts the five seconds of its table.
    for (const bool stageMove : {false, true}) {
        SCOPED_TRACE(stageMove);
        if (stageMove) {
            // The stage move popup starts its countdown by itself when filled, while the plain
            // grid needs SetTimer.
            PushPanel<UIBulkStageMoveResultPopup>()->SetStageMoveItemUI(Gold(1), "Done", "All of it", false,
                                                                        0, false);
        } else {
            Fill<UIBulkGridResultPopup>(Gold(1), 0)->SetTimer(5);
        }
        Step();
        const auto onTheButton = [](std::string_view name) { return WordsOf(name, &Shown("confirmBtn")); };
        EXPECT_EQ(onTheButton("label"), "OK");
        EXPECT_EQ(onTheButton("_textRemainTime"), "5s");
        // 3.45 s remain of the five, which reads as 4s.
        StepSeconds(1.55);
        EXPECT_EQ(onTheButton("label"), "OK");
        EXPECT_EQ(onTheButton("_textRemainTime"), "4s");
        // Clears the stack so that the next pass does not find the button of this one.
        UIPanelStackManager::Instance().PopPanelAll();
    }
    Ref<UIBulkGridResultPopup> popup = Fill<UIBulkGridResultPopup>(Gold(1), 0);
    popup->SetTimer(1);
    Step();
    popup->StopTimer();
    // No step lies between StopTimer and these checks, so stopping has to hide the seconds at once
    // and not on the next frame.
    EXPECT_EQ(WordsOf("confirmBtn"), "OK");
    EXPECT_FALSE(Shown("confirmBtn").FindDescendant("_textRemainTime")->ActiveSelf());
}

// An automatic draw fills the open grid again and again: its frame flashes for each result, and the flashes
// of the earlier ones do not pile up on it.
TEST_F(ResultGridTest, AGridFilledAgainWhileOpenHoldsOneFlashOnItsFrame) {
    constexpr int FILLS = 3;
    Make<ResourceManager>();
    Ref<UIBulkUpgradeResultPopup> popup;
    // The popup stays open between the fills, so nothing but the fill itself can remove the flash
    // of the one before.
    for (int fill = 0; fill < FILLS; ++fill) {
        popup = Fill(Gold(1), 0);
        Step();
    }
    int flashes = 0;
    for (const Node* child : popup->GetNode().Children()) {
        // Flashes that were switched off may stay as children; only active ones count. Exactly one
        // is wanted, so a grid that does not flash at all fails too.
        flashes += child->ActiveSelf() && child->GetComponent<UIFxRectangle>() ? 1 : 0;
    }
    EXPECT_EQ(flashes, 1);
}

// A reward that the item table lacks, as from a server ahead of the game's tables, shows nothing of the
// reward that the same slot showed before.
TEST_F(ResultGridTest, AnUnknownRewardOnAReusedSlotShowsNoneOfTheRewardBefore) {
    constexpr int64_t UNKNOWN_ITEM = 987654;
    Fill(Gold(1), 0);
    Step();
    Fill({DropItemData(UNKNOWN_ITEM, 3)}, 0);
    Step();
    // The unknown reward has a count of 3, so a visible 10 could come only from the gold that the
    // slot showed earlier.
    EXPECT_FALSE(IsTextShown("10"));
}

// Five seconds are fifty tenths: the count ends on 0s, never below it, and the popup goes a tenth later.
TEST_F(ResultGridTest, ACountdownOfWholeSecondsEndsOnZeroAndClosesOnTime) {
    for (const bool stageMove : {false, true}) {
        SCOPED_TRACE(stageMove);
        Ref<UIBulkGridResultPopup> grid;
        Ref<UIBulkStageMoveResultPopup> move;
        if (stageMove) {
            move = PushPanel<UIBulkStageMoveResultPopup>();
            move->SetStageMoveItemUI(Gold(1), "Done", "All of it", false, 0, false);
        } else {
            grid = Fill<UIBulkGridResultPopup>(Gold(1), 0);
            grid->SetTimer(5);
        }
        // Just one of the two references is set in each pass, so the flag decides which may be
        // asked.
        const auto open = [&] { return stageMove ? move->ActiveInHierarchy() : grid->ActiveInHierarchy(); };
        std::string last;
        // Fifty steps of 0.1 s make up the five seconds. The loop also ends if the popup closes
        // early, because its text could no longer be read then.
        for (int tenth = 0; tenth < 50 && open(); ++tenth) {
            StepSeconds(0.1);
            last = WordsOf("_textRemainTime");
            EXPECT_FALSE(last.starts_with("-")) << last;
        }
        EXPECT_EQ(last, "0s");
        StepSeconds(0.1);
        EXPECT_FALSE(open());
        UIPanelStackManager::Instance().PopPanelAll();
    }
}

// Composed runes keep to a fixed row up to four and scroll from five; the counts are written as costs are.
TEST_F(ResultScreensTest, ComposedRunesStandInARowUntilThereAreFive) {
    UIBulkUpgradeResultPopup& grid = *PushPanel<UIBulkUpgradeResultPopup>();
    // Any rune will do, so the first of the shipped table is taken.
    const int64_t runeId = TableManager::RuneInfoTable().begin()->first;
    std::vector<SummonData> runes(4, SummonData(SummonItemType::RUNE, runeId, 12000, 0));

    grid.SetRuneUI(runes, "Made", "These runes were made.");
    StepSeconds(1);
    EXPECT_EQ(Shown("RootItemSlot").GetComponentsInChildren<UIRuneSlot>().size(), 4U);
    EXPECT_ANY_THROW(Shown("ItemSlotScrollViewObj"));
    // 12000 is written as 12A, the letter standing for the thousands.
    EXPECT_EQ(WordsOf("CountText", &Shown("RootItemSlot")), "12A");
    EXPECT_EQ(WordsOf("titleText"), "Made");

    // The same rune a fifth time: what counts is the number of entries, not of different runes.
    runes.push_back(runes.front());
    grid.SetRuneUI(runes, "Made", "These runes were made.");
    StepSeconds(1);
    EXPECT_ANY_THROW(Shown("RootItemSlot"));
    EXPECT_EQ(Shown("ItemSlotScrollViewObj").GetComponentsInChildren<UIRuneSlot>().size(), 5U);
}

}  // namespace
}  // namespace ember

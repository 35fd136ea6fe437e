/*
 * Drives the adventure map and the windows reached from it, and checks what they show, what they
 * refuse and which stage they ask to start. The base fixture loads the tables, makes the player
 * and records stage-select events in `selected`, so a test can tell a request to fight from a mere
 * notice. One derived fixture opens and beats theme bosses, the other opens stage selectors and
 * prices their entries. Tests either prepare records and table rows before pushing a panel, or
 * change them under an open panel and check that it follows.
 */
#include <gmock/gmock.h>

#include <functional>

#include "battle/GameManager.h"
#include "battle/actors/GameBackground.h"
#include "battle/flow/StageSelection.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/StageEntry.h"
#include "screens/adventure/UIAdeventurePanelWorld.h"
#include "screens/adventure/UIAdventurePanel.h"
#include "screens/adventure/UIAutoPlayConfirmPopup.h"
#include "screens/adventure/UIChallengeBossInfoPopup.h"
#include "screens/adventure/UIDefaultStageSelectPopup.h"
#include "screens/adventure/UIDragonDungeonPopup.h"
#include "screens/adventure/UIDropInfoPopup.h"
#include "screens/adventure/UINewAdeventurePanelWorld.h"
#include "screens/adventure/UIStagePopupMajorDropList.h"
#include "screens/adventure/UIThemeBossConfirmPopup.h"
#include "screens/adventure/UITotalThemeBossPopup.h"
#include "screens/dungeons/UIOldDungeonPanel.h"
#include "screens/dungeons/UIOrdealDungeonPanel.h"
#include "screens/items/UIItemInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/passes/UISeasonPassMoveIcon.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/soul_tower/UISoulTowerDungeonPanel.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/AmountTexts.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"
#include "ui/ports/Models.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

// These three are theme ids, which StagesOfTheme turns into stages; the two below them are stage
// ids. The tests take ASHEN_WOOD + 1 for the second land.
constexpr int64_t ASHEN_WOOD = 1001;
constexpr int64_t FIRST_CASTLE = 3001;
constexpr int64_t FIRST_LAIR = 4001;
constexpr int64_t VAULT_STAGE_1 = 50010010;
constexpr int64_t VAULT_STAGE_2 = 50010020;
/// Far enough for every dungeon to be open.
constexpr int64_t LATE_STAGE = 10999999;
/// Long enough for a notice to have gone.
constexpr double NOTICE_SECONDS = 10;

class AdventureScreensTest : public UITest {
protected:
    // Members are built before this body runs, so `user` and `selected` exist when the handler is
    // registered. The handler only records: no fight starts from it, and a test that wants the
    // flow to go on must pass the event along itself.
    AdventureScreensTest() {
        UseShippedTables();
        SecuredPrefs::Init();
        UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, user.Get(),
                                 [this](const StageSelectEventData& data) { selected.push_back(data); });
    }

    // Gives the text of the last notice found, or an empty string when there is none. An older
    // notice that has not yet gone would be read just the same, so a test that taps several times
    // has to let each one disappear first.
    static std::string LastNotice() {
        std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
        return notices.empty() ? ""
                               : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
    }

    // Counts the buttons by their own active flag, since the world keeps its spare ones hidden in
    // the list instead of removing them.
    static int ShownButtons(const UINewAdeventurePanelWorld& world) {
        return static_cast<int>(std::ranges::count_if(
            world.Buttons(),
            [](const Ref<UINewAdventureStageBtn>& btn) { return btn->GetNode().ActiveSelf(); }));
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    std::vector<StageSelectEventData> selected;
};

TEST_F(AdventureScreensTest, SpareWorldButtonsAreHiddenAndNeverKeepAnotherTabsTheme) {
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    const auto themesOf = [](AdventurePanelTabType tab) {
        int count = 0;
        // Works out the expected number from the table itself: themes of difficulty 1, without the
        // two old dungeons, whose content belongs to the given tab. The && chain stops at a
        // content without a tab, so themeTab is compared only after the call has reported success.
        for (const auto& [id, theme] : TableManager::ThemeInfoTable()) {
            AdventurePanelTabType themeTab{};
            count += theme.Difficulty == 1 && id != GameVariables::OldDungeonGoldThemeId &&
                     id != GameVariables::OldDungeonExpThemeId &&
                     UIAdventurePanel::GetTabTypeByThemeContentsType(theme.ThemeContentsType, themeTab) &&
                     themeTab == tab;
        }
        return count;
    };
    // The world has room for eight buttons, so a tab with more themes than that still shows 8.
    EXPECT_EQ(ShownButtons(map->World()), std::min(8, themesOf(AdventurePanelTabType::ADVENTURE)));

    map->OnTabBtnClick(static_cast<int>(AdventurePanelTabType::BOSS));
    const int bosses = themesOf(AdventurePanelTabType::BOSS);
    // With eight or more boss themes no button would be spare, and the test would prove nothing
    // about hiding them.
    ASSERT_LT(bosses, 8);
    EXPECT_EQ(ShownButtons(map->World()), bosses);
    for (const Ref<UINewAdventureStageBtn>& btn : map->World().Buttons()) {
        if (btn->GetNode().ActiveSelf()) {
            EXPECT_EQ(TableManager::ThemeInfoTable()[btn->ThemeId()].ThemeContentsType,
                      ThemeContentsType::THEME_BOSS);
        }
    }
}

TEST_F(AdventureScreensTest, TheOpenMapShowsWhatAFreshOpeningWouldOnceAStageOpensTheNextLand) {
    // The stage whose clear opens the first stage of the second land, and with it the land. The
    // ASSERT below makes sure the land is closed until then, or the change would have nothing to
    // show.
    const int64_t opener = CommonGame::StagesOfTheme(ASHEN_WOOD + 1).front()->ActivateStageId;
    ASSERT_FALSE(user->Stages().IsThemeActivate(ASHEN_WOOD + 1));
    ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UIAdventurePanel>(); },
                          [&] { user->Stages().CheatAddClearStage(opener); });
}

// A level mission marks its land, its difficulty and its tab only once the player can go there.
TEST_F(AdventureScreensTest, AMissionInALockedLandOrDifficultyLightsNoDot) {
    const auto firstStageOf = [](int64_t themeId) { return CommonGame::StagesOfTheme(themeId).front()->Id; };
    const auto hardLand = std::ranges::find_if(TableManager::ThemeInfoTable(), [](const auto& entry) {
        return entry.second.ThemeContentsType == ThemeContentsType::ADVENTURE && entry.second.Difficulty == 4;
    });
    ASSERT_NE(hardLand, TableManager::ThemeInfoTable().end());
    // One mission for each situation: a land that is open, a land still locked, and a land in a
    // difficulty still locked. Only the first may light a dot.
    for (const int64_t themeId : {ASHEN_WOOD, ASHEN_WOOD + 1, hardLand->first}) {
        user->LevelMissions().MakeLevelMissionData(LevelMissionType::ARRIVE_STAGE, 1, firstStageOf(themeId),
                                                   1);
    }
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    const auto dotOn = [&](const Node& holder, const char* name) {
        return holder.FindDescendant(name)->GetComponent<UIReddot>()->IsRedDotOn();
    };
    std::vector<int64_t> marked;
    for (const Ref<UINewAdventureStageBtn>& btn : map->World().Buttons()) {
        // Hidden spare buttons are passed over, so a dot left on one of them does not count.
        if (btn->GetNode().ActiveSelf() && dotOn(btn->GetNode(), "_reddot")) {
            marked.push_back(btn->ThemeId());
        }
    }
    EXPECT_THAT(marked, testing::ElementsAre(ASHEN_WOOD)) << "the second land is still locked";
    EXPECT_TRUE(dotOn(map->GetNode(), "difDot1"));
    EXPECT_FALSE(dotOn(map->GetNode(), "difDot4")) << "the fourth difficulty is still locked";
    EXPECT_TRUE(dotOn(map->GetNode(), "tabDot0"));
    // Asking whether a land is open can also tell the player why it is not; drawing the dots must
    // ask without that notice.
    EXPECT_EQ(LastNotice(), "") << "marking the map tells the player nothing";
}

// Each tab shows the lands of its own kinds alone and looks chosen alone, while every tab stays there to tap;
// the season pass shortcut belongs to the boss tab.
TEST_F(AdventureScreensTest, EachTabShowsOnlyItsOwnKindsAndAloneLooksChosen) {
    using enum ThemeContentsType;
    struct TabCase {
        AdventurePanelTabType tab;
        std::vector<ThemeContentsType> kinds;
    };
    // The index of a tab is its enum value, which also picks the child of the row expected to look
    // chosen. The number of entries serves further down as the first index that is no tab.
    const TabCase tabs[] = {
        {AdventurePanelTabType::ADVENTURE, {ADVENTURE}},
        {AdventurePanelTabType::SIEGE, {SIEGE}},
        {AdventurePanelTabType::BOSS, {THEME_BOSS}},
        {AdventurePanelTabType::CHALLENGE,
         {GOLD_DUNGEON, MATERIAL_DUNGEON, DARK_TOWER, DRAGON_DUNGEON, MIDDLE_BOSS, RUNE_DUNGEON, EXP_DUNGEON,
          WORLD_BOSS}},
    };
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    const Node& row = *map->GetNode().FindDescendant("tabs");
    const UISeasonPassMoveIcon& pass =
        *map->GetNode().FindDescendant("_seasonPassIcon")->GetComponent<UISeasonPassMoveIcon>();
    for (const TabCase& c : tabs) {
        const int index = static_cast<int>(c.tab);
        SCOPED_TRACE(index);
        map->OnTabBtnClick(index);
        std::vector<ThemeContentsType> shown;
        for (const Ref<UINewAdventureStageBtn>& btn : map->World().Buttons()) {
            if (btn->GetNode().ActiveSelf()) {
                shown.push_back(TableManager::ThemeInfoTable()[btn->ThemeId()].ThemeContentsType);
            }
        }
        // Each passes on an empty list, so the list is first required to hold something.
        EXPECT_THAT(shown, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(shown, testing::Each(testing::AnyOfArray(c.kinds)));
        std::vector<bool> chosen;
        for (const Node* tab : row.ChildrenView()) {
            EXPECT_TRUE(tab->ActiveSelf());
            chosen.push_back(tab->GetComponent<UITabButton>()->TabOnObj->ActiveSelf());
        }
        // Exactly one place is true, at the tab's index. `at` throws if the row has fewer children
        // than that index needs, instead of writing past the end.
        std::vector<bool> expected(chosen.size(), false);
        expected.at(static_cast<size_t>(index)) = true;
        EXPECT_EQ(chosen, expected);
        // The shortcut is only required to be absent away from the boss tab; nothing is claimed
        // about the boss tab itself.
        if (c.tab != AdventurePanelTabType::BOSS) {
            EXPECT_FALSE(pass.IsActive());
        }
    }

    // Four tabs are numbered from 0, so 4 is the first index past them. The map must stay on the
    // last tab of the loop and tell the player.
    map->OnTabBtnClick(static_cast<int>(std::size(tabs)));
    EXPECT_EQ(map->CurTabType(), AdventurePanelTabType::CHALLENGE);
    EXPECT_EQ(LastNotice(), "That tab does not exist.");
}

// The contents without a map of their own have no tab; a value no content has is logged as well.
TEST_F(AdventureScreensTest, OnlyTheMapsKindsOfLandHaveATab) {
    using enum ThemeContentsType;
    using Tab = AdventurePanelTabType;
    // An empty `tab` means that the content is expected to have none.
    struct Kind {
        ThemeContentsType type;
        std::optional<Tab> tab;
    };
    const Kind kinds[] = {
        {ADVENTURE, Tab::ADVENTURE},
        {SIEGE, Tab::SIEGE},
        {THEME_BOSS, Tab::BOSS},
        {GOLD_DUNGEON, Tab::CHALLENGE},
        {WORLD_BOSS, Tab::CHALLENGE},
        {BOSS_RAID, {}},
        {ORDEAL_DUNGEON, {}},
        {GUILDBOSS_RAID, {}},
        {PROMOTION, {}},
        {PVP, {}},
        {FINAL_TOWER, {}},
    };
    // One past FINAL_TOWER, a value that the table above does not hold and that must be logged as
    // unknown.
    constexpr int NO_CONTENT = static_cast<int>(FINAL_TOWER) + 1;
    // A release build writes errors without a node only when asked to.
    DebugWrapper::SetVerbose(true);
    std::string log;
    // The sink writes into the local `log`, so it must be taken out again before that string goes.
    // The old sink returns right after the last call and ahead of the checks.
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { log += line; });
    for (const Kind& kind : kinds) {
        // `tab` starts with a real value, so its content alone tells nothing; the returned flag
        // decides whether it is compared or replaced by nullopt.
        Tab tab = Tab::CHALLENGE;
        const bool hasTab = UIAdventurePanel::GetTabTypeByThemeContentsType(kind.type, tab);
        EXPECT_EQ(hasTab ? std::optional(tab) : std::nullopt, kind.tab) << static_cast<int>(kind.type);
    }
    // A copy of what the known kinds logged, taken before the unknown value is tried: the first
    // part must be empty, while the whole must name the number.
    const std::string knownLog = log;
    Tab tab{};
    const bool unknownHasTab =
        UIAdventurePanel::GetTabTypeByThemeContentsType(static_cast<ThemeContentsType>(NO_CONTENT), tab);
    Log::SetSink(previous);
    EXPECT_EQ(knownLog, "");
    EXPECT_FALSE(unknownHasTab);
    EXPECT_THAT(log, testing::HasSubstr(std::to_string(NO_CONTENT)));
}

// A player far into the ninth difficulty still sees the first page: its nine difficulties and every tab.
TEST_F(AdventureScreensTest, TheLastAdventureStageInTheNinthDifficultyKeepsTheFirstPage) {
    const auto ninthLand = std::ranges::find_if(TableManager::ThemeInfoTable(), [](const auto& entry) {
        return entry.second.ThemeContentsType == ThemeContentsType::ADVENTURE && entry.second.Difficulty == 9;
    });
    ASSERT_NE(ninthLand, TableManager::ThemeInfoTable().end());
    // Writes the record directly instead of clearing the stages on the way, since the map has only
    // to read how far the player has come.
    user->DatabaseTool_GetUserData().userStageInfo.LastAdventureStageId =
        CommonGame::StagesOfTheme(ninthLand->first).front()->Id;
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    // Page 0 is the first page, although the player's last stage lies in difficulty 9.
    EXPECT_EQ(map->CurDifficultyPageIndex(), 0);
    for (const char* row : {"difficulties", "tabs"}) {
        for (const Node* button : map->GetNode().FindDescendant(row)->ChildrenView()) {
            EXPECT_TRUE(button->ActiveSelf()) << row;
        }
    }
}

// Without a mission, the siege tab lights once a castle can be fought, and nothing else does.
TEST_F(AdventureScreensTest, WithoutAMissionOnlyACastleThatCanBeFoughtLightsItsTab) {
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    // Gathers the indices of the lit tabs by the names tabDot0 to tabDot3, so one comparison
    // checks both which tab is lit and that the others are dark.
    const auto tabDotsOn = [&] {
        std::vector<int> on;
        for (int tab = 0; tab < 4; ++tab) {
            const std::string name = "tabDot" + std::to_string(tab);
            if (map->GetNode().FindDescendant(name)->GetComponent<UIReddot>()->IsRedDotOn()) {
                on.push_back(tab);
            }
        }
        return on;
    };
    // The starting point: nothing is lit before the castle opens, so a dot found later comes from
    // the clear.
    EXPECT_THAT(tabDotsOn(), testing::IsEmpty());

    // Clears the stage that opens the first castle, not the castle itself, which would no longer
    // be waiting to be fought.
    user->Stages().CheatAddClearStage(CommonGame::StagesOfTheme(FIRST_CASTLE).front()->ActivateStageId);
    map->OnTabBtnClick(static_cast<int>(AdventurePanelTabType::ADVENTURE));
    EXPECT_THAT(tabDotsOn(), testing::ElementsAre(static_cast<int>(AdventurePanelTabType::SIEGE)));
}

// A locked difficulty says what opens it, and the map stays where it was.
TEST_F(AdventureScreensTest, TappingALockedDifficultySaysWhatOpensIt) {
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    // Difficulty 3 opens without a notice, then 4 is refused. The map has to stay on 3, which
    // shows that the refusal neither moves it on nor sends it back to the start.
    map->OnDifficultyBtnClick(3);
    EXPECT_EQ(map->CurDifficulty(), 3) << "the first three are always open";
    EXPECT_EQ(LastNotice(), "");
    map->OnDifficultyBtnClick(4);
    EXPECT_EQ(map->CurDifficulty(), 3);
    EXPECT_EQ(LastNotice(), "Opens once you clear (Nightmare) Ember Throne 15.");
}

// The map shows its one world, and the button of the chosen difficulty alone looks pressed. The old
// dungeons have a window of their own, so no tab shows them.
TEST_F(AdventureScreensTest, TheMapShowsItsWorldAndPressesTheChosenDifficulty) {
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    map->ChangeDifficulty(1);
    EXPECT_TRUE(map->World().GetNode().ActiveInHierarchy());
    std::vector<bool> pressed;
    // A button counts as pressed when its sprite is the one named for its chosen state. From
    // difficulty 1 the map went to 2, so only the second of the nine buttons, index 1, may be
    // pressed.
    for (const Node* button : map->GetNode().FindDescendant("difficulties")->ChildrenView()) {
        const std::string look = button->GetComponent<Image>()->GetSprite().Name();
        pressed.push_back(look == button->GetComponent<UIButton>()->TabOnSpriteName);
    }
    EXPECT_THAT(pressed, testing::ElementsAre(false, true, false, false, false, false, false, false, false));

    // Back to difficulty 1 first: the two old dungeon themes must be missing there too, the
    // difficulty at which the count of themes in an earlier test leaves them out by name.
    map->ChangeDifficulty(-1);
    map->OnTabBtnClick(static_cast<int>(AdventurePanelTabType::CHALLENGE));
    for (const Ref<UINewAdventureStageBtn>& btn : map->World().Buttons()) {
        if (btn->GetNode().ActiveSelf()) {
            EXPECT_NE(btn->ThemeId(), GameVariables::OldDungeonGoldThemeId);
            EXPECT_NE(btn->ThemeId(), GameVariables::OldDungeonExpThemeId);
        }
    }
}

TEST_F(AdventureScreensTest, TheDifficultyStaysWithinItsBoundsAndIsKept) {
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    // A step down from 1 stays at 1, and a step up then gives 2. Had the lower step been
    // remembered as 0, the next would only reach 1.
    map->ChangeDifficulty(-1);
    EXPECT_EQ(map->CurDifficulty(), 1);
    map->ChangeDifficulty(1);
    EXPECT_EQ(map->CurDifficulty(), 2);
    // The difficulty is stored as soon as it changes, not when the map closes, which is what lets
    // a later start find it.
    EXPECT_EQ(SecuredPrefs::GetInt(UIAdventurePanel::DIFFICULTY_PREF_KEY), 2);
    // The key joins the tab and the number into one value, the number in the last digits:
    // challenge and 7 give 307.
    EXPECT_EQ(UIAdventurePanel::GetThemeMapKey(AdventurePanelTabType::CHALLENGE, 7), 307);
}

// A game started again opens the map on the tab and difficulty that the player left it on, as a map reopened
// while the game runs does.
TEST_F(AdventureScreensTest, TheChosenTabOutlastsAStartOfTheGame) {
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    map->ChangeDifficulty(1);
    map->OnTabBtnClick(static_cast<int>(AdventurePanelTabType::SIEGE));
    PopPanel();
    // Destroying the panel stands for the end of the game. The ASSERT makes sure that it is really
    // gone after a frame; otherwise the next push could show the old panel, whose memory would
    // hide a choice that was never stored.
    map->GetNode().Destroy();
    Step();
    ASSERT_FALSE(map);

    Ref<UIAdventurePanel> started = PushPanel<UIAdventurePanel>();
    EXPECT_EQ(started->CurTabType(), AdventurePanelTabType::SIEGE);
    EXPECT_EQ(started->CurDifficulty(), 2);
}

// A stored tab out of the tabs' range opens the adventure tab.
TEST_F(AdventureScreensTest, AStoredTabOutOfRangeOpensTheAdventureTab) {
    // The value is written before the map is pushed, since the map reads it on opening. 7 lies
    // past the last tab.
    SecuredPrefs::SetInt(UIAdventurePanel::TAB_PREF_KEY, 7);
    EXPECT_EQ(PushPanel<UIAdventurePanel>()->CurTabType(), AdventurePanelTabType::ADVENTURE);
}

TEST_F(AdventureScreensTest, TheDifficultyArrowsLookOffAtTheFirstAndLastDifficulty) {
    // The stages whose clear opens the difficulties from 4 to 9.
    for (const int64_t stage : {10280151, 10380301, 10480301, 10560451, 10640451, 10720451}) {
        user->Stages().CheatAddClearStage(stage);
    }
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    const auto look = [&](const char* arrow) {
        return map->GetNode().FindDescendant(arrow)->GetComponent<Image>()->GetSprite().Name();
    };
    map->ChangeDifficulty(-1);
    EXPECT_EQ(look("_buttonLeft"), "button_round_off") << "no difficulty below the first";
    EXPECT_EQ(look("_buttonRight"), "button_round");
    // From difficulty 1, eight steps up lead to 1 + 8 = 9, the last one. This works only because
    // the clears above have opened 4 to 9; a locked difficulty would stop the map on the way.
    constexpr int STEPS_TO_THE_LAST = 8;
    for (int step = 0; step < STEPS_TO_THE_LAST; ++step) {
        map->ChangeDifficulty(1);
    }
    EXPECT_EQ(map->CurDifficulty(), 9);
    EXPECT_EQ(look("_buttonLeft"), "button_round");
    EXPECT_EQ(look("_buttonRight"), "button_round_off") << "no difficulty above the last";
}

TEST_F(AdventureScreensTest, ALockedThemeOrAFallenCastleStartsNothing) {
    // The row is edited before the map is built, so the land is locked from the first look.
    EditRow(TableManager::ThemeInfoTable(), ASHEN_WOOD, [](ThemeInfoData& row) { row.IsLock = true; });
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    map->OnThemeIsSelected(ASHEN_WOOD);
    EXPECT_EQ(LastNotice(), "This land is not open yet.");

    // A castle that its stage does not open yet says so as any locked entry does, and starts nothing.
    const int64_t siegeStage = CommonGame::StagesOfTheme(FIRST_CASTLE).front()->Id;
    map->OnThemeIsSelected(FIRST_CASTLE);
    EXPECT_THAT(LastNotice(), testing::EndsWith(" first."));
    EXPECT_TRUE(selected.empty());

    // An activating stage of 0 means that no clear is needed, so the same tap that was refused
    // above now goes through.
    EditRow(TableManager::StageInfoTable(), siegeStage, [](StageInfoData& row) { row.ActivateStageId = 0; });
    // The mode is kept in the game manager, which is made only now: the refused taps before this
    // line had none to change.
    const Ref<GameManager> game = Make<GameManager>();
    map->OnThemeIsSelected(FIRST_CASTLE);
    EXPECT_TRUE(game->AutoStageBossMode()) << "the castle's boss is fought as it comes";
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].StageId, siegeStage);
    EXPECT_FALSE(selected[0].IsRetry) << "a castle chosen on the map is fought once";
}

// The castle's question turned down leaves no run going on by itself: else the next dungeon entered by hand
// climbs on to its next stage and spends another key.
TEST_F(AdventureScreensTest, ACastleTurnedDownAtItsQuestionLeavesNoAutomaticRun) {
    const int64_t siegeStage = CommonGame::StagesOfTheme(FIRST_CASTLE).front()->Id;
    // Opens the castle to anyone, so that the tap gets as far as the question.
    EditRow(TableManager::StageInfoTable(), siegeStage, [](StageInfoData& row) { row.ActivateStageId = 0; });
    const Ref<GameManager> game = Make<GameManager>();
    game->SetCurStageId(CommonGame::StagesOfTheme(ASHEN_WOOD).front()->Id);
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    // Chooses the castle on the map and hands the recorded event to the stage selection, which
    // then asks its question. The list is emptied first so that each round sees its own event.
    const auto ask = [&] {
        selected.clear();
        map->OnThemeIsSelected(FIRST_CASTLE);
        EXPECT_EQ(selected.size(), 1u);
        // An ASSERT cannot be used in a lambda that returns a value, so a missing event gives back
        // an empty reference, and the caller's ASSERT ends the test before it is used.
        if (selected.empty()) {
            return Ref<UIConfirmPopup>();
        }
        game->Selection().OnSelectStage(selected[0]);
        return UIConfirmPopupManager::GetNowConfirmPopup();
    };

    Ref<UIConfirmPopup> confirm = ask();
    ASSERT_TRUE(confirm);
    // The question is answered in three ways: no, the back key and yes. Each round asks anew,
    // because choosing the castle is what switches the mode on, and the two refusals must both
    // switch it off again.
    Tap("second", &confirm->GetNode());
    EXPECT_FALSE(game->AutoStageBossMode()) << "turned down";

    confirm = ask();
    ASSERT_TRUE(confirm);
    confirm->OnBackBtnClick();
    EXPECT_FALSE(game->AutoStageBossMode()) << "left with the back key";

    confirm = ask();
    ASSERT_TRUE(confirm);
    Tap("first", &confirm->GetNode());
    EXPECT_TRUE(game->AutoStageBossMode()) << "a yes fights the castle through";
}

// Each dungeon button says why it is shut, before its stage is reached and while the game is offline, and
// opens nothing meanwhile.
TEST_F(AdventureScreensTest, ALockedDungeonButtonSaysWhyAndOpensNothing) {
    // One dungeon button: the handler to call, a test for whether its window is open, and the
    // notice expected before its stage is reached. The handler is a pointer to a member function,
    // so the loops can call any of them on the one map.
    struct Dungeon {
        const char* what;
        void (UIAdventurePanel::*tap)();
        std::function<bool()> isOpen;
        const char* unreached;
    };
    // A window that was never made counts as not open: the null check comes first and keeps the
    // pointer from being followed.
    const auto inView = [](const UIManagedPanel* panel) {
        return panel && UIPanelStackManager::Instance().Contains(*panel);
    };
    const Dungeon dungeons[] = {
        {"the ordeal dungeon", &UIAdventurePanel::OnOrdealDungeonBtnClick,
         [&] { return inView(UIManagedPanel::Get<UIOrdealDungeonPanel>().Get()); },
         "Opens once you reach (Normal) Sunscar Desert 1."},
        {"the old dungeons", &UIAdventurePanel::OnOldDungeonBtnClick,
         [&] { return inView(UIManagedPanel::Get<UIOldDungeonPanel>().Get()); },
         "Opens once you reach (Normal) Sunscar Desert 1."},
        {"the soul tower", &UIAdventurePanel::OnSoulTowerDungeonBtnClick,
         [&] { return inView(UIManagedPanel::Get<UISoulTowerDungeonPanel>().Get()); },
         "Opens once you reach (Normal) Gallows Moor 6."},
    };
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    // Each tap after the last notice has gone, so that the one read is its own.
    const auto noticeOfTap = [&](const Dungeon& dungeon) {
        // Without this wait the notice of the tap before would still be there, and a button that
        // says nothing would pass with its neighbour's words.
        StepSeconds(NOTICE_SECONDS);
        EXPECT_EQ(LastNotice(), "");
        ((*map).*dungeon.tap)();
        EXPECT_FALSE(dungeon.isOpen()) << dungeon.what;
        return LastNotice();
    };
    for (const Dungeon& dungeon : dungeons) {
        EXPECT_EQ(noticeOfTap(dungeon), dungeon.unreached) << dungeon.what;
    }

    // With this stage reached the first reason falls away, so what still refuses the tap is the
    // network, switched off just below.
    user->DatabaseTool_GetUserData().userStageInfo.LastAdventureStageId = LATE_STAGE;
    VirtualDevice& device = Device::Install<VirtualDevice>();
    device.isNetworkReachable = false;
    for (const Dungeon& dungeon : dungeons) {
        EXPECT_EQ(noticeOfTap(dungeon), "There is no network connection.") << dungeon.what;
    }

    // With the stage reached and the network back, a tap opens the window. This shows that the
    // checks above could have failed: index 1 is the old dungeons' row.
    device.isNetworkReachable = true;
    map->OnOldDungeonBtnClick();
    EXPECT_TRUE(dungeons[1].isOpen());
}

TEST_F(AdventureScreensTest, ALockedLandOpensNoStageList) {
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    const int64_t secondLand = ASHEN_WOOD + 1;
    // The refusal is told from success twice over: by the notice, and by the stage list staying
    // hidden. The open land afterwards shows that the same tap does bring the list up.
    map->OnThemeIsSelected(secondLand);
    EXPECT_THAT(LastNotice(), testing::EndsWith(" first."));
    EXPECT_FALSE(UIManagedPanel::Get<UIDefaultStageSelectPopup>()->GetNode().ActiveInHierarchy());

    map->OnThemeIsSelected(ASHEN_WOOD);
    EXPECT_TRUE(UIManagedPanel::Get<UIDefaultStageSelectPopup>()->GetNode().ActiveInHierarchy());
}

TEST_F(AdventureScreensTest, ThemeBossButtonsWithoutABossAreHidden) {
    Ref<UIThemeBossConfirmPopup> popup = PushPanel<UIThemeBossConfirmPopup>();
    const auto& stages = CommonGame::StagesOfTheme(FIRST_LAIR);
    popup->SetUI(stages);
    // The popup must have more buttons than the lair has bosses, or the loop would never meet a
    // button that should be hidden.
    ASSERT_LT(stages.size(), popup->BossButtons().size());
    for (size_t i = 0; i < popup->BossButtons().size(); ++i) {
        EXPECT_EQ(popup->BossButtons()[i]->GetNode().ActiveSelf(), i < stages.size()) << i;
    }
    // The first boss is chosen without a tap, so confirming at once asks for that one.
    EXPECT_EQ(popup->CurStageId(), stages.front()->Id);

    popup->OnConfirmBtnClick();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].StageId, stages.front()->Id);
}

// At midnight the boss of today's fight may be fought again, and the popup left open says so.
TEST_F(AdventureScreensTest, AThemeBossLockLiftsWhenItsWaitEndsWithThePopupOpen) {
    const auto& stages = CommonGame::StagesOfTheme(FIRST_LAIR);
    const int64_t boss = stages.front()->Id;
    // Ten seconds before midnight the boss is marked as beaten at the present time, so its wait is
    // short but still running when the popup opens.
    TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 1, 23, 59, 50));
    user->Stages().SetLastThemeBossClearTime(boss, TimeManager::ServerTimeTick());
    Ref<UIThemeBossConfirmPopup> popup = PushPanel<UIThemeBossConfirmPopup>();
    popup->SetUI(stages);
    // The node is looked up once and read again after midnight, so it has to be the same button
    // that unlocks, not a new one.
    const Node& lock = *popup->BossButtons()[0]->GetNode().FindDescendant("LockObj");
    ASSERT_TRUE(lock.ActiveSelf());
    ASSERT_TRUE(Shown("TimeText", &popup->GetNode()).ActiveSelf());

    // Five seconds past midnight. Nothing reopens or refreshes the popup; the two seconds stepped
    // give its own countdown the time to notice.
    TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 2, 0, 0, 5));
    StepSeconds(2);
    EXPECT_FALSE(popup->GetNode().FindDescendant("TimeText")->ActiveInHierarchy());
    EXPECT_FALSE(lock.ActiveSelf());
}

TEST_F(AdventureScreensTest, TheChosenThemeBossPosesBeforeItsLandAndATallOneStandsLower) {
    // The resources and the modelling stage must be there before the popup is filled, because
    // SetUI places the boss on that stage.
    Make<ResourceManager>();
    Templates::Instantiate("UIModeling");
    Ref<UIThemeBossConfirmPopup> popup = PushPanel<UIThemeBossConfirmPopup>();
    popup->SetUI(CommonGame::StagesOfTheme(FIRST_LAIR));

    UIModeling& stage = UIModeling::Instance();
    ASSERT_EQ(stage.GetCharacterList().size(), 1u);
    Node& boss = *stage.GetCharacterList()[0];
    const std::optional<StagedActor> actor = FindStagedActor(boss);
    ASSERT_TRUE(actor);
    const float top = actor->Top->LocalPosition().y;
    // The boss stands at -0.3 and is lowered by whatever its top exceeds 0.7. A top of 1.2 gives
    // -0.3 - 0.5 = -0.8, while a top of 0.5 leaves it at -0.3.
    EXPECT_FLOAT_EQ(boss.LocalPosition().y, -0.3f - std::max(0.f, top - 0.7f));
    EXPECT_FALSE(stage.GetNode().GetComponentsInChildren<GameBackground>().empty());

    // Closing the popup also has to switch off the modelling stage, which is a node of its own and
    // would otherwise stay active.
    PopPanel();
    EXPECT_FALSE(stage.ActiveInHierarchy());
}

TEST_F(AdventureScreensTest, TheStagePictureIsTheThemesOwnOrElseTheFirst) {
    Ref<UIDefaultStageSelectPopup> popup = PushPanel<UIDefaultStageSelectPopup>();
    const auto picture = [&] { return Shown("StageImage").GetComponent<Image>()->GetSprite().Name(); };
    const ThemeInfoData& fen = TableManager::ThemeInfoTable()[ASHEN_WOOD + 1];
    popup->SetUI(fen.Id);
    EXPECT_EQ(picture(), fen.BackgroundResName);

    // Gives the theme a picture name that does not exist, to reach the fallback. The expected
    // picture is then the first one, and the log must name the theme so that the bad row can be
    // found.
    EditRow(TableManager::ThemeInfoTable(), ASHEN_WOOD,
            [](auto& theme) { theme.BackgroundResName = "bg_nowhere"; });
    std::string log;
    DebugWrapper::SetVerbose(true);
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { log += line; });
    popup->SetUI(ASHEN_WOOD);
    // The sink refers to the local `log`, so the old one is put back before the function goes on.
    Log::SetSink(previous);
    EXPECT_EQ(picture(), "bg_ashen_wood");
    EXPECT_THAT(log, testing::HasSubstr("theme id : 1001"));
}

TEST_F(AdventureScreensTest, TheTileMapGreysTheIslandsAndIconsOfClosedThemes) {
    auto* world = Templates::RootComponent<UIAdeventurePanelWorld>(Show("<UIAdeventurePanelWorld/>"));
    std::vector<int64_t> picked;
    // Two themes are given, the first open and the second not. Tile 2 and its button's icon must
    // turn gray, while tile 3, for which no theme was passed, keeps its plain look.
    world->SetUI(1, {ASHEN_WOOD, ASHEN_WOOD + 1}, [&picked](int64_t themeId) { picked.push_back(themeId); });
    const auto sprite = [](std::string_view name) {
        return Shown(name).GetComponent<Image>()->GetSprite().Name();
    };
    EXPECT_EQ(sprite("map_tile_1"), "map_tile_1");
    EXPECT_EQ(sprite("map_tile_2"), "map_tile_2_gray");
    EXPECT_EQ(sprite("map_tile_3"), "map_tile_3");
    EXPECT_EQ(Shown("IconImage", &Shown("stageBtn1")).GetComponent<Image>()->GetSprite().Name(), "dungeon_1");
    EXPECT_EQ(Shown("IconImage", &Shown("stageBtn2")).GetComponent<Image>()->GetSprite().Name(),
              "dungeon_1_gray");
    Node& mist = *world->GetNode().FindDescendant("MapTilePurpleObj");
    EXPECT_FALSE(mist.ActiveSelf());

    // The tap is delivered through the world, which looks up the button's theme and calls the
    // callback given to SetUI.
    world->OnAdventureStageBtnClick(*Shown("stageBtn1").GetComponent<UIAdventureStageBtn>());
    EXPECT_EQ(picked, std::vector<int64_t>{ASHEN_WOOD});
    // Difficulty 4 brings out the mist that difficulty 1 kept hidden. No themes and no callback
    // are needed for that.
    world->SetUI(4, {}, {});
    EXPECT_TRUE(mist.ActiveSelf());
}

TEST_F(AdventureScreensTest, TheDropListPutsTheBestFirst) {
    Ref<UIDropInfoPopup> drops = PushPanel<UIDropInfoPopup>();
    drops->SetUI(VAULT_STAGE_1);
    const std::vector<int64_t>& items = drops->ItemIds();
    ASSERT_FALSE(items.empty());
    std::vector<int64_t> sorted = items;
    // Sorts a copy once more: if nothing moves, the popup had already put its items in the order
    // of SortItems.
    UIDropInfoPopup::SortItems(sorted);
    EXPECT_EQ(sorted, items);
    // Gold is looked for by itself, since a list that had lost it would still be in order.
    EXPECT_NE(std::ranges::find(items, GameVariables::GoldItemId), items.end());
}

TEST(UIAdventureStageBtnIcons, TheTileMapIconFollowsTheContentAndTheDifficulty) {
    using enum ThemeContentsType;
    const struct {
        ThemeContentsType type;
        int difficulty;
        bool bossReady;
        std::string icon;
    } cases[] = {
        {ADVENTURE, 2, false, "dungeon_2"},      {ADVENTURE, 4, false, "dungeon_4_purple"},
        {ADVENTURE, 7, false, "dungeon_4"},      {SIEGE, 5, false, "castle_3"},
        {THEME_BOSS, 4, true, "dungeon_5"},      {THEME_BOSS, 4, false, "dungeon_9_purple"},
        {GOLD_DUNGEON, 1, false, "dungeon_6"},   {RUNE_DUNGEON, 4, false, "dungeon_10_purple"},
        {DRAGON_DUNGEON, 4, false, "dungeon_7"}, {EXP_DUNGEON, 2, false, "dungeon_3"},
    };
    // No fixture is needed, because the name follows from the three values alone. The two
    // THEME_BOSS rows differ only in bossReady: a ready boss gives dungeon_5, one that is not
    // ready dungeon_9_purple. Difficulty 4 does not always mean purple, as the dragon dungeon
    // shows.
    for (const auto& [type, difficulty, bossReady, icon] : cases) {
        EXPECT_EQ(UIAdventureStageBtn::IconNameOf(type, difficulty, bossReady), icon) << icon;
    }
}

TEST_F(AdventureScreensTest, TicketsHeldPastTheIntRangeClearAsManyBossesAsAMillionDo) {
    Ref<UITotalThemeBossPopup> popup = PushPanel<UITotalThemeBossPopup>();
    user->Items().SetItem(GameVariables::AutoClearTickerId, Decimal(1'000'000));
    const int fromAMillion = popup->GetAutoClearMaxCount();
    // 3,000,000,000 is above 2,147,483,647, the largest 32-bit int. A plain narrowing of the count
    // could turn it negative, so the answer is compared with that for a million, which fits.
    user->Items().SetItem(GameVariables::AutoClearTickerId, Decimal(3'000'000'000));
    EXPECT_EQ(popup->GetAutoClearMaxCount(), fromAMillion);
}

TEST_F(AdventureScreensTest, ANegativeTicketCountFromASaveOffersNoAutoClear) {
    for (const StageInfoData* stage :
         CommonGame::StagesOfTheme(CommonGame::ThemesOfType(ThemeContentsType::THEME_BOSS).front()->Id)) {
        // Each boss is opened and then marked as beaten before, so the ticket count is the only
        // thing left that can forbid an auto clear.
        user->Stages().CheatAddClearStage(stage->ActivateStageId);
        user->Stages().CheatAddClearStage(stage->Id);
    }
    user->Items().SetItem(GameVariables::AutoClearTickerId, Decimal(-3));
    Ref<UITotalThemeBossPopup> popup = PushPanel<UITotalThemeBossPopup>();
    EXPECT_EQ(popup->GetAutoClearMaxCount(), 0);
    EXPECT_EQ(WordsOf("cost", &Shown("AutoPlayBtn")), "0");
    popup->OnAutoPlayBtnClick();
    Step();
    // The tap may not lead to the question either, since -3 tickets pay for nothing.
    EXPECT_FALSE(UIConfirmPopupManager::GetNowCostConfirmPopup());
}

TEST_F(AdventureScreensTest, AnAutoClearShowsWhatIsLeftWhileItsResultsAreOver) {
    const ThemeInfoData* theme = CommonGame::ThemesOfType(ThemeContentsType::THEME_BOSS).front();
    for (const StageInfoData* stage : CommonGame::StagesOfTheme(theme->Id)) {
        user->Stages().CheatAddClearStage(stage->ActivateStageId);
        user->Stages().CheatAddClearStage(stage->Id);
    }
    // Two tickets against the bosses of the first theme, so the button offers 2 clears and the
    // settlement uses both up.
    user->Items().SetItem(GameVariables::AutoClearTickerId, 2);
    Ref<UITotalThemeBossPopup> popup = PushPanel<UITotalThemeBossPopup>();
    ASSERT_EQ(WordsOf("cost", &Shown("AutoPlayBtn")), "2");

    popup->OnAutoPlayBtnClick();
    const Ref<UICostConfirmPopup> confirm = UIConfirmPopupManager::GetNowCostConfirmPopup();
    ASSERT_TRUE(confirm);
    Tap("buy", &confirm->GetNode());
    ASSERT_TRUE(UIManagedPanel::Get<UIBulkUpgradeResultPopup>()->ActiveInHierarchy());
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::AutoClearTickerId), 0);
    // The results lie over the popup by now, so the button is looked up inside the popup itself.
    // Its count must have followed from 2 to 0 while it was covered.
    EXPECT_EQ(WordsOf("cost", popup->GetNode().FindDescendant("AutoPlayBtn")), "0");
}

TEST_F(AdventureScreensTest, TheThemeBossPopupShowsWhatAFreshOpeningWouldOnceABossIsBeatenElsewhere) {
    const std::vector<const StageInfoData*>& bosses = CommonGame::StagesOfTheme(FIRST_LAIR);
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Ref<UIThemeBossConfirmPopup> popup = PushPanel<UIThemeBossConfirmPopup>();
            popup->SetUI(bosses);
            return *popup;
        },
        [&] { user->Stages().SetLastThemeBossClearTime(bosses.front()->Id, TimeManager::ServerTimeTick()); });
}

class ThemeBossOverviewTest : public AdventureScreensTest {
protected:
    /// The bosses of the first theme, the lowest first; so many of them opened, all unless told.
    std::vector<const StageInfoData*> OpenFirstTheme(size_t opened = SIZE_MAX) {
        const ThemeInfoData* theme = CommonGame::ThemesOfType(ThemeContentsType::THEME_BOSS).front();
        // Takes a copy, because the sort below would otherwise reorder a shared list. Clearing a
        // boss's activating stage opens it without marking the boss itself as beaten; with
        // `opened` at SIZE_MAX the second condition never ends the loop.
        std::vector<const StageInfoData*> stages = CommonGame::StagesOfTheme(theme->Id);
        std::ranges::sort(stages, {}, &StageInfoData::StageNo);
        for (size_t i = 0; i < stages.size() && i < opened; ++i) {
            user->Stages().CheatAddClearStage(stages[i]->ActivateStageId);
        }
        return stages;
    }

    void BeatToday(int64_t stageId) {
        // One tick before the next day begins is the last moment that still belongs to today,
        // whatever the time at which the test runs.
        user->Stages().SetLastThemeBossClearTime(stageId, TimeManager::NextDayTick() - 1);
    }

    // A boss beaten today has time left to wait, and one that may be fought again has none.
    bool IsBeatenToday(int64_t stageId) const { return user->Stages().GetThemeBossRemainTime(stageId) > 0; }

    static UITotalThemeBossPopupSlot& RowOf(int64_t stageId) {
        for (UITotalThemeBossPopupSlot* row : Node::FindComponents<UITotalThemeBossPopupSlot>()) {
            if (row->StageId() == stageId) {
                return *row;
            }
        }
        // A missing row throws and so fails the test with a reason, where a null would have to be
        // checked by each caller.
        throw KeyNotFoundError("No row shows that stage.");
    }

    static bool IsShownIn(const UITotalThemeBossPopupSlot& row, std::string_view name) {
        // A row without such a node counts as not showing it. Only the node's own flag is read, so
        // a row out of view still answers.
        const Node* node = row.GetNode().FindDescendant(name);
        return node && node->ActiveSelf();
    }

    static bool LooksOn(std::string_view buttonName) {
        const UIButton& button = *Shown(buttonName).GetComponent<UIButton>();
        // The look is judged by the sprite in use: the button is on when it wears the sprite named
        // for that state.
        return button.TargetImage->GetSprite().Name() == button.TabOnSpriteName;
    }
};

TEST_F(ThemeBossOverviewTest, TheHighestBossLeadsAndEachRowTellsWhetherItIsLockedOrBeatenToday) {
    // Only the lowest boss is opened, and both of the first two are marked as beaten today. The
    // second must nevertheless read as closed, because its lock goes before its clear time.
    const std::vector<const StageInfoData*> stages = OpenFirstTheme(1);
    ASSERT_GE(stages.size(), 2u);
    // The second boss stays locked, whatever its clear time says.
    ASSERT_FALSE(user->Stages().IsClearStage(stages[1]->ActivateStageId));
    BeatToday(stages[0]->Id);
    BeatToday(stages[1]->Id);
    Ref<UITotalThemeBossPopup> popup = PushPanel<UITotalThemeBossPopup>();

    const auto key = [](const StageInfoData* stage) { return std::pair(stage->ThemeId, stage->StageNo); };
    // The order runs by theme and then by stage number, both falling: stage 1 of the second theme
    // stands before stage 9 of the first. The lowest boss of the first theme is therefore the very
    // last entry.
    EXPECT_TRUE(std::ranges::is_sorted(popup->Stages(), std::ranges::greater{}, key));
    EXPECT_EQ(popup->Stages().back(), stages[0]);
    EXPECT_TRUE(IsShownIn(RowOf(stages[0]->Id), "ClearObj"));
    EXPECT_FALSE(IsShownIn(RowOf(stages[0]->Id), "CloseObj"));
    EXPECT_TRUE(IsShownIn(RowOf(stages[1]->Id), "CloseObj"));
    EXPECT_FALSE(IsShownIn(RowOf(stages[1]->Id), "ClearObj"));
}

TEST_F(ThemeBossOverviewTest, TheOpenOverviewShowsWhatAFreshOpeningWouldAfterAnyChange) {
    const std::vector<const StageInfoData*> stages = OpenFirstTheme();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a boss is beaten elsewhere", [&] { BeatToday(stages[1]->Id); }},
        {"tickets drop in the fight behind it, for a boss beaten before",
         [&] { user->Items().AddItemCount(GameVariables::AutoClearTickerId, 3, LogSourceType::item_use); }},
    };
    // The first boss is marked as beaten before, since tickets settle only such bosses. The clear
    // made by the first change remains for the second, which is why it goes to the other boss:
    // otherwise the tickets would find nothing to settle.
    user->Stages().CheatAddClearStage(stages[0]->Id);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UITotalThemeBossPopup>(); },
                              change.make);
    }
}

TEST_F(ThemeBossOverviewTest, WithNoBossOpenNeitherButtonLooksReadyAndEachSaysSo) {
    // No boss has been opened here, so both buttons must look off and yet answer a tap with a
    // notice.
    Ref<UITotalThemeBossPopup> popup = PushPanel<UITotalThemeBossPopup>();
    EXPECT_FALSE(LooksOn("ConfirmBtn"));
    EXPECT_FALSE(LooksOn("AutoPlayBtn"));
    EXPECT_EQ(WordsOf("cost", &Shown("AutoPlayBtn")), "0");

    popup->OnAutoBattleBtnClick();
    EXPECT_EQ(LastNotice(), Localization::Dev(TextId{9621}));
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
    popup->OnAutoPlayBtnClick();
    EXPECT_EQ(LastNotice(), Localization::Dev(TextId{10591}));
}

TEST_F(ThemeBossOverviewTest, FightAllStartsTheLowestOpenBossForEveryOpenOne) {
    const std::vector<const StageInfoData*> stages = OpenFirstTheme();
    Ref<UITotalThemeBossPopup> popup = PushPanel<UITotalThemeBossPopup>();
    EXPECT_TRUE(LooksOn("ConfirmBtn"));
    // Read before the tap, so that the count in the event can be compared with what the rules
    // offered at that moment.
    const ThemeBossAutoBattleInfo info = user->StageStarts().GetThemeBossAutoBattleInfo();

    popup->OnAutoBattleBtnClick();
    const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(confirm);
    Tap("first", &confirm->GetNode());
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].StageId, stages[0]->Id);
    EXPECT_FALSE(selected[0].IsRetry);
    // One event carries the whole series: it names the lowest boss, and AutoPlayCount says how
    // many are to be fought.
    EXPECT_EQ(selected[0].AutoPlayCount, info.availableStageCount);
    // At least the first theme's bosses are open. The count may be higher, since opening them can
    // leave bosses of other themes open as well.
    EXPECT_GE(info.availableStageCount, static_cast<int>(stages.size()));
}

TEST_F(ThemeBossOverviewTest, AutoClearSettlesTheBossesBeatenBeforeLowestFirstForATicketEach) {
    const std::vector<const StageInfoData*> stages = OpenFirstTheme();
    ASSERT_GE(stages.size(), 3u);
    Ref<UITotalThemeBossPopup> popup = PushPanel<UITotalThemeBossPopup>();

    // Open bosses, but no ticket: the shared lack notice, before any question.
    popup->OnAutoPlayBtnClick();
    EXPECT_THAT(LastNotice(), testing::StartsWith("Not enough"));
    EXPECT_FALSE(UIConfirmPopupManager::GetNowCostConfirmPopup());

    // Tickets, but no boss beaten before.
    user->Items().SetItem(GameVariables::AutoClearTickerId, 10);
    popup->OnAutoPlayBtnClick();
    EXPECT_EQ(LastNotice(), Localization::Dev(TextId{10685}));

    // Two of the open bosses become beaten before, the third stays open but unbeaten, so that the
    // clear can be seen to leave it out.
    for (size_t i = 0; i < 2; ++i) {
        user->Stages().CheatAddClearStage(stages[i]->Id);
    }
    // The clears were made under the open popup and no frame has been stepped since, so it is
    // refreshed by hand before its button is read.
    popup->RefreshUI(false);
    EXPECT_TRUE(LooksOn("AutoPlayBtn"));
    popup->OnAutoPlayBtnClick();
    const Ref<UICostConfirmPopup> confirm = UIConfirmPopupManager::GetNowCostConfirmPopup();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(WordsOf("MessageText", &confirm->GetNode()), Localization::Dev(TextId{9688}, 2));
    EXPECT_EQ(WordsOf("amount", &confirm->GetNode()), "2");
    Tap("buy", &confirm->GetNode());

    // One ticket for each of the two bosses: 10 - 2 = 8.
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::AutoClearTickerId), 8);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(IsBeatenToday(stages[i]->Id)) << i;
    }
    EXPECT_FALSE(IsBeatenToday(stages[2]->Id));
}

// As many as the question counted when it was asked, though more tickets are held by the time it is answered.
TEST_F(ThemeBossOverviewTest, AutoClearStopsAtTheCountItAskedFor) {
    const std::vector<const StageInfoData*> stages = OpenFirstTheme();
    ASSERT_GE(stages.size(), 3u);
    for (const StageInfoData* stage : stages) {
        user->Stages().CheatAddClearStage(stage->Id);
    }
    // A count with a fraction is rounded down: 2.9 tickets pay for 2 clears, not 3.
    user->Items().SetItem(GameVariables::AutoClearTickerId, Decimal(2.9));
    Ref<UITotalThemeBossPopup> popup = PushPanel<UITotalThemeBossPopup>();
    ASSERT_EQ(popup->GetAutoClearMaxCount(), 2);
    popup->OnAutoPlayBtnClick();
    const Ref<UICostConfirmPopup> confirm = UIConfirmPopupManager::GetNowCostConfirmPopup();
    ASSERT_TRUE(confirm);
    // The tickets rise to 10 while the question stands open. All the bosses are beaten before, so
    // there would be enough for the third one too; it must still stop at 2 and leave 10 - 2 = 8.
    user->Items().SetItem(GameVariables::AutoClearTickerId, 10);
    Tap("buy", &confirm->GetNode());

    EXPECT_TRUE(IsBeatenToday(stages[0]->Id));
    EXPECT_TRUE(IsBeatenToday(stages[1]->Id));
    EXPECT_FALSE(IsBeatenToday(stages[2]->Id));
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::AutoClearTickerId), 8);
}

class AutoPlayTest : public AdventureScreensTest {
protected:
    Ref<UIAutoPlayConfirmPopup> Open(int64_t stageId) {
        Ref<UIAutoPlayConfirmPopup> popup = PushPanel<UIAutoPlayConfirmPopup>();
        popup->SetUI(stageId, false, true, false);
        return popup;
    }

    Decimal Keys() const { return user->Items().GetItemCount(GameVariables::ChallengeKeyItemId); }

    /// Pushes a theme's stage selector, as the map does.
    template <class Popup>
    static UIManagedPanel& OpenSelector(int64_t themeId) {
        // The instances for the different popups share one signature, so their addresses can be
        // handed to ExpectTheSelectorFollowsTheEntries as plain function pointers.
        Ref<Popup> popup = PushPanel<Popup>();
        popup->SetUI(themeId);
        return *popup;
    }

    /// The first theme of a kind, with its first stage open to all, and what entering that stage costs.
    struct Entry {
        int64_t themeId = 0;
        int64_t costId = 0;
        Decimal cost;
    };

    static Entry OpenFirstStage(ThemeContentsType type) {
        const ThemeInfoData& theme = *CommonGame::ThemesOfType(type).front();
        const StageInfoData& first = *CommonGame::StagesOfTheme(theme.Id).front();
        // The row is opened in the table and not through the player, so the stage needs no earlier
        // clear.
        EditRow(TableManager::StageInfoTable(), first.Id,
                [](StageInfoData& row) { row.ActivateStageId = 0; });
        Entry entry{.themeId = theme.Id};
        std::string icon;
        // The call fills in the currency and the amount; the icon is taken only because the call
        // gives one. A stage without an entry cost fails here, since the tests built on this would
        // have nothing to spend.
        EXPECT_TRUE(CommonUI::GetStageEnterCost(first.Id, entry.costId, icon, entry.cost)) << EnumName(type);
        return entry;
    }

    /// With three entries held, the open selector shows what a fresh opening would once they are spent.
    void ExpectTheSelectorFollowsTheEntries(ThemeContentsType type, UIManagedPanel& (*open)(int64_t)) {
        SCOPED_TRACE(EnumName(type));
        const Entry entry = OpenFirstStage(type);
        // Holds three entries, whatever one costs, and then drops to 0, so the selector goes from
        // payable to not payable.
        user->Items().SetItem(entry.costId, entry.cost * 3);
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return open(entry.themeId); },
                              [&] { user->Items().SetItem(entry.costId, 0); });
    }
};

TEST_F(AutoPlayTest, TheCountIsWhatTheHeldKeysPayFor) {
    user->Stages().CheatAddClearStage(VAULT_STAGE_1);
    // A negative count comes only from a save: it pays for nothing.
    const struct {
        int held;
        // 5000 keys are cut to the limit of 1000, 3 pay for 3, and neither 0 nor -3 pays for any.
        // The text starts at one run where there are some, "Runs: 1 / 3", and otherwise reads
        // "Runs: 0 / 0". Tickets follow the same numbers.
        int expected;
    } cases[] = {{5000, 1000}, {3, 3}, {0, 0}, {-3, 0}};
    for (const auto& [held, expected] : cases) {
        user->Items().SetItem(GameVariables::ChallengeKeyItemId, held);
        user->Items().SetItem(GameVariables::AutoClearTickerId, held);
        Ref<UIAutoPlayConfirmPopup> popup = Open(VAULT_STAGE_1);
        EXPECT_EQ(popup->MaxCount(), expected) << held;
        EXPECT_EQ(WordsOf("RetryCountText"),
                  expected ? "Runs: 1 / " + std::to_string(expected) : "Runs: 0 / 0");
        popup->OnTabBtnClick(1);
        EXPECT_EQ(popup->MaxCount(), expected) << held << " tickets";
        // Goes back to the first tab, so that the next round starts on runs and not on clears.
        popup->OnTabBtnClick(0);
    }
}

// Tickets settle only a cleared stage: without a key, the want of either still refuses.
TEST_F(AutoPlayTest, AnOpenDungeonWithoutKeysOrATicketedClearSaysSoAndOffersNoRuns) {
    EditRow(TableManager::StageInfoTable(), VAULT_STAGE_1,
            [](StageInfoData& row) { row.ActivateStageId = 0; });
    user->Items().SetItem(GameVariables::ChallengeKeyItemId, 0);
    user->Items().SetItem(GameVariables::AutoClearTickerId, 0);
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    map->OnThemeIsSelected(CommonGame::FindStageRows(VAULT_STAGE_1)->theme.Id);
    Ref<UIDefaultStageSelectPopup> stages = UIManagedPanel::Get<UIDefaultStageSelectPopup>();
    ASSERT_TRUE(stages->GetNode().ActiveInHierarchy());
    // A refusal means that the run popup stays closed and the lack is named. It is checked in
    // three states, because a ticket alone and a clear alone must each be as useless as neither.
    const auto expectRefused = [&](const char* state) {
        SCOPED_TRACE(state);
        stages->OnStartStage(VAULT_STAGE_1);
        EXPECT_FALSE(UIManagedPanel::Get<UIAutoPlayConfirmPopup>()->GetNode().ActiveInHierarchy());
        EXPECT_THAT(LastNotice(), testing::StartsWith("Not enough"));
    };

    expectRefused("no clear and no ticket");
    user->Items().SetItem(GameVariables::AutoClearTickerId, 5);
    expectRefused("tickets but no clear");
    user->Items().SetItem(GameVariables::AutoClearTickerId, 0);
    user->Stages().CheatAddClearStage(VAULT_STAGE_1);
    expectRefused("a clear but no ticket");

    // With keys the same tap opens the popup, though there is still no ticket: either way of
    // paying is enough.
    user->Items().SetItem(GameVariables::ChallengeKeyItemId, 3);
    stages->OnStartStage(VAULT_STAGE_1);
    EXPECT_TRUE(UIManagedPanel::Get<UIAutoPlayConfirmPopup>()->GetNode().ActiveInHierarchy());
}

TEST_F(AutoPlayTest, CountButtonsAndTheSliderStayWithinTheMost) {
    user->Items().SetItem(GameVariables::ChallengeKeyItemId, 12);
    Ref<UIAutoPlayConfirmPopup> popup = Open(VAULT_STAGE_1);
    // The popup starts at one run and adds a button's number to the count: 0 leaves it at 1. The
    // button for the most jumps to 12, and 10 more from there still gives 12.
    popup->OnCountBtnClick(0);
    EXPECT_EQ(popup->CurCount(), 1);
    popup->OnCountBtnClick(UIAutoPlayConfirmPopup::MAX_COUNT_BUTTON);
    EXPECT_EQ(popup->CurCount(), 12);
    popup->OnCountBtnClick(10);
    EXPECT_EQ(popup->CurCount(), 12);
    // 0.125 of 12 is 1.5, which goes to the even 2.
    popup->OnSliderGaugeChange(0.125f);
    EXPECT_EQ(popup->CurCount(), 2);
    EXPECT_EQ(WordsOf("RetryCountText"), "Runs: 2 / 12");
}

TEST_F(AutoPlayTest, PressingBelowTheFirstRunStopsAtOneAndShowsIt) {
    user->Items().SetItem(GameVariables::ChallengeKeyItemId, 12);
    Ref<UIAutoPlayConfirmPopup> popup = Open(VAULT_STAGE_1);
    // 1 + 3 = 4, and 4 - 10 = -6 is raised to 1.
    popup->OnCountBtnClick(3);
    popup->OnCountBtnClick(-10);
    EXPECT_EQ(popup->CurCount(), 1);
    EXPECT_EQ(WordsOf("RetryCountText"), "Runs: 1 / 12");
    popup->OnCountBtnClick(-10);
    // A second press below the first run must leave nothing behind: one step up from 1 gives 2.
    // Were the low value kept inside, the step would start from there.
    popup->OnCountBtnClick(1);
    EXPECT_EQ(popup->CurCount(), 2);
    EXPECT_EQ(WordsOf("RetryCountText"), "Runs: 2 / 12");
}

TEST_F(AutoPlayTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    struct Change {
        const char* what;
        UIAutoPlayConfirmPopup::TabType tab;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"keys drop in the fight behind it", UIAutoPlayConfirmPopup::TabType::AUTO_PLAY,
         [&] { user->Items().AddItemCount(GameVariables::ChallengeKeyItemId, 4, LogSourceType::item_use); }},
        {"keys are spent elsewhere", UIAutoPlayConfirmPopup::TabType::AUTO_PLAY,
         [&] { user->Items().SetItem(GameVariables::ChallengeKeyItemId, 0); }},
        {"tickets drop", UIAutoPlayConfirmPopup::TabType::AUTO_CLEAR,
         [&] { user->Items().AddItemCount(GameVariables::AutoClearTickerId, 4, LogSourceType::item_use); }},
    };
    // The ticket change looks at the clears' tab, and tickets settle only a stage that was
    // cleared.
    user->Stages().CheatAddClearStage(VAULT_STAGE_1);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The changes of one round stay in the player's items, so both counts are put back to 3
        // before the next.
        user->Items().SetItem(GameVariables::ChallengeKeyItemId, 3);
        user->Items().SetItem(GameVariables::AutoClearTickerId, 3);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Ref<UIAutoPlayConfirmPopup> popup = Open(VAULT_STAGE_1);
                // The tab is chosen as part of opening, so the fresh popup stands on the same tab
                // as the one left open.
                popup->OnTabBtnClick(static_cast<int>(change.tab));
                return *popup;
            },
            change.make);
    }
}

TEST_F(AutoPlayTest, TheTabAndTheCountChosenOutlastADrop) {
    user->Items().SetItem(GameVariables::AutoClearTickerId, 7);
    user->Stages().CheatAddClearStage(VAULT_STAGE_1);
    Ref<UIAutoPlayConfirmPopup> popup = Open(VAULT_STAGE_1);
    popup->OnTabBtnClick(1);
    popup->OnCountBtnClick(2);
    ASSERT_EQ(popup->CurCount(), 3);

    // 7 + 5 = 12 is the new most, while the 3 chosen before and the tab must stay. A popup that
    // simply filled itself anew would fall back to the first tab and one run.
    user->Items().AddItemCount(GameVariables::AutoClearTickerId, 5, LogSourceType::item_use);
    Step();
    EXPECT_EQ(popup->CurTabType(), UIAutoPlayConfirmPopup::TabType::AUTO_CLEAR);
    EXPECT_EQ(popup->CurCount(), 3);
    EXPECT_EQ(popup->MaxCount(), 12);
}

TEST_F(AutoPlayTest, TheStagesOfADungeonShowWhatAFreshOpeningWouldOnceItsKeysAreSpent) {
    // The stage is opened by its row, so the keys alone decide whether its entry looks ready.
    EditRow(TableManager::StageInfoTable(), VAULT_STAGE_1,
            [](StageInfoData& row) { row.ActivateStageId = 0; });
    user->Items().SetItem(GameVariables::ChallengeKeyItemId, 3);
    const int64_t vault = TableManager::StageInfoTable()[VAULT_STAGE_1].ThemeId;
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return OpenSelector<UIDefaultStageSelectPopup>(vault); },
                          [&] { user->Items().SetItem(GameVariables::ChallengeKeyItemId, 0); });
}

TEST_F(AutoPlayTest, TheBossAndDragonSelectorsShowWhatAFreshOpeningWouldOnceTheEntryIsSpent) {
    ExpectTheSelectorFollowsTheEntries(ThemeContentsType::DRAGON_DUNGEON,
                                       &OpenSelector<UIDragonDungeonPopup>);
    ExpectTheSelectorFollowsTheEntries(ThemeContentsType::MIDDLE_BOSS,
                                       &OpenSelector<UIChallengeBossInfoPopup>);
}

// The automatic battle needs a stage left to fight: with the entry spent there is none, and the box says so.
TEST_F(AutoPlayTest, TheDragonsAutoBattleBoxFollowsTheEntryHeld) {
    const Entry entry = OpenFirstStage(ThemeContentsType::DRAGON_DUNGEON);
    // Exactly one entry is held, so a single change to 0 takes away the last stage that could be
    // fought.
    user->Items().SetItem(entry.costId, entry.cost);
    // The stored choice is made before the popup opens. It is never written again in this test, so
    // the box going off and on below comes from the entry alone.
    user->Flags().SetChallengeAutoBattleState(true);
    const UIManagedPanel& popup = OpenSelector<UIDragonDungeonPopup>(entry.themeId);
    Step();
    const AutoBattleCheckBox& box = *popup.GetNode().GetComponentInChildren<AutoBattleCheckBox>();
    ASSERT_TRUE(box.IsAutoBattle());

    user->Items().SetItem(entry.costId, 0);
    Step();
    EXPECT_FALSE(box.IsAutoBattle());

    user->Items().SetItem(entry.costId, entry.cost);
    Step();
    EXPECT_TRUE(box.IsAutoBattle()) << "the stored choice comes back with the entry";
}

// The tick to go on stands only while a further stage may start, which the keys held decide; a chosen tick
// that can no longer go on reads as off, as a fresh opening shows it.
// The strip of drops is the theme's: a change of what the player holds leaves it where the finger put it.
TEST_F(AutoPlayTest, TheDragonsDropStripKeepsItsPlaceWhileTheStateChanges) {
    const Entry entry = OpenFirstStage(ThemeContentsType::DRAGON_DUNGEON);
    const ThemeInfoData& boss = *CommonGame::ThemesOfType(ThemeContentsType::MIDDLE_BOSS).front();
    // Borrows the drops of a middle boss for the dragon's first stage, so that the strip has
    // enough icons to scroll.
    const int64_t manyDrops = CommonGame::StagesOfTheme(boss.Id).front()->BossDropItemGroupNo;
    EditRow(TableManager::ThemeInfoTable(), entry.themeId,
            [](ThemeInfoData& row) { row.MajorDropItemType = ThemeMajorDropItemType::EQUIPMENT; });
    EditRow(TableManager::StageInfoTable(), CommonGame::StagesOfTheme(entry.themeId).front()->Id,
            [&](StageInfoData& row) { row.BossDropItemGroupNo = manyDrops; });
    const UIManagedPanel& popup = OpenSelector<UIDragonDungeonPopup>(entry.themeId);
    Step();
    ScrollView& strip = popup.GetNode()
                            .GetComponentInChildren<UIStagePopupMajorDropList>()
                            ->GetNode()
                            .GetComponentInChildren<UIReuseScrollView>()
                            ->ScrollRect();
    // Position 1 is the far end of the strip. The ASSERT below requires that it really moved,
    // since a strip that cannot scroll would keep its place without any effort.
    strip.SetHorizontalNormalizedPosition(1);
    Step();
    const Vector2 scrolledTo = strip.ContentPosition();
    ASSERT_NE(scrolledTo, Vector2{}) << "the strip does not scroll";

    // A change in the entries held makes the popup draw itself again, which must not send the
    // strip back to its start.
    user->Items().SetItem(entry.costId, entry.cost * 3);
    Step();
    EXPECT_EQ(strip.ContentPosition(), scrolledTo);

    // A finger set down on an icon takes the strip back with it.
    constexpr Vector2 RIGHT{300, 0};
    const UIItemSlot& icon = *strip.GetNode().GetComponentInChildren<UIItemSlot>();
    const Vector2 start = RectTransform::Of(icon.GetNode()).WorldRect().Center();
    DragAndLetGo(start, RIGHT);
    // Dragging to the right carries the content along, so its x grows. If the icons swallowed the
    // drag, it would stay as it was.
    EXPECT_GT(strip.ContentPosition().x, scrolledTo.x) << "the icons took the drag";
    const Ref<UIItemInfoPopup> info = UIManagedPanel::Get<UIItemInfoPopup>();
    // The info popup may never have been made, in which case there is nothing to look at and the
    // check passes.
    EXPECT_FALSE(info && info->ActiveInHierarchy()) << "a drag is no tap";
}

TEST_F(AutoPlayTest, TheTickToGoOnFollowsTheKeysOfTheOpenSelector) {
    // The choice to go on is stored as on, so it is the entries held that decide whether the tick
    // shows. The three selectors each have to follow them.
    user->Flags().SetChallengeAutoBattleState(true);
    ExpectTheSelectorFollowsTheEntries(ThemeContentsType::GOLD_DUNGEON,
                                       &OpenSelector<UIDefaultStageSelectPopup>);
    ExpectTheSelectorFollowsTheEntries(ThemeContentsType::DRAGON_DUNGEON,
                                       &OpenSelector<UIDragonDungeonPopup>);
    ExpectTheSelectorFollowsTheEntries(ThemeContentsType::MIDDLE_BOSS,
                                       &OpenSelector<UIChallengeBossInfoPopup>);
}

TEST_F(AutoPlayTest, AutoPlayPaysNothingItselfAndAsksTheFlowForTheRuns) {
    user->Items().SetItem(GameVariables::ChallengeKeyItemId, 5);
    Ref<UIAutoPlayConfirmPopup> popup = Open(VAULT_STAGE_1);
    // 1 + 2 = 3 runs are asked for. The popup puts that number in the event and leaves the 5 keys
    // alone; the payment belongs to the flow that starts the stage.
    popup->OnCountBtnClick(2);
    popup->OnEnterBtnClick();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].AutoPlayCount, 3);
    EXPECT_EQ(Keys(), 5);
}

TEST_F(AutoPlayTest, AnUnclearedStageIsNotAutoCleared) {
    user->Items().SetItem(GameVariables::AutoClearTickerId, 7);
    // Nothing has cleared this second stage. Tickets are there, so the missing clear is the only
    // reason to refuse, and all 7 must remain.
    Ref<UIAutoPlayConfirmPopup> popup = Open(VAULT_STAGE_2);
    popup->OnTabBtnClick(1);
    popup->OnEnterBtnClick();
    Step();
    EXPECT_EQ(LastNotice(), "Clear this stage once before auto-clearing it.");
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::AutoClearTickerId), 7);
}

TEST_F(AutoPlayTest, AutoClearSumsTheRunsAndSpendsATicketARun) {
    user->Items().SetItem(GameVariables::AutoClearTickerId, 7);
    user->Stages().CheatAddClearStage(VAULT_STAGE_1);
    Ref<UIAutoPlayConfirmPopup> popup = Open(VAULT_STAGE_1);
    popup->OnTabBtnClick(1);
    ASSERT_EQ(popup->MaxCount(), 7);
    // 1 + 2 = 3 clears, which cost 3 of the 7 tickets and leave 4.
    popup->OnCountBtnClick(2);
    popup->OnEnterBtnClick();
    StepSeconds(0.5);
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::AutoClearTickerId), 4);
    EXPECT_TRUE(UIManagedPanel::Get<UIBulkUpgradeResultPopup>()->ActiveInHierarchy());
}

TEST_F(AutoPlayTest, UnderItsResultsAnAutoClearCountsFromTheTicketsLeft) {
    user->Items().SetItem(GameVariables::AutoClearTickerId, 7);
    user->Stages().CheatAddClearStage(VAULT_STAGE_1);
    Ref<UIAutoPlayConfirmPopup> popup = Open(VAULT_STAGE_1);
    popup->OnTabBtnClick(1);
    popup->OnCountBtnClick(2);
    popup->OnEnterBtnClick();
    StepSeconds(0.5);
    ASSERT_TRUE(UIManagedPanel::Get<UIBulkUpgradeResultPopup>()->ActiveInHierarchy());
    EXPECT_EQ(popup->MaxCount(), 4);
    // The count of 3 chosen before still fits in the 4 tickets left, so it stays and only the
    // limit changes from 7 to 4. The text is looked up in the popup itself, as the results lie
    // over it.
    EXPECT_EQ(WordsOf("RetryCountText", &popup->GetNode()), "Clears: 3 / 4");
}

// Clears are paid in tickets: a cleared dungeon stays open to them once the keys are spent.
TEST_F(AutoPlayTest, AClearedDungeonOpensItsClearsToTicketsWithoutKeys) {
    EditRow(TableManager::StageInfoTable(), VAULT_STAGE_1,
            [](StageInfoData& row) { row.ActivateStageId = 0; });
    user->Stages().CheatAddClearStage(VAULT_STAGE_1);
    // No keys at all, so the runs have nothing to pay with and only the clears' tab can offer any.
    user->Items().SetItem(GameVariables::ChallengeKeyItemId, 0);
    user->Items().SetItem(GameVariables::AutoClearTickerId, 5);
    Ref<UIAdventurePanel> map = PushPanel<UIAdventurePanel>();
    map->OnThemeIsSelected(CommonGame::FindStageRows(VAULT_STAGE_1)->theme.Id);
    Ref<UIDefaultStageSelectPopup> stages = UIManagedPanel::Get<UIDefaultStageSelectPopup>();
    ASSERT_TRUE(stages->GetNode().ActiveInHierarchy());

    stages->OnStartStage(VAULT_STAGE_1);
    Ref<UIAutoPlayConfirmPopup> popup = UIManagedPanel::Get<UIAutoPlayConfirmPopup>();
    ASSERT_TRUE(popup->GetNode().ActiveInHierarchy());
    popup->OnTabBtnClick(1);
    EXPECT_EQ(popup->MaxCount(), 5);
    popup->OnEnterBtnClick();
    StepSeconds(0.5);
    // The count was never touched and stands at its first value of 1, so one ticket goes: 5 - 1 =
    // 4.
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::AutoClearTickerId), 4);
}

}  // namespace
}  // namespace ember

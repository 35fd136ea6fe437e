/*
 * Checks the main screen as a whole: which view a tab opens, what the back key does, and where the
 * fight, its display, the notices and the popups stand for screens of several shapes. The fixture
 * shows one view controller over the shared tables, and tests open tabs either through the
 * controller or through the tab view's own buttons. Layout follows on later frames, so most tests
 * step before they compare rectangles in world units, where y grows upwards. Many run the same
 * checks over every pairing of screen height and tab, and their failure messages name the pairing.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "battle/flow/StageStarts.h"
#include "core/camera/CameraHandler.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/TextLayout.h"
#include "engine/graphics/text/TextBlock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/UIBattleFieldConfirmPopup.h"
#include "screens/battle_field/UIBattleFieldReservationPopup.h"
#include "screens/battle_field/UIBattleFieldView.h"
#include "screens/battle_field/UIStopTimer.h"
#include "screens/dungeons/UIDungeonView.h"
#include "screens/hud/IViewBase.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UIEffectInfoPopup.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/hud/UISleepMode.h"
#include "screens/hud/UIViewController.h"
#include "screens/quest_bar/UIQuestInfo.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/mail/MailRedDot.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/notices/NoticeRoom.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/HudRoom.h"

namespace ember {
namespace {

class UIViewControllerTest : public UITest {
protected:
    // The shared tables and the user manager are set up before the layout is shown, and the
    // controller's instance is taken only once the layout has created it. The last step gives it
    // one frame before a test starts.
    UIViewControllerTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Make<UserInfoManager>();
        Show(R"(<UIViewController name="views"/>)");
        views = &UIViewController::Instance();
        Step();
    }

    /// Everything that the display shows over the first stages: the stage's texts, the quest bar and three
    /// side buttons.
    static void FillTheHud() {
        // The nodes are sought below the fight's panel, so a node of the same name elsewhere in
        // the views cannot be taken for them. Each lookup is used without a null check, so a
        // renamed node stops the tests here.
        Node& hud = Shown("UIGamePanel");
        for (const std::string_view text : {"StageText", "PowerText", "RankingText", "TimeText"}) {
            hud.FindDescendant(text)->GetComponent<Text>()->SetText("Ashen Wood 1");
        }
        for (const std::string_view shown :
             {"TopStatusBar", "resValue1", "resValue2", "resValue3", "effect1", "effect2"}) {
            hud.FindDescendant(shown)->SetActive(true);
        }
        hud.FindDescendant("QuestInfo")->FindDescendant("ExtendedObj")->SetActive(true);
        hud.FindDescendant("QuestInfo")
            ->FindDescendant("TitleText")
            ->GetComponent<Text>()
            ->SetText("1.Defeat 5 monsters");
        for (const std::string_view button : {"MissionBtn", "MailBtn", "AdventureMapBtn"}) {
            hud.FindDescendant(button)->SetActive(true);
        }
    }

    /// Opens the tab over a display that shows what it does over the first stages, and lets it settle.
    void ShowTab(MainTabType tab) {
        // The display is filled after the tab has opened and before the frames run, so those
        // frames lay out the full display. It also means that FillTheHud overwrites texts a test
        // set earlier, such as the quest's title; a test that needs its own must set them after
        // this call and step again.
        views->OnMainTabBtnClick(tab);
        FillTheHud();
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            Step();
        }
    }

    // The rectangle is a copy taken at the time of the call, so it must be asked for again after a
    // step or a resize.
    static Rect RectOf(std::string_view name) {
        return Shown(name).GetComponent<RectTransform>()->WorldRect();
    }

    /// The side and stage buttons lay out their columns anew on the frame after their room changed.
    static constexpr int SETTLING_FRAMES = 3;
    /// Long enough for every notice to have gone.
    static constexpr double READ_SECONDS = 5;

    /// What the display gives to read: every text with words, of the fight's panel and of the bar below it,
    /// the tab's view aside.
    static std::vector<Rect> WordsOfTheDisplay() {
        std::vector<Rect> words;
        const Node& viewHolder = Shown("ViewHolder");
        for (const Text* text : Shown("views").GetComponentsInChildren<Text>()) {
            // A text without words takes up a rectangle too, but there is nothing in it to cover.
            if (!text->GetText().empty() && !text->GetNode().IsChildOf(&viewHolder)) {
                words.push_back(text->GetComponent<RectTransform>()->WorldRect());
            }
        }
        return words;
    }

    // The height of the area below the fight, which holds the open tab's view and the tab buttons.
    float BottomHeight() { return Shown("BottomPanelRt").GetComponent<RectTransform>()->Height(); }

    UIViewController* views = nullptr;
};

TEST_F(UIViewControllerTest, AMainSceneWithoutAFightHasItsViewsAtOnce) {
    EXPECT_TRUE(views->IsInitialized());
    EXPECT_TRUE(Shown("tabMenu").ActiveSelf());
    EXPECT_TRUE(views->GetNode().FindDescendant("tabCharacter")->ActiveSelf());
    EXPECT_TRUE(views->GetNode().FindDescendant("tabShop")->ActiveSelf());
    EXPECT_NE(views->View(MainTabType::MENU), nullptr);
    EXPECT_NE(views->View(MainTabType::CHARACTER), nullptr);
    EXPECT_NE(views->View(MainTabType::SHOP), nullptr);
}

TEST_F(UIViewControllerTest, TheBackKeyClosesAnOpenTabBeforeItAsksToQuit) {
    int quitQuestions = 0;
    // This replaces what the panel stack does when the key finds nothing to close, so a test
    // counts the questions instead of seeing a popup.
    UIPanelStackManager::Instance().OnClickEscape = [&quitQuestions] { ++quitQuestions; };
    UIMainTabView& tabs = views->MainTabView();
    tabs.OnTabBtnClick(MainTabType::ITEM);

    PressBack();
    // Only leaving the item tab is asked for here. Which tab type stands for a closed one is read
    // below, so the test does not depend on it.
    EXPECT_NE(tabs.CurTabType(), MainTabType::ITEM);
    EXPECT_EQ(quitQuestions, 0);

    const MainTabType closed = tabs.CurTabType();
    PressBack();
    // The second press must change nothing about the tabs and go on to the question, which is
    // asked exactly once over both presses.
    EXPECT_EQ(tabs.CurTabType(), closed);
    EXPECT_EQ(quitQuestions, 1);
}

TEST_F(UIViewControllerTest, TheBackKeyLeavesATabThatAStageResultSleepOrAFightBetweenPlayersHides) {
    int quitQuestions = 0;
    UIPanelStackManager::Instance().OnClickEscape = [&quitQuestions] { ++quitQuestions; };
    UIMainTabView& tabs = views->MainTabView();
    tabs.OnTabBtnClick(MainTabType::ITEM);

    // The card is only shown as a node and not pushed on the panel stack, so the tab has to stay
    // open because of the card itself. The key neither closes the tab nor asks to quit.
    Node* card = Show(R"(<UIGameResultPopup name="result"/>)");
    PressBack();
    EXPECT_EQ(tabs.CurTabType(), MainTabType::ITEM) << "under the result card";
    EXPECT_EQ(quitQuestions, 0);

    // The reference is kept so that the stack can still be asked about the panel once the key has
    // taken it off.
    const Ref<UIManagedPanel> over = PushPanel<UIEffectInfoPopup>();
    PressBack();
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*over)) << "a panel over the card takes the key";
    EXPECT_EQ(tabs.CurTabType(), MainTabType::ITEM);

    // The card goes first, so that the fight between players alone keeps the tab open in the next
    // press.
    card->SetActive(false);
    UICanvas::Instance().SetPVPUI(true);
    PressBack();
    EXPECT_EQ(tabs.CurTabType(), MainTabType::ITEM) << "under the fight between players";
    UICanvas::Instance().SetPVPUI(false);

    views->SleepMode().StartSleepMode();
    // The press under the fight between players is not checked for a question, so the count is
    // taken afresh here and not expected to be 0.
    const int asked = quitQuestions;
    PressBack();
    EXPECT_EQ(tabs.CurTabType(), MainTabType::ITEM) << "under sleep mode";
    EXPECT_EQ(quitQuestions, asked);
}

/// With no tab open, the chat's one-line bar stands between the fight and the tab buttons.
constexpr float EMPTY_BOTTOM = 110 + 44;

TEST_F(UIViewControllerTest, TheBottomAreaFollowsTheShapeOfTheScreen) {
    struct Case {
        int width;
        int height;
        bool isEmpty;
        float bottom;
    };
    // A 1080 by 1920 screen is exactly 16:9 and gives 960 + 80 = 1040. At 1080 by 2340 the ratio
    // is 1.21875 times as tall, so the area grows to 960 * 1.21875 + 80 = 1250. With an empty tab
    // the height is fixed at 110 + 44 = 154.
    const Case cases[] = {
        {1080, 1920, false, 1040},
        {1080, 1920, true, EMPTY_BOTTOM},
        {1080, 2340, false, 960 * (2340.f / 1080.f) / (16.f / 9.f) + 80},
    };
    for (const Case& c : cases) {
        Screen::SetOffscreenSize(c.width, c.height);
        views->UpdateView(c.isEmpty);
        EXPECT_NEAR(BottomHeight(), c.bottom, 0.5f) << c.width << "x" << c.height;
    }
}

// Two ways lead to the same layout: the controller noticing a new screen size on a frame, and a
// tab being opened at that size. This compares them with each other, so it needs no expected
// heights of its own.
TEST_F(UIViewControllerTest, AfterAResizeTheOpenTabIsLaidOutAsWhenItIsOpenedAnew) {
    struct Size {
        int width;
        int height;
    };
    // The first size keeps the 16:9 shape at half the scale, the second is taller, and the third
    // is wider than it is high.
    const Size sizes[] = {{540, 960}, {1080, 2340}, {800, 600}};
    UIMainTabView& tabs = views->MainTabView();
    for (const MainTabType tab : {MainTabType::EMPTY, MainTabType::CHARACTER, MainTabType::NONE}) {
        for (const Size& size : sizes) {
            // Each round starts from the same screen, so that the next size is a real change and
            // not what the previous round left.
            Screen::SetOffscreenSize(1080, 1920);
            // The button is clicked only when another tab is current, so the test does not lean on
            // what a click on the open tab's own button does.
            if (tabs.CurTabType() != tab) {
                tabs.OnTabBtnClick(tab);
            }
            Step();
            Screen::SetOffscreenSize(size.width, size.height);
            Step();
            // The height has to be read before the click below, which lays the area out anew and
            // would hide a resize that was missed.
            const float resized = BottomHeight();
            views->OnMainTabBtnClick(tab);
            EXPECT_NEAR(resized, BottomHeight(), 0.5f)
                << static_cast<int>(tab) << " " << size.width << "x" << size.height;
        }
    }
}

TEST_F(UIViewControllerTest, TheFightersStandOnTheBottomOfTheBattleAreaOverTheTabs) {
    Screen::SetOffscreenSize(1080, 1920);
    // World coordinates count the bottom area in: over an empty tab the ground is at 154 + 160 =
    // 314, and over the item view at 1040 + 160 = 1200.
    const auto ground = [] { return Shown("FightGround").GetComponent<RectTransform>()->WorldRect().y; };
    views->OnMainTabBtnClick(MainTabType::EMPTY);
    EXPECT_NEAR(ground(), EMPTY_BOTTOM + 160, 0.5f);
    views->OnMainTabBtnClick(MainTabType::ITEM);
    EXPECT_NEAR(ground(), 1040 + 160, 0.5f);
}

TEST_F(UIViewControllerTest, EachViewMovesTheFightersFromWhereTheyStandOverItsTabs) {
    Screen::SetOffscreenSize(1080, 1920);
    // The anchored position is relative to the parent, so the height of the bottom area drops out.
    // The item view and the empty tab both give 160 here, though their world heights differ.
    const auto ground = [] {
        return Shown("FightGround").GetComponent<RectTransform>()->AnchoredPosition().y;
    };
    struct Case {
        MainTabType tab;
        float height;
    };
    // The skill bar hides the compact skill list and lowers them into its room, as the item view and the
    // empty tab hide it; the others keep the list and lift them over it.
    const Case cases[] = {{MainTabType::NONE, 160 - 80},      {MainTabType::MENU, 160 + 35},
                          {MainTabType::CHARACTER, 160 + 35}, {MainTabType::SHOP, 160 + 35},
                          {MainTabType::DOLL, 160 + 35},      {MainTabType::SKILL, 160 + 35},
                          {MainTabType::CHARACTER, 160 + 35}, {MainTabType::ITEM, 160},
                          {MainTabType::EMPTY, 160},          {MainTabType::NONE, 160 - 80}};
    // The order matters. The character tab comes twice after different tabs, and the list ends as
    // it began, so an offset added to the last position instead of to the base of 160 would show
    // up: the skill bar must give 80 both times and the character tab 195 both times.
    for (const Case& c : cases) {
        views->OnMainTabBtnClick(c.tab);
        EXPECT_NEAR(ground(), c.height, 0.5f) << static_cast<int>(c.tab);
    }
}

TEST_F(UIViewControllerTest, OverTheCompactSkillListTheFightersStandAboveItsGauge) {
    for (const int height : {1920, 2400}) {
        Screen::SetOffscreenSize(1080, height);
        for (const MainTabType tab : {MainTabType::SKILL, MainTabType::CHARACTER, MainTabType::MENU,
                                      MainTabType::DOLL, MainTabType::SHOP}) {
            ShowTab(tab);
            // The list has to be in view, or the two comparisons below would measure against
            // something the player does not see.
            ASSERT_TRUE(Shown("UIGamePanel").FindDescendant("SkillView")->ActiveInHierarchy());
            // The lower edge of the ground is where the fighters' feet are, so it must not lie
            // below the top of the gauge or of the list.
            const float feet = RectOf("FightGround").y;
            EXPECT_GE(feet, RectOf("LifeTimeGauge").YMax()) << height << " " << static_cast<int>(tab);
            EXPECT_GE(feet, RectOf("SkillView").YMax()) << height << " " << static_cast<int>(tab);
        }
    }
}

TEST_F(UIViewControllerTest, OverATabTheQuestBarMovesUpAndLeavesTheFightersTheirRoom) {
    for (const int height : {1920, 2400}) {
        Screen::SetOffscreenSize(1080, height);
        for (const MainTabType tab :
             {MainTabType::EMPTY, MainTabType::CHARACTER, MainTabType::ITEM, MainTabType::SKILL,
              MainTabType::DOLL, MainTabType::SHOP, MainTabType::MENU, MainTabType::NONE}) {
            ShowTab(tab);
            // The same name is looked up in the effect row and in the whole panel. The two results
            // are equal only if the quest bar has been moved into the row; when the row lacks it,
            // they differ. Over the empty tab it must stay outside.
            const bool isBesideTheEffects = Shown("effectRow").FindDescendant("QuestInfo") ==
                                            Shown("UIGamePanel").FindDescendant("QuestInfo");
            EXPECT_EQ(isBesideTheEffects, tab != MainTabType::EMPTY)
                << height << " " << static_cast<int>(tab);
            // What is left between the lower edge of the upper display and the fighters' feet. It
            // may be less than the full fight height, but not less than the share of it that
            // MIN_FIT allows.
            const float room = RectOf("hudTop").YMin() - RectOf("FightGround").y;
            EXPECT_GE(room, CameraHandler::FIGHT_HEIGHT * CameraHandler::MIN_FIT)
                << height << " " << static_cast<int>(tab);
        }
    }
}

TEST_F(UIViewControllerTest,
       TheStageButtonsOfARepeatedChallengeKeepClearOfTheSkillListAndTheFightersOverEveryTab) {
    for (const int height : {1920, 2400}) {
        Screen::SetOffscreenSize(1080, height);
        for (const MainTabType tab :
             {MainTabType::EMPTY, MainTabType::CHARACTER, MainTabType::ITEM, MainTabType::SKILL,
              MainTabType::DOLL, MainTabType::SHOP, MainTabType::MENU, MainTabType::NONE}) {
            // The three stage buttons and their words are set before ShowTab, so that its settling
            // frames lay them out. They are set again for each tab, as opening one may change the
            // display.
            Shown("UIGamePanel").FindDescendant("AutoPlayObj")->SetActive(true);
            Shown("AutoPlayTitleText").GetComponent<Text>()->SetText("Boss challenge");
            Shown("AutoPlayCountText").GetComponent<Text>()->SetText("Until it falls");
            Shown("UIGamePanel").FindDescendant("SurrenderBtn")->SetActive(true);
            Shown("UIGamePanel").FindDescendant("_buttonSpeedMode")->SetActive(true);
            Shown("_textRemainSpeedModeTime").GetComponent<Text>()->SetText("Off");
            ShowTab(tab);
            for (const std::string_view button : {"AutoPlayObj", "SurrenderBtn", "_buttonSpeedMode"}) {
                const Rect place = RectOf(button);
                // The buttons must start above the lower display, which is checked as one block;
                // half a unit is allowed for rounding.
                EXPECT_GE(place.YMin(), RectOf("hudBottom").YMax() - 0.5f)
                    << button << " " << height << " " << static_cast<int>(tab);
                // To the left the limit is the right edge of the side buttons, and to the right,
                // in the check below, the 1080 units of the screen's width.
                EXPECT_GE(place.XMin(), RectOf("sideButtons").XMax())
                    << button << " " << height << " " << static_cast<int>(tab);
                EXPECT_LE(place.XMax(), 1080) << button << " " << height << " " << static_cast<int>(tab);
                // Above the fighters: in the display over them, or higher than they stand tall.
                const float fightTop = RectOf("FightGround").y + CameraHandler::FIGHT_HEIGHT;
                // Taking the smaller of the two heights makes it enough for a button to meet one
                // of them. When the upper display hangs low, a button may stand as low as its
                // lower edge; when it is far up, clearing the fighters' full height will do.
                EXPECT_GE(place.YMin(), std::min(RectOf("hudTop").YMin(), fightTop) - 0.5f)
                    << button << " " << height << " " << static_cast<int>(tab);
            }
        }
    }
}

// Over an open view the notices keep off its rows and show one at a time; they cover none of the display's
// words, unless over a view the fight has no band free of them, where the one notice stands below the status
// bar.
TEST_F(UIViewControllerTest, NoticesCoverNoneOfTheDisplaysWordsNorAnOpenViewInEveryLayout) {
    constexpr double SETTLING_SECONDS = 0.3;
    /// The tallest notice and the gaps around it.
    constexpr float NOTICE_ROOM = TALLEST_NOTICE + 40;
    for (const int height : {1920, 2400}) {
        Screen::SetOffscreenSize(1080, height);
        for (const MainTabType tab :
             {MainTabType::NONE, MainTabType::DOLL, MainTabType::ITEM, MainTabType::EMPTY}) {
            // The boss's warning takes room in the fight and can leave the notices no free band,
            // so each layout is tried with it and without it.
            for (const bool isBossComing : {false, true}) {
                ShowTab(tab);
                // The stage's banner and the boss's warning, which stand over the fight for a moment.
                Shown("UIGamePanel").FindDescendant("StartStageNameText")->SetActive(true);
                Shown("StartStageNameText").GetComponent<Text>()->SetText("(Normal) Ashen Wood 1");
                Shown("UIGamePanel").FindDescendant("BossStart")->SetActive(isBossComing);
                Shown("UIGamePanel")
                    .FindDescendant("BossNameText")
                    ->GetComponent<Text>()
                    ->SetText("Old Bramblemaw");
                // Two notices of progress go around one of plain words. Over a view the plain
                // words push the first one out and the last one waits, which leaves one on show;
                // over the empty tab all three stand at once.
                UINoticeManager::ShowLevelUpNotice("Level 8 reached!");
                UINoticeManager::ShowDefaultNotice("Not enough Monster Meat");
                UINoticeManager::ShowLevelUpNotice("A new region opens!");
                StepSeconds(SETTLING_SECONDS);

                const std::string layout =
                    fmt::format("{} {} {}", height, static_cast<int>(tab), isBossComing);
                const bool isOverAView = tab != MainTabType::EMPTY;
                const std::vector<NoticeBase*> notices = Node::FindComponents<NoticeBase>();
                ASSERT_EQ(notices.size(), isOverAView ? 1 : 3) << layout;
                EXPECT_TRUE(IsTextShown("Not enough Monster Meat")) << layout;
                // There may be no band at all, in which case the optional is empty. A band lower
                // than NOTICE_ROOM counts as none, as the tallest notice would not fit into it.
                const std::optional<Band> free = FreeBandOfHud();
                const bool hasFreeBand = free && free->Height() >= NOTICE_ROOM;
                for (const NoticeBase* notice : notices) {
                    const Rect place = notice->GetComponent<RectTransform>()->WorldRect();
                    if (isOverAView) {
                        // These two limits hold even without a free band: the notice stays off the
                        // view's rows and below the status bar.
                        EXPECT_FALSE(place.Overlaps(RectOf("ViewHolder"))) << layout;
                        EXPECT_LE(place.YMax(), RectOf("TopStatusBar").YMin()) << layout;
                    }
                    for (const Rect& words : WordsOfTheDisplay()) {
                        // The overlap is judged only when there is a band that could have held the
                        // notice. Without one the expectation passes whatever the notice covers.
                        EXPECT_TRUE(!hasFreeBand || !place.Overlaps(words)) << layout << " at " << words.y;
                    }
                }
                // The notices have to be gone before the next layout, or they would be counted
                // among its own and the expected 1 or 3 would be off.
                StepSeconds(READ_SECONDS);
            }
        }
    }
}

// Over a tab the fight has room for one notice: the others wait their turn instead of covering the rows,
// progress on show gives way to words at once, and words on show or waiting are not said twice.
TEST_F(UIViewControllerTest, OverATabTheNoticesShowOneAfterAnotherClearOfItsRows) {
    constexpr double DISPLAY_SECONDS = 3.6;
    ShowTab(MainTabType::CHARACTER);
    // Seven calls end in three turns. "Upgraded" is progress and gives way to the first "Not
    // enough Monster Meat", whose two repeats are dropped while it shows. The gold waits its turn,
    // and of the two levels that wait only the later one, level 9, is shown.
    UINoticeManager::ShowLevelUpNotice("Upgraded");
    for (int tap = 0; tap < 3; ++tap) {
        UINoticeManager::ShowDefaultNotice("Not enough Monster Meat");
    }
    UINoticeManager::ShowDefaultNotice("Not enough gold");
    UINoticeManager::ShowLevelUpNotice("Level 8 reached!");
    UINoticeManager::ShowLevelUpNotice("Level 9 reached!");
    Step();

    const std::vector<std::string> turns{"Not enough Monster Meat", "Not enough gold", "Level 9 reached!"};
    for (const std::string& words : turns) {
        const std::vector<NoticeBase*> notices = Node::FindComponents<NoticeBase>();
        // Exactly one notice, together with its words being shown, also proves that none of the
        // other words are on show during this turn.
        ASSERT_EQ(notices.size(), 1) << words;
        EXPECT_TRUE(IsTextShown(words));
        const Rect place = notices.front()->GetComponent<RectTransform>()->WorldRect();
        EXPECT_FALSE(place.Overlaps(RectOf("ViewHolder"))) << words;
        EXPECT_LE(place.YMax(), RectOf("TopStatusBar").YMin()) << words;
        // The wait outlasts the notice on show but not the one after it, and the extra frame lets
        // the next take its place. A much longer wait would skip a turn.
        StepSeconds(DISPLAY_SECONDS);
        Step();
    }
    EXPECT_TRUE(Node::FindComponents<NoticeBase>().empty());
    EXPECT_FALSE(IsTextShown("Upgraded"));
    EXPECT_FALSE(IsTextShown("Level 8 reached!"));
}

// Once the tab closes the fight has room again, and what waited shows at once.
TEST_F(UIViewControllerTest, TheNoticesThatWaitOverATabShowAtOnceWhenItCloses) {
    ShowTab(MainTabType::ITEM);
    UINoticeManager::ShowDefaultNotice("Not enough Monster Meat");
    UINoticeManager::ShowDefaultNotice("Not enough gold");
    Step();
    // The second notice must be waiting at this point; otherwise its showing after the tab closes
    // would prove nothing.
    EXPECT_FALSE(IsTextShown("Not enough gold"));

    // Only a few frames pass here, far less than a notice's time on show, so both sentences must
    // be up together and not one after the other.
    ShowTab(MainTabType::EMPTY);
    EXPECT_TRUE(IsTextShown("Not enough Monster Meat"));
    EXPECT_TRUE(IsTextShown("Not enough gold"));
}

TEST_F(UIViewControllerTest, AQuestsTitleStaysOnOneLineBesideEveryEffectOverEveryTab) {
    for (const int height : {1920, 2400}) {
        Screen::SetOffscreenSize(1080, height);
        for (const MainTabType tab :
             {MainTabType::CHARACTER, MainTabType::ITEM, MainTabType::DOLL, MainTabType::MENU}) {
            for (const std::string_view title : {"Pick up loot", "Descend the Well of Souls"}) {
                Node& hud = Shown("UIGamePanel");
                // All six effects are turned on, so the row they share with the quest bar is at
                // its fullest and the title has the least room.
                for (const std::string_view effect :
                     {"effect1", "effect2", "effect3", "effect4", "effect5", "effect6"}) {
                    hud.FindDescendant(effect)->SetActive(true);
                }
                // ShowTab writes a title of its own into the quest bar, so the words under test
                // have to come after it.
                ShowTab(tab);
                Node& quest = *hud.FindDescendant("QuestInfo");
                quest.FindDescendant("TitleText")->GetComponent<Text>()->SetText(title);
                quest.FindDescendant("ValueText")->GetComponent<Text>()->SetText("(100/100)");
                // A finished quest with a full count and a reward shows the most beside its title,
                // which narrows the title further.
                quest.FindDescendant("CompleteObj")->SetActive(true);
                quest.FindDescendant("RewardText")->GetComponent<Text>()->SetText("× 1,344");
                // The texts were written straight into their nodes, so the place of the reward has
                // to be worked out by hand here, before the frames that lay out the row.
                quest.GetComponent<UIQuestInfo>()->UpdateRewardUIPosition();
                for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
                    Step();
                }
                const Text& words = *quest.FindDescendant("TitleText")->GetComponent<Text>();
                const Vector2 box = words.GetComponent<RectTransform>()->CurrentRect().Size();
                // The words are arranged in the box that the layout really gave them. Both checks
                // are needed: a single line can still run out of its box, and words that fit may
                // have been broken in two.
                const TextBlock& block = words.Lines().Arrange(box);
                EXPECT_EQ(block.lines.size(), 1) << height << " " << static_cast<int>(tab) << " " << title;
                EXPECT_FALSE(block.Overflows()) << height << " " << static_cast<int>(tab) << " " << title;
            }
        }
    }
}

TEST_F(UIViewControllerTest, ManySideButtonsFoldOverATabAndEachStaysReachable) {
    const std::string_view buttons[] = {"MissionBtn",      "EventBtn",           "ArticleBtn",
                                        "MailBtn",         "AdBuffEffectBtnObj", "EquipmentBtn",
                                        "AdventureMapBtn", "OfflineRewardObj"};
    Node& hud = Shown("UIGamePanel");
    for (const int height : {1920, 2400}) {
        Screen::SetOffscreenSize(1080, height);
        ShowTab(MainTabType::CHARACTER);
        for (const std::string_view button : buttons) {
            // ShowTab itself turns on only three of these eight, so the rest follow here and need
            // settling frames of their own.
            hud.FindDescendant(button)->SetActive(true);
        }
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            Step();
        }
        // No more than three buttons wide, so the fighters at the middle stay in view.
        EXPECT_LE(RectOf("sideButtons").XMax(), 1080 * 0.4f) << height;
        // An assertion, because everything after it works through this toggle. At this point the
        // drawer is still shut.
        ASSERT_TRUE(Shown("sideButtonsToggle").ActiveInHierarchy()) << height;
        // The map is the way on, so it never hides in the drawer.
        EXPECT_TRUE(hud.FindDescendant("AdventureMapBtn")->ActiveInHierarchy()) << height;
        // The button's signal is emitted directly, so this tests the drawer and not whether a tap
        // would reach the button. With the drawer open all eight buttons must be in view, those
        // outside it included.
        hud.FindDescendant("sideButtonsToggle")->GetComponentInChildren<Button>()->clicked.Emit();
        Step();
        for (const std::string_view button : buttons) {
            EXPECT_TRUE(hud.FindDescendant(button)->ActiveInHierarchy()) << button << " " << height;
        }
        // The second click shuts the drawer again, which the next screen height counts on.
        hud.FindDescendant("sideButtonsToggle")->GetComponentInChildren<Button>()->clicked.Emit();
        Step();
        EXPECT_FALSE(hud.FindDescendant("sideButtonsDrawerView")->ActiveSelf()) << height;
    }
}

TEST_F(UIViewControllerTest, ASideButtonThatComesOrGoesMovesNoOtherAndComesBackToItsPlace) {
    Node& hud = Shown("UIGamePanel");
    const auto settle = [this] {
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            Step();
        }
    };
    const std::string_view buttons[] = {"MissionBtn", "EventBtn", "MailBtn", "AdventureMapBtn"};
    // Where each button in view stands, the drawer aside.
    const auto places = [&] {
        std::map<std::string_view, Vector2> found;
        for (const std::string_view button : buttons) {
            // A button folded into the shut drawer has no place to compare, so it is left out of
            // the map.
            if (hud.FindDescendant(button)->ActiveInHierarchy()) {
                const Rect place = RectOf(button);
                found[button] = {place.x, place.y};
            }
        }
        return found;
    };
    const auto expectKept = [](const auto& before, const auto& after, std::string_view when) {
        // Only the buttons of the earlier map are compared, so one that has newly come into view
        // does not fail the check. The assertion leaves just this lambda, which keeps at() from
        // being called with a missing key, and the test itself goes on.
        for (const auto& [button, place] : before) {
            ASSERT_TRUE(after.contains(button)) << button << " " << when;
            EXPECT_NEAR(after.at(button).x, place.x, 0.5f) << button << " " << when;
            EXPECT_NEAR(after.at(button).y, place.y, 0.5f) << button << " " << when;
        }
    };
    for (const MainTabType tab : {MainTabType::EMPTY, MainTabType::CHARACTER}) {
        ShowTab(tab);
        // The event button is turned on as a neighbour that stays throughout, next to the mission
        // button that will go.
        hud.FindDescendant("EventBtn")->SetActive(true);
        settle();
        auto before = places();
        ASSERT_TRUE(before.contains("MissionBtn")) << static_cast<int>(tab);

        // The offline reward stands before the mission in the order, so it would push all down.
        hud.FindDescendant("OfflineRewardObj")->SetActive(true);
        settle();
        hud.FindDescendant("MissionBtn")->SetActive(false);
        settle();
        auto after = places();
        // The mission button is hidden by now, so its entry is taken out of the earlier map, or
        // the comparison would demand it. Its place is kept for the check after it comes back.
        const Vector2 mission = before.extract("MissionBtn").mapped();
        expectKept(before, after, "after one came and one went");

        hud.FindDescendant("MissionBtn")->SetActive(true);
        settle();
        // The offline reward is still in view here, so the mission button must find its old place
        // free even though a button that precedes it has come in the meantime.
        expectKept(std::map<std::string_view, Vector2>{{"MissionBtn", mission}}, places(), "back");
        // The reward goes again, so that the next tab also starts without it and sees it arrive.
        hud.FindDescendant("OfflineRewardObj")->SetActive(false);
    }
}

TEST_F(UIViewControllerTest, ATabShowsItsViewAndHidesTheOthers) {
    views->OnMainTabBtnClick(MainTabType::MENU);
    // The second click on the same tab must leave its view open: through the controller a tab is
    // set, not switched on and off.
    views->OnMainTabBtnClick(MainTabType::MENU);
    EXPECT_TRUE(views->View(MainTabType::MENU)->ActiveSelf());
    views->OnMainTabBtnClick(MainTabType::EMPTY);
    EXPECT_FALSE(views->View(MainTabType::MENU)->ActiveSelf());
}

TEST_F(UIViewControllerTest, EveryTabOpensItsOwnView) {
    for (MainTabType tab : {MainTabType::CHARACTER, MainTabType::ITEM, MainTabType::SKILL, MainTabType::DOLL,
                            MainTabType::SHOP, MainTabType::MENU}) {
        views->OnMainTabBtnClick(tab);
        EXPECT_TRUE(views->View(tab)->ActiveSelf()) << static_cast<int>(tab);
    }
}

// A contents fight takes the screen for itself, whereas the adventure and a duel go on above an
// open tab. Each kind of fight is tried over three tabs.
TEST_F(UIViewControllerTest, AContentsFightClosesTheOpenTabButTheAdventureAndADuelLeaveIt) {
    UIMainTabView& tabs = *Node::FindComponent<UIMainTabView>();
    const struct {
        ThemeContentsType content;
        bool closes;
    } cases[] = {
        {ThemeContentsType::GUILDBOSS_RAID, true}, {ThemeContentsType::BOSS_RAID, true},
        {ThemeContentsType::ORDEAL_DUNGEON, true}, {ThemeContentsType::FINAL_TOWER, true},
        {ThemeContentsType::SoulTower, true},      {ThemeContentsType::EVENT_DUNGEON, true},
        {ThemeContentsType::ADVENTURE, false},     {ThemeContentsType::Arena, false},
    };
    for (const auto& c : cases) {
        for (const MainTabType tab : {MainTabType::MENU, MainTabType::ITEM, MainTabType::CHARACTER}) {
            if (tabs.CurTabType() != tab) {
                tabs.OnTabBtnClick(tab);
            }
            StageStarts::UncoverContentFight(c.content);
            // The view and the tab view's current type are checked apart, as one could change
            // without the other: a hidden view with its tab still current, or the reverse.
            EXPECT_EQ(views->View(tab)->ActiveSelf(), !c.closes) << EnumName(c.content);
            EXPECT_EQ(tabs.CurTabType() == tab, !c.closes) << EnumName(c.content);
        }
    }
}

// A battle field or dungeon fight has the battle area for itself, with its strip below what the fight shows
// at its foot.
TEST_F(UIViewControllerTest, AStripFightHasNoViewOverItWhetherTheMenuWasATabOrOpenedAlone) {
    UIMainTabView& tabs = *Node::FindComponent<UIMainTabView>();
    Player::BattleField::ReservationEndTime = 280;
    // Both strips are handled through their common base. The dungeon's is sought among inactive
    // nodes too, as it has not been shown yet.
    IViewBase* const strips[] = {UIBattleFieldView::Find(),
                                 Node::FindComponent<UIDungeonView>(Inactive::INCLUDE)};
    // The menu can be opened as a tab, which changes the current tab type, or by the quick menu
    // button. A strip has to close it in both cases.
    const std::function<void()> openings[] = {
        [&] { tabs.OnTabBtnClick(MainTabType::MENU); },
        [&] { views->OnQuickMenuBtnClick(); },
    };
    for (IViewBase* strip : strips) {
        // The pointer is checked before the next line takes the strip's name from it.
        ASSERT_TRUE(strip);
        SCOPED_TRACE(strip->GetNode().Name());
        for (const std::function<void()>& open : openings) {
            open();
            // The menu must really be on show first, or its absence after the strip appears would
            // prove nothing.
            ASSERT_TRUE(views->View(MainTabType::MENU)->ActiveSelf());
            strip->Show();
            Step();
            EXPECT_FALSE(views->View(MainTabType::MENU)->ActiveSelf());
            EXPECT_NE(tabs.CurTabType(), MainTabType::MENU);
            const Rect foot = RectOf("hudBottom");
            const Rect bar = strip->GetNode().GetComponent<RectTransform>()->WorldRect();
            // The lowest part of the fight's display has to begin at or above the strip's upper
            // edge.
            EXPECT_GE(foot.YMin(), bar.YMax()) << "the strip covers the foot of the fight";
            // The strip is hidden again so that the next way of opening the menu starts without a
            // strip.
            strip->Hide();
        }
    }
}

// The pause left shows over the questions that stop a battle field fight, and must hide none of what they
// hold.
TEST_F(UIViewControllerTest, ThePauseLeftCoversNeitherQuestionOfABattleFieldFight) {
    Player::BattleField::ReservationEndTime = 280;
    UIBattleFieldView& view = *UIBattleFieldView::Find();
    view.Show();
    // The pause is started once and must still be on show for all four checks, two heights with
    // two questions each, which take one frame apiece.
    view.StopTimer().Show(3, "Pause left", {});
    // Each question comes with the name of its popup and of the framed part inside it. The popups
    // open and close through different calls, so these are held as functions.
    struct Question {
        std::string_view popup;
        std::string_view frame;
        std::function<void()> open;
        std::function<void()> close;
    };
    const Question questions[] = {
        {"BattleFieldReservationPopup", "frame", [&] { view.GetUIBattleFieldReservationPopup().Open(); },
         [&] { view.GetUIBattleFieldReservationPopup().Close(); }},
        {"BattleFieldConfirmPopup", "card",
         [&] {
             view.GetUIBattleFieldConfirmPopup().Open("Give up this fight?", BtnType::TWO_BTN, {}, {}, {},
                                                      false, "");
         },
         [&] { view.GetUIBattleFieldConfirmPopup().Close(); }},
    };
    for (const int height : {1920, 2340}) {
        Screen::SetOffscreenSize(1080, height);
        for (const Question& question : questions) {
            question.open();
            Step();
            // Both parts are looked up below their own owner, since a name such as "frame" is too
            // common to search for in the whole screen. What must stay clear is the frame that
            // holds the question, not the popup's entire area.
            const Rect timer =
                Shown("_goWrap", &Shown("BattleFieldStopTimer")).GetComponent<RectTransform>()->WorldRect();
            const Rect frame =
                Shown(question.frame, &Shown(question.popup)).GetComponent<RectTransform>()->WorldRect();
            EXPECT_FALSE(timer.Overlaps(frame)) << question.popup << " at " << height;
            // One question is closed before the next opens, so each is measured alone.
            question.close();
        }
    }
}

// The questions that stop a battle field fight are no panels, yet they cover the fight: the back key must not
// ask to leave the game behind them while the pause left runs out.
TEST_F(UIViewControllerTest, TheBackKeyAsksNotToQuitOverEitherQuestionOfABattleFieldFight) {
    int quitQuestions = 0;
    UIPanelStackManager::Instance().OnClickEscape = [&quitQuestions] { ++quitQuestions; };
    Player::BattleField::ReservationEndTime = 280;
    UIBattleFieldView& view = *UIBattleFieldView::Find();
    view.Show();
    view.StopTimer().Show(3, "Pause left", {});
    bool cancelled = false;
    // The two popups tell that they are open in different ways, one by IsOpen and the other by its
    // active node; this joins them into one answer.
    const auto stands = [&view] {
        return view.GetUIBattleFieldReservationPopup().IsOpen() ||
               view.GetUIBattleFieldConfirmPopup().GetNode().ActiveSelf();
    };
    const std::pair<std::string_view, std::function<void()>> questions[] = {
        {"automatic end", [&] { view.GetUIBattleFieldReservationPopup().Open(); }},
        {"give up",
         [&] {
             // The flag is set by the callback for declining. It shows that the back key went
             // through the question's own answer and did not merely hide the popup.
             view.GetUIBattleFieldConfirmPopup().Open(
                 "Give up this fight?", BtnType::TWO_BTN, {}, {}, [&cancelled] { cancelled = true; }, false,
                 "");
         }},
    };
    for (const auto& [name, open] : questions) {
        open();
        Step();
        // The question must be up before the key is pressed, or the press would test the bare
        // fight.
        ASSERT_TRUE(stands()) << name;
        PressBack();
        EXPECT_EQ(quitQuestions, 0) << name;
        EXPECT_FALSE(stands()) << name << ": the key answers it as Cancel does";
        // Both popups are closed and the count is reset whatever the key did, so a failure with
        // the first question does not carry over into the second.
        view.GetUIBattleFieldReservationPopup().Close();
        view.GetUIBattleFieldConfirmPopup().Close();
        quitQuestions = 0;
    }
    EXPECT_TRUE(cancelled) << "the give-up question was declined";
}

// A strip that shows while a tab is open, as when the player opens one during the fight, leaves the tab its
// room.
TEST_F(UIViewControllerTest, AFightStripLeavesTheOpenTabItsRoom) {
    Node::FindComponent<UIMainTabView>()->OnTabBtnClick(MainTabType::CHARACTER);
    Step();
    // The height is taken with the tab open and no strip yet, and the strip must not change it at
    // all, hence the exact comparison below.
    const float room = RectOf("BottomPanelRt").height;
    // The strip's node is handed over without showing the dungeon view, so only the controller's
    // handling of a strip is at work.
    views->SetFightStrip(&Node::FindComponent<UIDungeonView>(Inactive::INCLUDE)->GetNode());
    Step();
    EXPECT_EQ(RectOf("BottomPanelRt").height, room);
    // The controller lets go of the node again, so no strip is left set at the end.
    views->SetFightStrip(nullptr);
}

// Three columns of side buttons and the stage buttons' column leave the banner a room of 258, where a name of
// a tower's floor shrinks to fit one line instead of breaking in two; a name too long for one line at a small
// size breaks rather than spill out of the room.
TEST_F(UIViewControllerTest, TheStageBannerShrinksToOneLineInItsNarrowestRoom) {
    constexpr float NARROWEST_ROOM = 258;
    ShowTab(MainTabType::NONE);
    Node& hud = Shown("UIGamePanel");
    // The narrow width is set by hand after the tab has settled, which spares the test from
    // building the three columns that would cause it.
    hud.FindDescendant("stageBannerRoom")->GetComponent<RectTransform>()->SetWidth(NARROWEST_ROOM);
    Node& banner = *hud.FindDescendant("StartStageNameText");
    banner.SetActive(true);
    Text& name = *banner.GetComponent<Text>();
    struct Case {
        const char* name;
        size_t lines;
    };
    // The shorter name must come out in one line and the longer one in two. Neither may overflow,
    // so shrinking and breaking are both tested.
    for (const Case& c : {Case{"Ordeal Tower 1F", 1}, Case{"(Normal) Forgotten Vault 1", 2}}) {
        name.SetText(c.name);
        Step();
        const Vector2 box = banner.GetComponent<RectTransform>()->CurrentRect().Size();
        // If the banner's box had not taken the width of its room, the line counts below would be
        // measured at a different size.
        ASSERT_EQ(box.x, NARROWEST_ROOM);
        EXPECT_EQ(name.Lines().Arrange(box).lines.size(), c.lines) << c.name;
        EXPECT_FALSE(name.Lines().Overflows(box)) << c.name;
    }
}

TEST_F(UIViewControllerTest, TheMailIsAskedAtMostEvery30Seconds) {
    *MailRedDot::NeedRedDot = false;
    views->AsyncCheckNewMail();
    // The time is copied, so that the later calls, which write to the same place, can be compared
    // with it.
    const std::optional<DateTime> first = *MailRedDot::NextNewCheckTime;
    ASSERT_TRUE(first);
    StepSeconds(1);
    views->AsyncCheckNewMail();
    const std::optional<DateTime> second = *MailRedDot::NextNewCheckTime;
    ASSERT_TRUE(second);
    // One second after the first call, the second one still moves the time of the next check on.
    EXPECT_GT(*second, *first);
    StepSeconds(10);
    views->AsyncCheckNewMail();
    // Ten seconds later the call falls inside the wait that the second one set, so the time must
    // stay exactly as it was.
    EXPECT_EQ(*MailRedDot::NextNewCheckTime, second);
}

}  // namespace
}  // namespace ember

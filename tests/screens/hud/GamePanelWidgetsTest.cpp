/*
 * Checks the small widgets around the fight: effect icons and their list, the boss banner, alarm
 * icons, the timer before the next run, labels over fighters and the training bar. The fixture
 * supplies three effects, two items and a player; a test then shows a widget from markup, drives
 * it through its own methods, an event or the player's rules, and looks up its nodes by name. Time
 * passes only as frames are stepped or the wall clock is moved. Layout tests compare world
 * rectangles, in which y grows upwards.
 */
#include <gmock/gmock.h>

#include "battle/GameManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/text/TextBlock.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/hud/UIBossStart.h"
#include "screens/hud/UIEffectIcon.h"
#include "screens/hud/UIEffectInfoPopup.h"
#include "screens/hud/UIEventAlarm.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UISkillUseIcon.h"
#include "screens/hud/UITrainingMissionInfo.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/types/EffectType.h"
#include "tables/wording/ColorHelpers.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int BUFF = 5;
// Higher than BUFF and added before it in the list test, so that the order by id differs from the
// order of adding.
constexpr int OTHER_BUFF = 30;
// The lowest id drawn as a debuff: the label test finds 998 still blue.
constexpr int DEBUFF = 999;
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
constexpr int64_t BOSS_ID = 990201;

// Holds the rows and the player that the tests share. The effects and items here are bare rows
// with just the fields the widgets show; a test that needs the real names loads the shipped tables
// itself.
class GamePanelWidgetsTest : public UITest {
protected:
    GamePanelWidgetsTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        PutRows(TableManager::EffectInfoTable(),
                {{.Id = BUFF, .Name = TextId{917001}, .Desc = TextId{917001}, .ResName = "icon_gold"},
                 {.Id = OTHER_BUFF, .Name = TextId{917002}, .Desc = TextId{917002}, .ResName = "icon_gold"},
                 {.Id = DEBUFF, .Name = TextId{917003}, .Desc = TextId{917003}, .ResName = "icon_gold"}});
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = 100, .ResName = "icon_gold"}, {.Id = 101, .ResName = "icon_gold"}});
        user = Make<UserInfoManager>();
    }

    // Takes a plain id, so that the constants above serve both as table keys and as effect types;
    // `remain` is in seconds.
    static EffectData Effect(int type, float remain) {
        return EffectData(static_cast<EffectType>(type), 1, remain, false, 0);
    }

    UserInfoManager* user = nullptr;
};

TEST_F(GamePanelWidgetsTest, TheLastFiveSecondsOfAnEffectShowAsANumber) {
    Show(R"(<UIEffectIcon name="icon"/>)");
    auto* icon = Shown("icon").GetComponent<UIEffectIcon>();
    // The number is rounded up: 4.2 seconds left reads 5, so it would not show 0 while the effect
    // still runs.
    icon->SetBattleUI(Effect(BUFF, 4.2f), {});
    EXPECT_EQ(WordsOf("CoolTimeText"), "5");
    EXPECT_TRUE(icon->GetNode().FindDescendant("EffectObj")->ActiveSelf());

    // Exactly 5.0 seconds is not yet within the last five, so the number stays hidden. The wait of
    // 5.2 seconds then passes the end with a little to spare, and the icon puts itself away.
    icon->SetBattleUI(Effect(BUFF, 5.0f), {});
    EXPECT_FALSE(icon->GetNode().FindDescendant("CoolTimeText")->ActiveSelf());
    StepSeconds(5.2);
    EXPECT_FALSE(icon->ActiveSelf());
}

TEST_F(GamePanelWidgetsTest, TheEffectRowShowsAsManyIconsAsEffects) {
    Show(R"(<UIGamePanel name="panel"/>)");
    const std::vector<EffectData> effects = {Effect(BUFF, 10), Effect(DEBUFF, 10)};
    // The panel must be shown before this call, as it is the listener that fills the row. Two
    // effects light the first two slots, and the other four must be switched off.
    UIEventManager::Call(UIEventType::EVENT_UPDATE_PLAYER_EFFECT, UpdatePlayerEffectEventData{effects});
    const Node& panel = UIGamePanel::Instance().GetNode();
    for (std::string_view name : {"effect1", "effect2"}) {
        EXPECT_TRUE(panel.FindDescendant(name)->ActiveSelf()) << name;
    }
    for (std::string_view name : {"effect3", "effect4", "effect5", "effect6"}) {
        EXPECT_FALSE(panel.FindDescendant(name)->ActiveSelf()) << name;
    }
}

/// However many side buttons stand in columns beside the fight, and whatever bar lies over the foot of it,
/// the boss's warning crosses the fight at its top, each line whole.
TEST_F(GamePanelWidgetsTest, TheBossBannerCrossesTheTopOfTheFightWhateverTheSideButtonsTake) {
    PutRows(TableManager::MonsterInfoTable(), {{.Id = BOSS_ID, .Name = TextId{918001}}});
    Show(R"(<UIGamePanel name="panel"/>)");
    Node& panel = UIGamePanel::Instance().GetNode();
    // Switches on the side buttons together, so that the columns beside the fight take as much
    // room as they can before the banner is measured.
    for (std::string_view name : {"MissionBtn", "EventBtn", "ArticleBtn", "MailBtn", "AdBuffEffectBtnObj",
                                  "EquipmentBtn", "AdventureMapBtn", "StageBossBtn", "SurrenderBtn"}) {
        panel.FindDescendant(name)->SetActive(true);
    }
    Step();
    auto* banner = panel.FindDescendant("BossStart")->GetComponent<UIBossStart>();
    banner->Show(BOSS_ID);

    const Rect band = RectTransform::Of(banner->GetNode()).WorldRect();
    const Rect fight = RectTransform::Of(*panel.FindDescendant("hudMiddle")).WorldRect();
    constexpr float TOLERANCE = 2;
    EXPECT_NEAR(band.x, fight.x, TOLERANCE);
    EXPECT_NEAR(band.width, fight.width, TOLERANCE);
    EXPECT_LE(band.YMax(), fight.YMax() + TOLERANCE);
    // The banner's lower edge lies above the middle of the fight, which keeps the whole banner in
    // the upper half.
    EXPECT_GT(band.y, fight.Center().y);
    for (Text* line : banner->GetNode().GetComponentsInChildren<Text>()) {
        // Arranges the text again in the size its box has now: more than one line would mean that
        // the box is too narrow and the words wrap.
        EXPECT_EQ(line->Lines().Arrange(line->Rt().CurrentRect().Size()).lines.size(), 1u) << line->GetText();
    }
}

/// A boss challenge can be stopped while its boss is announced: the warning stands below the stage buttons,
/// still in the fight's upper half.
TEST_F(GamePanelWidgetsTest, TheBossBannerLeavesTheStageButtonsInView) {
    PutRows(TableManager::MonsterInfoTable(), {{.Id = BOSS_ID, .Name = TextId{918001}}});
    Show(R"(<UIGamePanel name="panel"/>)");
    Node& panel = UIGamePanel::Instance().GetNode();
    for (std::string_view name : {"AutoPlayObj", "SurrenderBtn", "_buttonSpeedMode"}) {
        panel.FindDescendant(name)->SetActive(true);
    }
    // The buttons just switched on change the layout, so frames pass before the banner is shown
    // and one more before it is measured.
    Step();
    Step();
    auto* banner = panel.FindDescendant("BossStart")->GetComponent<UIBossStart>();
    banner->Show(BOSS_ID);
    Step();

    const Rect band = RectTransform::Of(banner->GetNode()).WorldRect();
    const Rect buttons = RectTransform::Of(*panel.FindDescendant("RootCompleteObj")).WorldRect();
    const Rect fight = RectTransform::Of(*panel.FindDescendant("hudMiddle")).WorldRect();
    // The top of the banner may touch the bottom of the button block but not rise over it.
    EXPECT_LE(band.YMax(), buttons.y);
    EXPECT_GT(band.y, fight.Center().y);
}

TEST_F(GamePanelWidgetsTest, TheEffectListGoesByIdAndMarksAnEmptyOne) {
    Ref<UIEffectInfoPopup> popup = PushPanel<UIEffectInfoPopup>();
    Step();
    EXPECT_TRUE(Shown("EmptyEffectObj").ActiveSelf());
    PopPanel();

    // Added as 30 and then 5, so a list kept in order of adding would fail the check that BUFF
    // comes first.
    user->Effects().AddPlayerEffect(OTHER_BUFF, 1, 10);
    user->Effects().AddPlayerEffect(BUFF, 1, 10);
    popup = PushPanel<UIEffectInfoPopup>();
    Step();
    ASSERT_EQ(popup->SortedEffectList().size(), 2u);
    EXPECT_EQ(popup->SortedEffectList()[0].EffectId(), BUFF);
    EXPECT_FALSE(popup->GetNode().FindDescendant("EmptyEffectObj")->ActiveSelf());
}

// The fight goes on under the list: it shows what a fresh opening would as effects begin and end.
TEST_F(GamePanelWidgetsTest, TheEffectListFollowsTheEffectsWhileItIsOpen) {
    // Each call below opens the list afresh, and the changes build on one another: the effects go
    // from 30 alone to 30 and 5, back to 30, and then to none. Each change thus has something to
    // alter, including the last one.
    const auto open = []() -> UIManagedPanel& { return *PushPanel<UIEffectInfoPopup>(); };
    PlayerEffectRules& effects = user->Effects();
    effects.AddPlayerEffect(OTHER_BUFF, 1, 10);
    ExpectFollowsTheState(open, [&] { effects.AddPlayerEffect(BUFF, 1, 10); });
    ExpectFollowsTheState(open, [&] { effects.RemovePlayerEffect(static_cast<EffectType>(BUFF)); });
    ExpectFollowsTheState(open, [&] { effects.ClearPlayerEffect(); });
}

TEST_F(GamePanelWidgetsTest, ABoonTellsItsTimeInItsCoarsestUnitAlone) {
    struct Case {
        double seconds;
        std::string text;
    };
    // Units are cut down, not rounded: 90 seconds is 1m, and one second short of three hours is
    // 2h. Days begin only past 24 hours, so exactly 24 hours reads 24h and 25 hours reads 1d. A
    // time as long as 1,000 days is shown as a dash.
    const Case cases[] = {{24 * 3600, "24h"}, {25 * 3600, "1d"}, {3 * 3600 - 1, "2h"},     {90, "1m"},
                          {59.9, "59s"},      {2 * 3600, "2h"},  {1000.0 * 24 * 3600, "-"}};
    for (const Case& c : cases) {
        const auto ticks = static_cast<int64_t>(c.seconds * TICKS_PER_SECOND);
        EXPECT_EQ(UIEventAlarmIcon::FormatTimeLeft(ticks), c.text) << c.seconds;
    }
    EXPECT_EQ(UIEventAlarmIcon::RemainTicks(EventAlarmType::AD_PASS), UIEventAlarmIcon::ENDLESS_TICKS);
}

TEST_F(GamePanelWidgetsTest, AnAlarmIconRefreshedWhileHiddenCountsDownOnceShown) {
    Node& holder = *Show(R"(<Box><UIEventAlarm name="alarm"/></Box>)");
    user->Buffs().AddBuffEffect(BuffEffectType::POTION_GOLD_AMOUNT_UP);
    holder.SetActive(false);
    std::vector<std::string> logged;
    // The sink writes into a local vector, so the previous one has to be put back before that
    // vector goes. It is in place before SetUI, to catch whatever a refresh under a hidden parent
    // would log.
    const Log::Sink previous =
        Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    holder.FindDescendant("alarm")->GetComponent<UIEventAlarm>()->SetUI(false);
    StepSeconds(2);
    Log::SetSink(previous);
    EXPECT_THAT(logged, testing::IsEmpty());

    // Ninety seconds before the potion runs out, the icon comes into view.
    const int64_t remain = user->Buffs().GetBuffEffectRemainTime(BuffEffectType::POTION_GOLD_AMOUNT_UP);
    // Moves the clock straight to 90 seconds before the end, without stepping frames. The icon
    // then reads 1m, and 31.5 seconds later 58.5 remain, cut down to 58s: the countdown must be
    // running although the refresh came while the icon was hidden.
    WallClock().Advance(TimeSpan(remain - 90 * TICKS_PER_SECOND));
    holder.SetActive(true);
    const Node& icon = Shown("goldPotion");
    EXPECT_EQ(WordsOf("TimeText", &icon), "1m");
    StepSeconds(31.5);
    EXPECT_EQ(WordsOf("TimeText", &icon), "58s");
}

TEST_F(GamePanelWidgetsTest, WithoutRepeatPlayTheTimerShowsTheGainsAndGivesUp) {
    Make<GameManager>()->SetActive(false);
    Show(R"(<UIGamePanel name="panel"/>)");
    UIGamePanel& panel = UIGamePanel::Instance();
    int cancelled = 0;
    int selected = 0;
    // Counts requests to select a stage, to show that a timer that gives up does not start the
    // next run as well.
    UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, &panel, [&] { ++selected; });
    panel.ShowAutoStartTimer({{100, Decimal(5)}, {101, Decimal(1)}}, [&] { ++cancelled; });
    EXPECT_EQ(panel.SortedDropItemList().size(), 2u);
    EXPECT_TRUE(Shown("AutoStartTimerObj").ActiveSelf());
    // The timer is still running after half a second and has ended after one and a half; the
    // callback must have come exactly once by then.
    StepSeconds(0.5);
    EXPECT_EQ(cancelled, 0);
    StepSeconds(1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(selected, 0);
    EXPECT_FALSE(panel.GetNode().FindDescendant("AutoStartTimerObj")->ActiveSelf());
}

/// Repeat play can be stopped while the next run is counted down: the gains stand below the stage buttons.
TEST_F(GamePanelWidgetsTest, TheTimerBeforeTheNextRunLeavesTheStageButtonsInView) {
    Make<GameManager>()->SetActive(false);
    // Over an open tab, where the stage buttons stand beside the monsters' gauge.
    Show(R"(<Rect anchor="top-edge" height="880"><UIGamePanel name="panel"/></Rect>)");
    UIGamePanel& panel = UIGamePanel::Instance();
    for (std::string_view name : {"AutoPlayObj", "SurrenderBtn", "_buttonSpeedMode"}) {
        panel.GetNode().FindDescendant(name)->SetActive(true);
    }
    Step();
    Step();
    // The positions are read one frame later, while the timer is still up, so no callback is
    // needed.
    panel.ShowAutoStartTimer({{100, Decimal(5)}, {101, Decimal(1)}}, {});
    Step();

    const Rect block = RectTransform::Of(*panel.GetNode().FindDescendant("AutoStartTimerObj")).WorldRect();
    const Rect buttons = RectTransform::Of(*panel.GetNode().FindDescendant("RootCompleteObj")).WorldRect();
    const Rect area = RectTransform::Of(panel.GetNode()).WorldRect();
    // The gains must fit between two limits: below the stage buttons, and above the foot of the
    // panel, which is only 880 high here.
    EXPECT_LE(block.YMax(), buttons.y);
    EXPECT_GE(block.y, area.y);
}

TEST_F(GamePanelWidgetsTest, ALabelOverAFighterIsBlueForABuffAndRedForADebuff) {
    Show(R"(<UISkillUseIcon name="label"/>)");
    auto* label = Shown("label").GetComponent<UISkillUseIcon>();
    const Image& back = *label->GetNode().FindDescendant("BgImage")->GetComponent<Image>();
    label->SetUI(DEBUFF, {});
    EXPECT_EQ(back.GetColor(), CommonUI::GetCustomColor(CustomColorType::DARK_RED));
    label->SetUI(BUFF, {});
    EXPECT_EQ(back.GetColor(), CommonUI::GetCustomColor(CustomColorType::DARK_BLUE));
    // No row has this id in the fixture's table, yet the label turns blue: the colour follows from
    // the id alone.
    label->SetUI(DEBUFF - 1, {});
    EXPECT_EQ(back.GetColor(), CommonUI::GetCustomColor(CustomColorType::DARK_BLUE));

    auto& icon = *label->GetNode().FindDescendant("IconRt")->GetComponent<RectTransform>();
    auto& name = *label->GetNode().FindDescendant("NameRt")->GetComponent<RectTransform>();
    // Both positions are centres, so half a width leads to the edge: this is the space from the
    // icon's right edge to the first letter. The preferred width measures the words themselves,
    // not the box around them.
    const float gap = name.AnchoredPosition().x - name.PreferredWidth() / 2 -
                      (icon.AnchoredPosition().x + icon.Width() / 2);
    EXPECT_NEAR(gap, UISkillUseIcon::GAP, 0.5f);
    // The left edge of the icon and the right edge of the words add up to 0 when they lie equally
    // far from the middle, as -60 and 60 would, so the pair is centred as one.
    EXPECT_NEAR(
        icon.AnchoredPosition().x - icon.Width() / 2 + name.AnchoredPosition().x + name.PreferredWidth() / 2,
        0, 0.5f);
}

TEST_F(GamePanelWidgetsTest, ALabelStandsOverItsFighterAndWholeOnTheScreen) {
    const Camera& camera = *Make<Camera>();
    Show(R"(<UISkillUseIcon name="label"/>)");
    auto* label = Shown("label").GetComponent<UISkillUseIcon>();
    // Measured anew at each call, because every SetUI moves the label.
    const auto ground = [&] {
        return label->GetNode().FindDescendant("BgImage")->GetComponent<RectTransform>()->WorldRect();
    };
    // A fighter at the camera's own position is seen in the middle of the screen, and so the label
    // has to be centred there.
    label->SetUI(BUFF, camera.GetNode().Position());
    EXPECT_NEAR(ground().Center().x, Screen::CanvasSize().x / 2, 0.5f);
    EXPECT_NEAR(ground().Center().y, Screen::CanvasSize().y / 2, 0.5f);
    // Far to the left and to the right of the view, the label must stop at the edge of the canvas
    // instead of following its fighter out; half a unit is allowed for rounding.
    for (const float x : {-20.f, 20.f}) {
        label->SetUI(BUFF, camera.GetNode().Position() + Vector3{x, 0, 0});
        EXPECT_GE(ground().XMin(), -0.5f) << x;
        EXPECT_LE(ground().XMax(), Screen::CanvasSize().x + 0.5f) << x;
    }
}

TEST_F(GamePanelWidgetsTest, ALabelOverAFighterShowsEveryNameWholeOnItsGround) {
    LoadShippedTables();
    LoadShippedTexts();
    Show(R"(<UISkillUseIcon name="label"/>)");
    auto* label = Shown("label").GetComponent<UISkillUseIcon>();
    const auto rectOf = [&](std::string_view name) {
        return label->GetNode().FindDescendant(name)->GetComponent<RectTransform>()->WorldRect();
    };
    // Steps a frame first, so that the ground has taken the width of the new text. The outer edges
    // of icon and name are taken with min and max, so the check holds whichever of them stands on
    // the left.
    const auto expectWhole = [&] {
        Step();
        const auto& name = *label->GetNode().FindDescendant("EffectNameText")->GetComponent<Text>();
        const Rect ground = rectOf("BgImage");
        EXPECT_FALSE(name.IsCutOff()) << name.GetText();
        EXPECT_GE(std::min(rectOf("IconRt").XMin(), name.Rt().WorldRect().XMin()), ground.XMin())
            << name.GetText();
        EXPECT_LE(std::max(rectOf("IconRt").XMax(), name.Rt().WorldRect().XMax()), ground.XMax())
            << name.GetText();
    };
    for (const auto& [id, row] : TableManager::EffectInfoTable()) {
        label->SetUI(static_cast<int>(id), {});
        expectWhole();
    }
    // Longer than any companion's skill: the ground grows with it.
    label->SetEgoSkillUI(0, std::string("Banquet of the Throne of the Bottomless Crucible"), {});
    expectWhole();
    // A short name would leave the ground at its minimum width; going past it shows that the
    // ground really grew, and that the name was not merely squeezed in.
    EXPECT_GT(rectOf("BgImage").width, UISkillUseIcon::MIN_GROUND_WIDTH);
}

// The bar is hidden in the middle of its flash, as by a window over the fight: the flash is not left lit.
TEST_F(GamePanelWidgetsTest, ATrainingFlashCutShortByHidingTheBarIsGoneWhenItShows) {
    // Emptied first, so that the two missions put in next are the only ones. Progress then goes
    // from 3 to 4 of 5: enough for a flash, but the mission is not finished.
    ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = 1, .MissionNo = 1, .MissionType = TrainingMissionType::LEVEL_UP, .MissionValue = 5},
             {.Id = 9, .MissionNo = 9, .MissionType = TrainingMissionType::COMPLETE}});
    user->TrainingMissions().SetTrainingMission(1, 3);
    Node& bar = *Show(R"(<UITrainingMissionInfo/>)");
    UITrainingMissionInfo& info = *bar.GetComponent<UITrainingMissionInfo>();
    info.Show();
    user->TrainingMissions().SetTrainingMission(1, 4);
    info.OnUpdateTrainingMission({.ResetUI = false});
    const Node& flash = *bar.FindDescendant("EffectImageTweener");
    // Without a flash under way here, the last check would pass without having tested anything.
    ASSERT_TRUE(flash.ActiveSelf());

    bar.SetActive(false);
    StepSeconds(1);
    bar.SetActive(true);
    StepSeconds(1);
    // Either way of being gone will do: the node switched off, or still active but fully
    // transparent.
    EXPECT_FALSE(flash.ActiveSelf() && flash.GetComponent<Image>()->Alpha() > 0);
}

}  // namespace
}  // namespace ember

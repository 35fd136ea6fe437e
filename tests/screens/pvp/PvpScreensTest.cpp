/*
 * Covers the display over a player fight and the result shown after it. The marks of the health
 * bar are checked as a pure calculation; the panel and the result popup run in a scene with
 * scripted tables, a game manager whose state and clock are set by hand, and frames stepped one at
 * a time. The result fixture builds on the panel fixture, so both share the same fight. Several
 * flags are static and outlive the popups, which is why tests set them explicitly and check that
 * leaving clears them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "core/resources/ResourceManager.h"
#include "engine/async/Time.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/arena/UIpvpSharingPopup.h"
#include "screens/pvp/UIPVPHpLine.h"
#include "screens/pvp/UIPVPPanel.h"
#include "screens/pvp/UIPvpResultPopup.h"
#include "session/QXVantelManager.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/types/EffectType.h"
#include "tables/types/SkillType.h"
#include "tables/types/ThemeContentsType.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "tools/drive/Reach.h"
#include "ui/events/EffectData.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Mark = UIPVPHpLine::Mark;

// The two units match the bar values in the fixture's tables below, so the same health gives the
// same marks in both groups of tests.
constexpr float BIG = 1000;
constexpr float HUGE_LINE = 10000;

/// The marks of a gauge, as the share of the bar and whether each is huge.
struct MarkCase {
    float hp;
    size_t count;
    size_t huge;
    // Compared only when there is at least one mark; the zero in the rows without marks is a
    // filler.
    float firstPosition;
};

// For 25000 health the bar is cut into 25 steps of 1000. The ends carry no mark, so 24 remain, the
// first at 1/25 = 0.04. For 1050 there are 10.5 steps, rounded up to 11, and only the tenth is
// marked, at 10/11. The cap of a hundred steps gives 99 marks, nine of them huge, however large
// the health is.
TEST(UIPVPHpLineTest, MarksStandForTenthsOfAUnitAndStopAtAHundredSteps) {
    for (const MarkCase& each : {
             MarkCase{BIG - 1, 0, 0, 0},                // below a big unit: no marks
             MarkCase{BIG, 0, 0, 0},                    // ten steps, none a whole unit
             MarkCase{BIG * 1.05f, 1, 0, 10.0f / 11},   // eleven steps, one big mark
             MarkCase{HUGE_LINE, 9, 0, 0.1f},           // nine tenths of a huge unit
             MarkCase{HUGE_LINE * 2.5f, 24, 2, 0.04f},  // huge at 10/25 and 20/25
             MarkCase{HUGE_LINE * 10, 99, 9, 0.01f},    // capped at a hundred steps
             MarkCase{HUGE_LINE * 1e6f, 99, 9, 0.01f},
             MarkCase{HUGE_LINE * 1e12f, 99, 9, 0.01f},  // more steps than an int holds
         }) {
        const std::vector<Mark> marks = UIPVPHpLine::MarksFor(each.hp, BIG, HUGE_LINE);
        EXPECT_EQ(marks.size(), each.count) << each.hp;
        size_t huge = 0;
        for (const Mark& mark : marks) {
            // A bool adds 1 or 0, so this counts the huge marks.
            huge += mark.isHuge;
        }
        EXPECT_EQ(huge, each.huge) << each.hp;
        if (!marks.empty()) {
            EXPECT_FLOAT_EQ(marks.front().position, each.firstPosition) << each.hp;
        }
    }
    // Marks start at step 1, so index 9 is step 10, the first that completes a huge unit.
    const std::vector<Mark> some = UIPVPHpLine::MarksFor(HUGE_LINE * 2.5f, BIG, HUGE_LINE);
    EXPECT_TRUE(some[9].isHuge);
    EXPECT_FLOAT_EQ(some[9].position, 10.0f / 25);
}

TEST(UIPVPHpLineTest, NoUnitGivesNoMarks) {
    EXPECT_TRUE(UIPVPHpLine::MarksFor(500, 0, 0).empty()) << "an infinite step count";
}

/// The display over a fight, with the tables of a sixty-second fight that may be skipped after ten.
class UIPVPPanelTest : public UITest {
protected:
    // The tables go in first, then the managers, then the game and the panel. The fight lasts 60
    // seconds, may be skipped after 10 and has speed steps at 0, 20 and 40 seconds; the numbers in
    // the tests follow from these.
    UIPVPPanelTest() {
        UseShippedTables(
            {.shared = {
                 {"pvpConstData",
                  R"({"pvpLimitedTimeSeconds": 60, "skipSeconds": 10, "checkedSeconds": [0, 20, 40],
                                 "timeScales": [1, 1.5, 2], "hpBarBigLineValue": 1000,
                                 "hpBarHugeLineValue": 10000})"},
                 {"arenaConstData", R"({"checkedSeconds": [0], "timeScales": [1]})"},
                 {"battleFieldConstData", R"({"battleFieldResultTimeLimit": 10})"},
                 {"battleFieldFlagConstData",
                  R"({"maxAttackerDebuffCount": 3, "maxDefenderDebuffCount": 5,
                 "debuffByAttackerDamageDebuff": [0, 0.1, 0.2, 0.3, 0.4, 0.5],
                 "debuffByDefenderDamageDebuff": [0, 0.1, 0.2, 0.3, 0.4, 0.5]})"},
             }});
        Make<ResourceManager>();
        Make<UserInfoManager>();
        Node* node = Node::Create("Game");
        // The node is switched off before the manager is added and stays off, so the tests alone
        // decide the state and the clock.
        node->SetActive(false);
        game = node->AddComponent<GameManager>();
        Show(R"(<UIPVPPanel name="hud"/>)");
        Panel().SetUI();
        // The clock and the skip work only in this state, so every test starts in it and one test
        // leaves it deliberately.
        game->SetCurState(GameState::ROUNDING);
    }

    static UIPVPPanel& Panel() { return *Node::FindComponents<UIPVPPanel>().front(); }

    // Sets the clock to a moment of the fight; it does not add to it. The game counts what is
    // left, so Elapse(4) stores 56 seconds in ticks. The 60 has to equal the time limit in the
    // fixture's tables. The one frame that follows lets the panel read the new value.
    void Elapse(float seconds) {
        game->GamePlayTimeTick = (60 - seconds) * UIPVPPanel::TICKS_PER_SECOND;
        Step();
    }

    GameManager* game = nullptr;
};

TEST_F(UIPVPPanelTest, TheFightMayBeSkippedOnlyOnceMoreThanItsSecondsHavePassed) {
    Panel().SetActiveSkipButton(true);
    Elapse(4);
    EXPECT_EQ(WordsOf("skipButton"), "Skip in 6s") << "the wait says what it waits for";
    // Exactly ten seconds is still too early: the skip needs more than ten.
    Elapse(10);
    EXPECT_FALSE(Panel().CanSkip());
    // Pressing the button too early must give the notice and leave the fight running.
    Panel().OnSurrenderBtnClick();
    EXPECT_TRUE(IsTextShown("This fight cannot be skipped yet."));
    EXPECT_EQ(game->CurState(), GameState::ROUNDING);

    Elapse(10.5f);
    EXPECT_TRUE(Panel().CanSkip());
    EXPECT_EQ(WordsOf("skipButton"), "Skip");
}

/// The wait is told in whole seconds rounded up: the label never reads 0s while the fight cannot be skipped.
TEST_F(UIPVPPanelTest, TheSkipsWaitReadsASecondUntilTheFightMayBeSkipped) {
    Panel().SetActiveSkipButton(true);
    // The label shows the remaining time rounded up: 10 - 3.2 = 6.8 reads 7, and 10 - 9.5 = 0.5
    // reads 1. At exactly 10 nothing remains, yet the skip is still closed, so the label holds at
    // 1.
    const std::vector<std::pair<float, std::string>> labels = {{0, "Skip in 10s"},   {0.5f, "Skip in 10s"},
                                                               {3.2f, "Skip in 7s"}, {9, "Skip in 1s"},
                                                               {9.5f, "Skip in 1s"}, {10, "Skip in 1s"}};
    for (const auto& [elapsed, label] : labels) {
        Elapse(elapsed);
        EXPECT_EQ(WordsOf("skipButton"), label) << elapsed << " s elapsed";
    }
}

TEST_F(UIPVPPanelTest, SpeedStepsThatHavePassedAreTakenOnePerFrame) {
    // At 45 seconds all three speed steps are due, but a frame takes only one. The frame inside
    // Elapse takes the first, at speed 1, and the two steps below take 1.5 and 2.
    Elapse(45);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    Step();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f);
    Step();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2);
    EXPECT_EQ(WordsOf("_textSpeed"), "x2");
    // 60 - 45 leaves 15 on the clock.
    EXPECT_EQ(WordsOf("_textTime"), "15");
}

TEST_F(UIPVPPanelTest, OutsideTheFightTheClockAndTheSkipStandStill) {
    game->SetCurState(GameState::START);
    // Thirty seconds would be more than enough to skip, so the refusal below comes from the state
    // alone.
    Elapse(30);
    EXPECT_EQ(WordsOf("_textTime"), "");
    EXPECT_FALSE(Panel().CanSkip());
}

TEST_F(UIPVPPanelTest, AFightsMarksReplaceThoseOfTheFightBefore) {
    const auto shownMarks = [](std::string_view line) {
        int shown = 0;
        for (const Node* mark : Shown(line).FindDescendant("contents")->ChildrenView()) {
            // Marks are pooled: those not needed stay as inactive children, so counting the
            // children would give too many.
            shown += mark->ActiveSelf();
        }
        return shown;
    };
    // 25000 gives 25 steps and 24 marks, while 500 lies below one big unit and gives none.
    Panel().InitPlayerHpLine(2.5 * 10000, 500);
    EXPECT_EQ(shownMarks("_leftPvpHpLine"), 24);
    EXPECT_EQ(shownMarks("_rightPvpHpLine"), 0);
    // The left bar falls from 24 marks to 1, so 23 pooled marks have to be hidden again.
    Panel().InitPlayerHpLine(1050, 1050);
    EXPECT_EQ(shownMarks("_leftPvpHpLine"), 1) << "the pooled marks of the longer bar are hidden again";
    EXPECT_EQ(shownMarks("_rightPvpHpLine"), 1);
}

TEST_F(UIPVPPanelTest, EffectsShowOnTheSideTheyCameFromAndAnEmptyListChangesNothing) {
    const auto shownIcons = [](std::string_view row) {
        int shown = 0;
        for (const Node* icon : Shown(row).ChildrenView()) {
            shown += icon->ActiveSelf();
        }
        return shown;
    };
    const std::vector<EffectData> enemy = {{EffectType::STUN, 1, 3, true, 0},
                                           {EffectType::SILENCE, 1, 3, true, 0}};
    Panel().OnUpdatePlayerEffect({enemy});
    Step();
    EXPECT_EQ(shownIcons("enemyBuffs"), 2);
    const std::vector<EffectData> none;
    // An empty list does not clear the row; the two icons set before stay.
    Panel().OnUpdatePlayerEffect({none});
    EXPECT_EQ(shownIcons("enemyBuffs"), 2);
}

TEST_F(UIPVPPanelTest, AFlagFightShowsTheDebuffsOfBothSidesCappedByTheFlagRules) {
    // A missing or hidden debuff reads as none, so a count of zero can be told apart from a label
    // that shows a number.
    const auto shownCount = [](std::string_view icon) {
        const Node* node = Shown("hud").FindDescendant(icon);
        return node && node->ActiveInHierarchy() ? WordsOf(icon) : std::string{"none"};
    };
    // The flag stage has to be current before the panel is set up for each case.
    game->SetCurStageId(GameVariables::FlagBattleStageId);
    const struct {
        bool isWorld;
        vantel::BattleFieldFlagBattleStatusDto status;
        const char* user;
        // The user column is the attacker's count, capped at 3, and the enemy column the
        // defender's, capped at 5: 9 shows as 3 and 7 as 5. A count of 0 shows no debuff at all.
        const char* enemy;
    } cases[] = {
        {false, {.attackerDebuffCount = 9, .defenderDebuffCount = 2}, "3", "2"},
        {true, {.attackerDebuffCount = 1, .defenderDebuffCount = 7}, "1", "5"},
        {false, {.attackerDebuffCount = 0, .defenderDebuffCount = 4}, "none", "4"},
    };
    for (const auto& c : cases) {
        // Exactly one of the two flags is on, and it matches the store that receives the status
        // below. Both are written every time because they are static and would otherwise keep the
        // value of the case before.
        Player::BattleField::IsBattleFieldFlag = !c.isWorld;
        Player::WorldBattleField::IsWorldBattleFieldFlag = c.isWorld;
        (c.isWorld ? Player::WorldBattleField::BattleFieldFlagBattleStatus
                   : Player::BattleField::BattleFieldFlagBattleStatus) = c.status;
        // The panel is set up anew for each case, before its debuffs, so that it starts from the
        // flags just written.
        Panel().SetUI();
        Panel().SetDebuffUI(ThemeContentsType::FlagBattle);
        EXPECT_EQ(shownCount("userDebuff"), c.user) << c.isWorld;
        EXPECT_EQ(shownCount("enemyDebuff"), c.enemy) << c.isWorld;
    }
}

/// Each side's slots show the skills that its fighter brought: their icons, not empty frames.
TEST_F(UIPVPPanelTest, EachSidesSlotsShowTheIconsOfTheSkillsItsFighterEquipped) {
    int64_t skillId = 0;
    for (const auto& [id, skill] : TableManager::SkillInfoTable()) {
        // Any skill will do as long as it is not the normal attack; the first such row of the
        // table is taken.
        if (skill.SkillType != SkillType::NORMAL_ATTACK) {
            skillId = id;
            break;
        }
    }
    // Stops here if the table holds no such skill, instead of equipping the id 0.
    ASSERT_NE(skillId, 0);
    for (EnemyInfoManager* fighter : {&game->UserData(), &game->EnemyData()}) {
        // The order matters: the skill is owned first, then the battle list is built from what is
        // owned, then the skill goes into slot 0.
        fighter->Skills().AddSkill(skillId);
        fighter->Skills().CreateBattleSkillList();
        fighter->Skills().EquipSkill(skillId, 0);
    }
    // The fixture set the panel up before the fighters had skills, so it has to be done again.
    Panel().SetUI();
    for (const char* side : {"userSkills", "enemySkills"}) {
        // The search gives the first slot of that side, the one the skill was equipped in.
        const Node* slot = Shown("hud").FindDescendant(side)->FindDescendant("UIPVPSkillSlot");
        const Node* icon = slot->FindDescendant("IconImage");
        EXPECT_TRUE(slot->ActiveSelf() && icon->ActiveSelf()) << side;
    }
}

/// The result of a practice fight and its way back.
class UIPvpResultPopupTest : public UIPVPPanelTest {
protected:
    UIPvpResultPopupTest() {
        Show(R"(<UIPvpResultPopup name="result"/>)");
        popup = Node::FindComponents<UIPvpResultPopup>().front();
    }

    UIPvpResultPopup& Popup() const { return *popup; }
    bool IsOpen() const { return popup->GetNode().ActiveSelf(); }
    // Searches below the result only, so nodes of the same name in the panel do not interfere.
    // Shown throws while the result itself is closed, so the popup has to be active when this is
    // called.
    static bool IsShown(std::string_view name) {
        const Node* node = Shown("result").FindDescendant(name);
        return node && node->ActiveInHierarchy();
    }

    UIPvpResultPopup* popup = nullptr;
};

TEST_F(UIPvpResultPopupTest, AFightWithoutAWinnerReadsAsALossForThePlayer) {
    // No winner is shown as a win for the right side, the opponent's; the second half proves that
    // the left side can win as well.
    game->SetCurPVPState(PVPState::NONE);
    Popup().SetUI(false, ThemeContentsType::PVP);
    // Thirty frames let the outcome, which appears with a delay, come into view.
    Step(30);
    EXPECT_FALSE(IsShown("_goLeftWin"));
    EXPECT_TRUE(IsShown("_goRightWin"));

    game->SetCurPVPState(PVPState::USER_WIN);
    Popup().SetUI(false, ThemeContentsType::PVP);
    Step(30);
    EXPECT_TRUE(IsShown("_goLeftWin"));
    EXPECT_FALSE(IsShown("_goRightWin"));
}

// They show who fought and open nothing, so a finger finds no button there.
TEST_F(UIPvpResultPopupTest, TheFightersPortraitsTakeNoPress) {
    Popup().SetUI(false, ThemeContentsType::PVP);
    Step(30);
    for (const char* portrait : {"_leftCharacterIcon", "_rightCharacterIcon"}) {
        const Node* icon = Shown("result").FindDescendant(portrait);
        // PressTaker names the node that would receive a press on the portrait; it may be another
        // node, but not the portrait.
        EXPECT_NE(PressTaker(icon), icon) << portrait;
    }
}

TEST_F(UIPvpResultPopupTest, TheCountdownLeavesByItselfUnlessConfirmedFirst) {
    Popup().SetUI(false, ThemeContentsType::PVP);
    // The countdown begins only once the result has been revealed, about 0.3 seconds in. At 0.4 +
    // 1 + 8.5 = 9.9 seconds it is still open, and at 10.4 the ten seconds are over and it has
    // left.
    StepSeconds(0.3 + 0.1);
    EXPECT_EQ(WordsOf("remain"), "10s") << "whole seconds, as a player counts them";
    StepSeconds(1);
    EXPECT_EQ(WordsOf("remain"), "9s");
    StepSeconds(8.5);
    EXPECT_TRUE(IsOpen());
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIPvpResultPopupTest, LeavingAResultEndsTheMarksOfBothFieldsFights) {
    // All three marks are switched on together, although no real fight needs that, to show that
    // leaving clears each one whatever the content was.
    Player::BattleField::IsBattleField = true;
    Player::BattleField::IsBattleFieldFlag = true;
    Player::WorldBattleField::IsWorldBattleFieldFlag = true;
    Popup().SetUI(true, ThemeContentsType::PVP);
    StepSeconds(1);
    Popup().OnConfirmBtnClick();
    EXPECT_FALSE(Player::BattleField::IsBattleField.Get());
    EXPECT_FALSE(Player::BattleField::IsBattleFieldFlag.Get()) << "a later fight would read as a flag fight";
    EXPECT_FALSE(Player::WorldBattleField::IsWorldBattleFieldFlag.Get());
}

TEST_F(UIPvpResultPopupTest, AConfirmedResultNeverLeavesASecondTime) {
    Popup().SetUI(true, ThemeContentsType::PVP);
    StepSeconds(1);
    Popup().OnConfirmBtnClick();
    EXPECT_FALSE(IsOpen());
    // The popup is opened again by hand without SetUI. A countdown still running from the
    // confirmed result would close it within the next 12 seconds.
    Popup().GetNode().SetActive(true);
    StepSeconds(12);
    EXPECT_TRUE(IsOpen()) << "the countdown of the confirmed result stopped with it";
}

/// A question asked over the result, as whether to share it, goes with the result that leaves by itself: it
/// would otherwise stand over the adventure and act on a result no longer shown.
TEST_F(UIPvpResultPopupTest, TheOutcomeComesBeforeItsButtons) {
    Popup().SetUI(false, ThemeContentsType::PVP);
    // After one frame nothing is revealed. At 0.25 seconds the outcome is there without the
    // buttons, and at 0.25 + 0.15 = 0.4 the buttons and sharing follow.
    Step();
    EXPECT_FALSE(IsShown("_goResult"));
    EXPECT_FALSE(IsShown("_goButton"));
    EXPECT_FALSE(IsShown("_buttonSharing"));
    StepSeconds(0.25);
    EXPECT_TRUE(IsShown("_goResult"));
    EXPECT_FALSE(IsShown("_goButton"));
    StepSeconds(0.15);
    EXPECT_TRUE(IsShown("_goButton"));
    EXPECT_TRUE(IsShown("_buttonSharing"));
}

TEST_F(UIPvpResultPopupTest, AResultLeftOnceReopensNoScreenForTheNextFight) {
    // A practice fight has no screen to return to, but the request must still be used up, or the
    // next fight would inherit it.
    game->EndPanelOn = true;
    Popup().SetUI(true, ThemeContentsType::PVP);
    StepSeconds(1);
    Popup().OnConfirmBtnClick();
    EXPECT_FALSE(game->EndPanelOn);
}

TEST_F(UIPvpResultPopupTest, AResultThatLeavesByItselfTakesTheQuestionOverItAlong) {
    // The confirm question needs the popup managers and a canvas, which the fixture does not
    // create.
    for (const char* name : {"UIManagers", "UICanvas"}) {
        Templates::Instantiate(name);
    }
    Popup().SetUI(false, ThemeContentsType::PVP);
    StepSeconds(1);
    UIConfirmPopupManager::CreateConfirmPopup("Share this fight?", BtnType::TWO_BTN, {});
    Step();
    ASSERT_TRUE(IsTextShown("Share this fight?"));

    // Together with the second before, 11.5 seconds have passed, more than the reveal and the ten
    // seconds of countdown, so the result has left without a press.
    StepSeconds(10.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(IsTextShown("Share this fight?"));
}

TEST_F(UIPvpResultPopupTest, OnlyAFightFoughtToTheEndMayBeSharedOnce) {
    // Sharing needs this manager; the fixture does not make it.
    Make<QXVantelManager>();
    Popup().SetUI(true, ThemeContentsType::PVP);
    StepSeconds(0.4);
    EXPECT_FALSE(IsShown("_buttonSharing"));

    // Set as though the last result had been shared. The flag is static, so SetUI itself has to
    // reset it, and the check comes before any frame is stepped.
    UIpvpSharingPopup::IsServerSharing = true;
    Popup().SetUI(false, ThemeContentsType::PVP);
    EXPECT_FALSE(UIpvpSharingPopup::IsServerSharing) << "a new result may be shared again";
    StepSeconds(0.4);
    ASSERT_TRUE(IsShown("_buttonSharing"));
    Tap("_buttonSharing");
    EXPECT_TRUE(IsShown("_uIPvpSharingPopup"));

    Popup().OnConfirmBtnClick();
    // Reopened by hand because IsShown needs an active result. The sharing popup must have been
    // closed by leaving, not merely hidden with its parent.
    Popup().GetNode().SetActive(true);
    EXPECT_FALSE(IsShown("_uIPvpSharingPopup"));
}

}  // namespace
}  // namespace ember

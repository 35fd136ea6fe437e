/*
 * Plays dungeon clears of the soul tower, the ego dungeon and the final tower against prepared
 * server answers, then checks the posted requests, the result popups and the state the game is
 * left in. A test first sets the answer for an address, starts a clear through the player models,
 * the sweeps or the game's own result calls, and steps time until the answer has arrived. It then
 * reads the panel stack, the requests sent or the flags of the game. The stack, the sent requests
 * and the values in Player::Soul and Player::Ego outlive a pass of a loop, so loops close panels,
 * set values again or compare with an earlier count.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

#include "battle/actors/GamePlayer.h"
#include "battle/flow/StageSelection.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/models/ego/Ego.h"
#include "player/models/final_tower/FinalTower.h"
#include "player/models/soul/Soul.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/final_tower/FinalTowerRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/soul_tower/SoulTowerSweeps.h"
#include "screens/soul_tower/UISoulTowerConfirmPopup.h"
#include "screens/soul_tower/UISoulTowerDungeonPanel.h"
#include "screens/soul_tower/UISoulTowerSweepPopup.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ThemeContentsType.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* CLEAR_ONE = "/soul/7/dungeon/clear/";
constexpr const char* CLEAR_MANY = "/soul/7/dungeon/clear/v2/";
constexpr const char* CLEAR_EGO = "/ego/7/dungeon/clear/";
constexpr const char* EGO_RECORD = "/ego/7/dungeon/";
constexpr const char* EGO_DAILY_ONCE = "/ego/7/dungeon/receive/reward/";
// Counts as a success: it carries no successCode and brings no items, so a result popup opens
// without changing the inventory.
constexpr const char* NOTHING_RECEIVED = R"({"receivedBundles":[]})";
constexpr const char* REFUSED = R"({"successCode":3})";
constexpr TextId CLEAR_REFUSED_TEXT{11375};
/// Longer than the shipped countdown of the soul tower's result.
constexpr double PAST_THE_COUNTDOWN = 6;
/// Enough for the server's answer to arrive.
constexpr double ANSWER_SECONDS = 0.5;

/// A content whose floors are fought one after another, automatically or by hand.
struct Tower {
    // Only labels the traces of failed checks; the theme is what picks the floors and the result
    // call.
    const char* what;
    ThemeContentsType theme;
};

constexpr Tower SOUL_TOWER{"soul tower", ThemeContentsType::SoulTower};
constexpr Tower EGO_DUNGEON{"ego dungeon", ThemeContentsType::EgoDungeon};
constexpr Tower FINAL_TOWER{"final tower", ThemeContentsType::FINAL_TOWER};

// Tells the passes of a nested loop apart in a failure, such as "ego dungeon, by hand" for
// EGO_DUNGEON and false.
std::string Trace(const Tower& tower, bool automatic) {
    return std::string(tower.what) + (automatic ? ", automatic" : ", by hand");
}

// Adds helpers that put the game on a tower's floor without a fight; the game, the user and the
// network come from the base fixture.
class DungeonClearTest : public SheetTest {
protected:
    // Sets only the current stage and the automatic mode. A fatal check in here leaves this helper
    // and not the test, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    void StandOnTheFirstFloor(const Tower& tower, bool automatic) {
        const std::vector<const StageInfoData*>& floors =
            CommonGame::StagesOfTheme(static_cast<int64_t>(tower.theme));
        ASSERT_FALSE(floors.empty());
        game->SetCurStageId(floors[0]->Id);
        game->SetAutoStageBossMode(automatic);
    }

    /// The result of the floor stood on, which each tower shows by a call of its own.
    void ShowTheResultOf(const Tower& tower) {
        // The final tower takes the default branch, so a Tower added with another theme would show
        // the final tower's result unless it gets a case here.
        switch (tower.theme) {
            case ThemeContentsType::SoulTower:
                game->ShowSoulTowerResultPopup();
                return;
            case ThemeContentsType::EgoDungeon:
                game->ShowEgoDungeonResultPopup();
                return;
            default:
                game->ShowFinalTowerResultPopup();
                return;
        }
    }

    /// Reads of the ego dungeon's record, which the other ego dungeon calls extend.
    size_t EgoRecordReads() const {
        // Sent also returns requests whose address merely starts with the given one, so a clear at
        // "/ego/7/dungeon/clear/" is in the list too. Comparing the end of the address leaves the
        // plain reads.
        return std::ranges::count_if(network->Sent(EGO_RECORD), [](const HttpRequest& request) {
            return request.url.ends_with(EGO_RECORD);
        });
    }
};

// An automatic run clears its floors through the bulk clear, and goes on only once its result has closed.
TEST_F(DungeonClearTest, ABulkClearsResultClosesItselfAndASingleClearsWaitsForThePlayer) {
    network->Answer(CLEAR_MANY, NOTHING_RECEIVED);
    bool bulkClosed = false;
    Player::Soul::AsyncDungeonClear(std::vector<int>{1, 0, 0}, [&] { bulkClosed = true; });
    StepSeconds(ANSWER_SECONDS);
    const Ref<UIBulkGridResultPopup> grid = UIManagedPanel::Get<UIBulkGridResultPopup>();
    // Without this check, a popup that never opened would pass the later check that it has closed.
    ASSERT_TRUE(grid->ActiveInHierarchy());
    EXPECT_TRUE(grid->IsCountingDown());
    // No tap follows: the popup has to close by its own countdown and then run the callback handed
    // to the clear.
    StepSeconds(PAST_THE_COUNTDOWN);
    EXPECT_FALSE(grid->ActiveInHierarchy());
    EXPECT_TRUE(bulkClosed);

    network->Answer(CLEAR_ONE, NOTHING_RECEIVED);
    bool singleClosed = false;
    Player::Soul::AsyncDungeonClear([&] { singleClosed = true; });
    StepSeconds(ANSWER_SECONDS);
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(result->ActiveInHierarchy());
    // Waits as long as for the bulk result above, so the popup still being open shows that it has
    // no countdown, not that the wait was short.
    StepSeconds(PAST_THE_COUNTDOWN);
    EXPECT_TRUE(result->ActiveInHierarchy());
    EXPECT_FALSE(singleClosed);
    // The callback runs within the click itself; no step lies between the click and the check.
    result->OnBackBtnClick();
    EXPECT_TRUE(singleClosed);
}

// A floor played once is posted with how it was paid; several plays at once are posted as counts.
TEST_F(DungeonClearTest, ASingleClearPostsItsPlayTypeAndABulkClearItsCounts) {
    using Play = Player::DungeonPlayType;
    network->Answer(CLEAR_ONE, NOTHING_RECEIVED);
    for (const Play play : {Play::Free, Play::AD, Play::Currency}) {
        const auto type = static_cast<int>(play);
        SCOPED_TRACE(type);
        *Player::Soul::DungeonPlayType = play;
        // The play type isn't an argument: the clear takes it from Player::Soul::DungeonPlayType,
        // which must therefore be set before the call.
        Player::Soul::AsyncDungeonClear({});
        StepSeconds(ANSWER_SECONDS);
        // Requests of earlier passes stay in the list, so the last one belongs to this pass.
        const HttpRequest posted = network->Sent(CLEAR_ONE).back();
        // The list form's address contains the single form's but ends in "v2/", so this check
        // proves that the single form was used.
        EXPECT_TRUE(posted.url.ends_with(CLEAR_ONE)) << posted.url;
        EXPECT_THAT(posted.body, testing::HasSubstr("\"playType\":" + std::to_string(type)));
        // Closes this pass's result, which waits for the player and would otherwise still be open
        // in the next pass.
        UIPanelStackManager::Instance().PopPanelAll();
    }

    network->Answer(CLEAR_MANY, NOTHING_RECEIVED);
    // The counts are posted in the order given and zeros are kept, since the position in the list
    // tells which way of paying a count belongs to.
    Player::Soul::AsyncDungeonClear(std::vector<int>{2, 0, 1}, {});
    StepSeconds(ANSWER_SECONDS);
    EXPECT_THAT(network->Sent(CLEAR_MANY).back().body, testing::HasSubstr("\"playCount\":[2,0,1]"));
}

// The server counts only what it tracks; the game adds the items of each clear itself.
TEST_F(DungeonClearTest, EachClearAddsTheItemsItBrings) {
    constexpr int64_t SHARD = 990001;
    // The id must match the itemId in the answer below.
    PutRows(TableManager::ItemInfoTable(), {{.Id = SHARD, .Type = ItemType::COST}});
    const std::string answer = R"({"receivedBundles":[{"itemId":990001,"itemCount":5,"mailType":0}]})";
    network->Answer(CLEAR_ONE, answer);
    Player::Soul::AsyncDungeonClear({});
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(user->Items().GetItemCount(SHARD), Decimal(5));
    UIPanelStackManager::Instance().PopPanelAll();

    network->Answer(CLEAR_MANY, answer);
    Player::Soul::AsyncDungeonClear(std::vector<int>{1, 0, 0}, {});
    StepSeconds(ANSWER_SECONDS);
    // The second clear brings 5 more on top of the first 5. A total of 5 would mean that a clear
    // sets the count instead of adding to it.
    EXPECT_EQ(user->Items().GetItemCount(SHARD), Decimal(10));
}

// The new players' guide counts every floor of a clear; the beast demon event counts a bulk clear once.
TEST_F(DungeonClearTest, AClearCountsItsFloorsForTheNewPlayersGuideAndABulkOneForTheBeastDemonEvent) {
    constexpr auto CLEAR = vantel::MissionPassMissionType::ClearSoulDungeon;
    // The event's count is checked by its growth from this starting value, while the guide's count
    // is checked by its absolute value, 0 to begin with.
    const int64_t eventCount = Player::BeastDemonEvent::GetQuestCnt(CLEAR);
    network->Answer(CLEAR_MANY, REFUSED);
    Player::Soul::AsyncDungeonClear(std::vector<int>{2, 0, 1}, {});
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(user->EventLogs().GetNewUserEventQuestCount(CLEAR), 0) << "a refused clear counts nothing";
    EXPECT_EQ(Player::BeastDemonEvent::GetQuestCnt(CLEAR), eventCount);
    UIPanelStackManager::Instance().PopPanelAll();

    network->Answer(CLEAR_ONE, NOTHING_RECEIVED);
    Player::Soul::AsyncDungeonClear({});
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(user->EventLogs().GetNewUserEventQuestCount(CLEAR), 1);
    EXPECT_EQ(Player::BeastDemonEvent::GetQuestCnt(CLEAR), eventCount) << "a single clear is not the event's";
    UIPanelStackManager::Instance().PopPanelAll();

    network->Answer(CLEAR_MANY, NOTHING_RECEIVED);
    Player::Soul::AsyncDungeonClear(std::vector<int>{2, 0, 1}, {});
    StepSeconds(ANSWER_SECONDS);
    // One floor from the single clear plus 2 + 0 + 1 from the bulk one makes 4, while the event's
    // count grows by one for the same three floors.
    EXPECT_EQ(user->EventLogs().GetNewUserEventQuestCount(CLEAR), 4);
    EXPECT_EQ(Player::BeastDemonEvent::GetQuestCnt(CLEAR), eventCount + 1);
}

// The tower that a result brings back was what the flag asked for, so a later content's result must not bring
// back its own entry panel on the strength of it.
TEST_F(DungeonClearTest, BringingTheTowerBackAfterAClearLowersTheFlagThatAskedForIt) {
    for (const bool bulk : {false, true}) {
        SCOPED_TRACE(bulk);
        network->Answer(bulk ? CLEAR_MANY : CLEAR_ONE, NOTHING_RECEIVED);
        // Raised by hand in each pass, since closing the result is expected to lower it.
        game->EndPanelOn = true;
        if (bulk) {
            Player::Soul::AsyncDungeonClear(std::vector<int>{1, 0, 0}, {});
        } else {
            Player::Soul::AsyncDungeonClear({});
        }
        // Shorter than the bulk result's countdown, so in both passes the result is still open and
        // is closed by the click below.
        StepSeconds(ANSWER_SECONDS);
        UIPanelStackManager::Instance().GetLastPanel()->OnBackBtnClick();
        // Gives the tower's panel a step to come up after the result has closed.
        Step();

        EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(),
                  UIManagedPanel::Get<UISoulTowerDungeonPanel>().Get());
        EXPECT_FALSE(game->EndPanelOn);
        UIPanelStackManager::Instance().PopPanelAll();
    }
}

// The bonus arrives apart from the count and is shown beside it: 10 with 3 added reads as 10 and a
// coloured +3, not as 13.
TEST_F(DungeonClearTest, AFloorsResultShowsTheBonusOnTopOfEachCount) {
    network->Answer(CLEAR_ONE, R"({"receivedBundles":[{"itemId":100,"itemCount":10,"addedItemCount":3}]})");
    Player::Soul::AsyncDungeonClear({});
    StepSeconds(ANSWER_SECONDS);

    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(result->ActiveInHierarchy());
    const Node* count = result->GetNode().FindDescendant("CountText");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetComponent<Text>()->GetText(), "10(<color=#61D78A>+3</color>)");
}

TEST_F(DungeonClearTest, AFloorsResultShowsTheUpgradeOfAnUpgradedReward) {
    // Must equal the itemId in the answer, since the slot is looked up by it.
    constexpr int64_t SWORD = 10101;
    network->Answer(CLEAR_ONE, R"({"receivedBundles":[{"itemId":10101,"itemCount":1,"itemUpgrade":3}]})");
    Player::Soul::AsyncDungeonClear({});
    StepSeconds(ANSWER_SECONDS);

    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(result->ActiveInHierarchy());
    const std::vector<UIItemSlot*> slots = result->GetNode().GetComponentsInChildren<UIItemSlot>();
    // Looks the slot up by item id, so the test doesn't depend on where the popup places the
    // reward.
    const auto sword = std::ranges::find(slots, SWORD, &UIItemSlot::ItemId);
    ASSERT_NE(sword, slots.end());
    EXPECT_EQ((*sword)->Upgrade(), 3);
}

// Unlike a single clear of the soul tower, a single ego clear counts down. It also has a popup
// class of its own and an answer with a reward amount instead of bundles.
TEST_F(DungeonClearTest, AnEgoFloorsResultClosesItselfAndTheRunGoesOn) {
    network->Answer(CLEAR_EGO, R"({"rewardAmount":5})");
    bool closed = false;
    Player::Ego::AsyncEgoDungeonClear([&] { closed = true; });
    StepSeconds(ANSWER_SECONDS);
    const Ref<UIBulkStageMoveResultPopup> result = UIManagedPanel::Get<UIBulkStageMoveResultPopup>();
    ASSERT_TRUE(result->ActiveInHierarchy());
    EXPECT_TRUE(result->IsCountingDown());
    StepSeconds(PAST_THE_COUNTDOWN);
    EXPECT_FALSE(result->ActiveInHierarchy());
    EXPECT_TRUE(closed);
}

TEST_F(DungeonClearTest, AnAutomaticEgoRunFightsTheLevelAfterTheOneItWon) {
    // The level being fought is the first row of the table, and none beyond it has been cleared
    // yet.
    Player::Ego::egoDungeonCache->SetMaxClearLevel(0);
    *Player::Ego::CurentDungeonData = SharedData().egoDungeonData[0];
    network->Answer(CLEAR_EGO, R"({"rewardAmount":20,"maxClearLevel":1})");
    game->SetAutoStageBossMode(true);

    // The game's result call is used instead of the model's clear, because it is what leads from
    // the closed result to the next level.
    game->ShowEgoDungeonResultPopup();
    // The next level is chosen only after the answer has arrived and the countdown has run out, so
    // both waits are added up.
    StepSeconds(ANSWER_SECONDS + PAST_THE_COUNTDOWN);

    ASSERT_TRUE(Player::Ego::CurentDungeonData->has_value());
    // Max clear level 1 points at the second row, which holds level 2. The answer and the move to
    // the next level both deal with the max clear level, and together they may raise it from 0 to
    // 1 only; raising it twice would skip a level.
    EXPECT_EQ((*Player::Ego::CurentDungeonData)->level, 2);
    EXPECT_EQ(Player::Ego::egoDungeonCache->MaxClearLevel(), 1);
}

// The ego dungeon asks for its panel back while it runs. Once the run is over the flag must be down, or the
// next fight that leaves it alone, a covenant help among them, reopens its own screen on the strength of it.
TEST_F(DungeonClearTest, EveryEndOfATowerRunLowersTheFlagThatAskedForThePanel) {
    // Giving up a run needs a player actor in the game, so the tests of this file that surrender
    // create one first.
    game->Player = Node::Create("Player", &game->GetNode())->AddComponent<GamePlayer>();
    // If the tower has no floors, the wrapped check leaves the lambda before the surrender, and
    // the failure is reported under the trace of the case.
    const auto GiveUp = [&](const Tower& tower) {
        ASSERT_NO_FATAL_FAILURE(StandOnTheFirstFloor(tower, true));
        game->Selection().SurrenderGame();
    };
    // The max clear level counts from 0, so the index of the last row means that all levels are
    // cleared: with one level in the table it is 0.
    const auto lastLevel = static_cast<int>(SharedData().egoDungeonData.size()) - 1;
    *Player::Ego::CurentDungeonData = SharedData().egoDungeonData[0];
    // The ends are stored as functions because each must run after the loop has raised the flag
    // and switched the automatic mode on.
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"given up", [&] { GiveUp(EGO_DUNGEON); }},
        {"a soul tower floor given up", [&] { GiveUp(SOUL_TOWER); }},
        {"a final tower floor given up", [&] { GiveUp(FINAL_TOWER); }},
        {"switched off before a clear",
         [&] {
             network->Answer(CLEAR_EGO, R"({"rewardAmount":5})");
             // The clear itself still succeeds; only the run must not go on from its result.
             game->SetAutoStageBossMode(false);
             game->ShowEgoDungeonResultPopup();
         }},
        {"no level left",
         [&] {
             Player::Ego::egoDungeonCache->SetMaxClearLevel(lastLevel);
             game->GoToNextEgoDungeonStage();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Raised again for each case: left down by the case before, it would make the check below
        // pass without proving anything.
        game->EndPanelOn = true;
        game->SetAutoStageBossMode(true);

        c.end();
        // Long enough for the case that posts a clear, where the answer has to arrive and the
        // result has to count down before the run is over.
        StepSeconds(ANSWER_SECONDS + PAST_THE_COUNTDOWN);

        EXPECT_FALSE(game->EndPanelOn);
        UIPanelStackManager::Instance().PopPanelAll();
    }
}

// Each floor's result covers the HUD's stop while an automatic run goes on, so it carries its own, which ends
// the run there; a floor fought by hand offers none.
TEST_F(DungeonClearTest, TheResultOfAnAutomaticRunsFloorStopsTheRun) {
    // The final tower is stood on twice, automatically and by hand, with two tickets at hand.
    user->Items().SetItem(FinalTowerRules::TICKET_ITEM_ID, 2);
    // The answer stays in place for both soul tower passes. The game's result call posts the list
    // form even for one floor fought by hand, so the single form needs no answer here.
    network->Answer(CLEAR_MANY, NOTHING_RECEIVED);
    network->Answer(CLEAR_EGO, R"({"rewardAmount":5})");
    *Player::Ego::CurentDungeonData = SharedData().egoDungeonData[0];
    for (const Tower& tower : {SOUL_TOWER, EGO_DUNGEON, FINAL_TOWER}) {
        for (const bool automatic : {true, false}) {
            SCOPED_TRACE(Trace(tower, automatic));
            ASSERT_NO_FATAL_FAILURE(StandOnTheFirstFloor(tower, automatic));

            ShowTheResultOf(tower);
            StepSeconds(ANSWER_SECONDS);
            // The towers don't all use the same popup class, so the top panel is taken and cast to
            // the class they share. Any other panel on top gives null and fails the check below.
            const Ref<UIBulkUpgradeResultPopup> result =
                Ref(dynamic_cast<UIBulkUpgradeResultPopup*>(UIPanelStackManager::Instance().GetLastPanel()));
            ASSERT_TRUE(result);
            Node* stop = result->GetNode().FindDescendant("stopAutoBtn");
            ASSERT_NE(stop, nullptr);
            // The button exists in both modes and is merely hidden for a floor fought by hand, so
            // it is found first and its visibility compared afterwards.
            EXPECT_EQ(stop->ActiveInHierarchy(), automatic);
            if (automatic) {
                // A tap at the button's place goes through the input, and the step after it
                // delivers the tap.
                Input::InjectTap(RectTransform::Of(*stop).WorldRect().Center());
                Step();
                EXPECT_FALSE(game->AutoStageBossMode());
                // The result is gone one step after the tap, well before its countdown could have
                // closed it.
                EXPECT_FALSE(result->ActiveInHierarchy());
            }
            // By hand nothing was tapped, so the result is still open and would cover the next
            // pass.
            UIPanelStackManager::Instance().PopPanelAll();
            Step();
        }
    }
}

// A run is entered from the tower's panel, and a lost one hands the player back to it.
TEST_F(DungeonClearTest, ALostEgoRunBringsBackTheTowersPanel) {
    game->Player = Node::Create("Player", &game->GetNode())->AddComponent<GamePlayer>();
    const std::vector<const StageInfoData*>& levels =
        CommonGame::StagesOfTheme(static_cast<int64_t>(ThemeContentsType::EgoDungeon));
    ASSERT_FALSE(levels.empty());
    *Player::Ego::CurentDungeonData = SharedData().egoDungeonData[0];
    game->SetCurStageId(levels[0]->Id);
    // Together with the automatic mode below, this is the state of a run started from the tower's
    // panel.
    game->EndPanelOn = true;
    game->SetAutoStageBossMode(true);

    game->Selection().SurrenderGame();
    StepSeconds(PAST_THE_COUNTDOWN);

    // The tower's panel must be on top of the stack, not just somewhere in it.
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(),
              UIManagedPanel::Get<UISoulTowerDungeonPanel>().Get());
    EXPECT_FALSE(game->AutoStageBossMode());
    EXPECT_FALSE(game->EndPanelOn);
}

// A clear that the server refuses ends the run where it stands: the player is told, and the game goes back to
// farming rather than waiting on the finished floor.
TEST_F(DungeonClearTest, ARefusedClearSaysSoAndGoesBackToFarming) {
    int selections = 0;
    // Going back to farming raises a stage selection, so the counter shows both that it happened
    // and that it happened once.
    UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, game,
                             [&](const StageSelectEventData&) { ++selections; });
    network->Answer(CLEAR_MANY, REFUSED);
    network->Answer(CLEAR_EGO, REFUSED);
    *Player::Ego::CurentDungeonData = SharedData().egoDungeonData[0];
    for (const Tower& tower : {SOUL_TOWER, EGO_DUNGEON}) {
        for (const bool automatic : {true, false}) {
            SCOPED_TRACE(Trace(tower, automatic));
            ASSERT_NO_FATAL_FAILURE(StandOnTheFirstFloor(tower, automatic));
            game->EndPanelOn = true;
            // Reset after the floor has been set up, so only selections caused by the refusal are
            // counted.
            selections = 0;
            // The message of the pass before must be gone, or the check after the refusal could be
            // met by the old one.
            ASSERT_FALSE(UITest::IsTextShown(Localization::Dev(CLEAR_REFUSED_TEXT)));

            ShowTheResultOf(tower);
            StepSeconds(ANSWER_SECONDS);

            EXPECT_TRUE(UITest::IsTextShown(Localization::Dev(CLEAR_REFUSED_TEXT)));
            EXPECT_EQ(selections, 1) << "back to farming";
            EXPECT_FALSE(game->AutoStageBossMode());
            EXPECT_FALSE(game->EndPanelOn);
            // A lock left behind by the refused request would keep the player from doing anything
            // in the farming stage.
            EXPECT_FALSE(InputManager::IsLocked());
            // Lets the message disappear before the next pass checks that it isn't shown.
            StepSeconds(PAST_THE_COUNTDOWN);
        }
    }
}

// A sweep of floors already cleared, a batch or a single run, hears a refusal as a played floor does.
TEST_F(DungeonClearTest, ARefusedSweepSaysSo) {
    // Pairs each way of sending a sweep with the address that it must post to.
    struct Sweep {
        const char* url;
        std::function<void()> send;
    };
    const Sweep sweeps[] = {
        {CLEAR_MANY, [] { SoulTowerSweeps::Send({1, 0, 0}, {}); }},
        {CLEAR_ONE, [] { SoulTowerSweeps::SendOne({}); }},
    };
    for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(sweep.url);
        network->Answer(sweep.url, REFUSED);
        // Waits out the message that the sweep before may have left on screen.
        StepSeconds(PAST_THE_COUNTDOWN);
        ASSERT_FALSE(UITest::IsTextShown(Localization::Dev(CLEAR_REFUSED_TEXT)));

        // The short form's address begins the list form's, so only the growth counts.
        const size_t sentBefore = network->Sent(sweep.url).size();
        sweep.send();
        StepSeconds(ANSWER_SECONDS);
        // In the second pass the list already holds the batch of the first, because its address
        // starts with the single form's: it begins at 1 and must reach 2.
        ASSERT_EQ(network->Sent(sweep.url).size(), sentBefore + 1);
        EXPECT_TRUE(UITest::IsTextShown(Localization::Dev(CLEAR_REFUSED_TEXT)));
        EXPECT_FALSE(InputManager::IsLocked());
    }
}

// The record is read again whether the reward is given or refused, so the cached level follows the
// server in both cases; only the result popup depends on success.
TEST_F(DungeonClearTest, ADailyRewardOfOneKindReadsTheRecordAgainEvenWhenRefused) {
    network->Answer(EGO_RECORD, R"({"maxClearLevel":4})");
    for (const int code : {0, 3}) {
        SCOPED_TRACE(code);
        // The code is joined into the body, which for 3 becomes
        // {"successCode":3,"rewardAmount":5}.
        network->Answer(EGO_DAILY_ONCE,
                        R"({"successCode":)" + std::to_string(code) + R"(,"rewardAmount":5})");
        // The record's answer says 4, so starting from 0 shows that the value really came from
        // this pass's read.
        Player::Ego::egoDungeonCache->SetMaxClearLevel(0);
        const size_t readsBefore = EgoRecordReads();

        Player::Ego::AsyncEgoDungeonDailyRewardReceive(4, 0);
        StepSeconds(ANSWER_SECONDS);

        EXPECT_EQ(UIManagedPanel::Get<UIBulkUpgradeResultPopup>()->ActiveInHierarchy(), code == 0);
        EXPECT_EQ(EgoRecordReads(), readsBefore + 1);
        EXPECT_EQ(Player::Ego::egoDungeonCache->MaxClearLevel(), 4);
        UIPanelStackManager::Instance().PopPanelAll();
    }
}

// The keys pay for the floor that the sweep popup shows, whatever floor was fought last.
TEST_F(DungeonClearTest, APaidSweepSettlesTheFloorItsSweepPopupShows) {
    constexpr int SWEPT_FLOOR = 4;
    // The floor above the highest cleared, fought and lost.
    constexpr int LAST_FOUGHT_FLOOR = SWEPT_FLOOR + 1;
    vantel::SoulDungeonDto dungeon;
    // The highest cleared floor is 4 while the floor fought last is 5, so a sweep that took its
    // floor from the last fight would post 5 and fail.
    dungeon.maxClearDungeonId = SWEPT_FLOOR;
    *Player::Soul::soulDungeonCache = Player::SoulDungeonCache(dungeon, 3, 3);
    *Player::Soul::CurentDungeonId = LAST_FOUGHT_FLOOR;
    user->Items().SetItem(SoulTowerSweeps::KEY_ITEM_ID, Decimal(3));
    network->Answer(CLEAR_MANY, NOTHING_RECEIVED);

    // A missing button ends only this lambda: the failure is recorded with the button's name and
    // the test runs on.
    const auto tap = [this](UIManagedPanel& panel, const char* name) {
        Node* button = panel.GetNode().FindDescendant(name);
        ASSERT_NE(button, nullptr) << name;
        Input::InjectTap(RectTransform::Of(*button).WorldRect().Center());
        Step();
    };
    Ref<UISoulTowerSweepPopup> sweep = UIManagedPanel::Get<UISoulTowerSweepPopup>();
    sweep->Open(SWEPT_FLOOR);
    Step();
    // Nothing is sent by this tap alone; it leads to the confirm popup, whose own button starts
    // the sweep.
    tap(*sweep, "_buttonUseKey");
    tap(*UIManagedPanel::Get<UISoulTowerConfirmPopup>(), "_uiButtonSweep");
    StepSeconds(ANSWER_SECONDS);
    // Must come before back(), which is undefined on an empty list.
    ASSERT_FALSE(network->Sent(CLEAR_MANY).empty());
    EXPECT_THAT(network->Sent(CLEAR_MANY).back().body,
                testing::HasSubstr("\"dungeonId\":" + std::to_string(SWEPT_FLOOR)));
}

}  // namespace
}  // namespace ember

/*
 * Runs the world battle field's map against a fake server, from the season status through the
 * region and flag loads to what is drawn. Tests either set the model and draw from it with Draw,
 * or open through OpenFromSelection, which sends the requests. Model and server are set apart from
 * each other, so a test can let them differ and see which one the map shows. A refused, lost or
 * out-of-season load must give a notice and keep the map closed, while an open map must follow a
 * new pass or a new day.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "player/models/battle_pass/BattlePass.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/battle_field/ViewBattleFieldWorld.h"
#include "screens/world_battle_field/UIWorldBattleFieldPanel.h"
#include "screens/world_battle_field/UIWorldBattleFieldRewardInfoPopup.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "tests/support/FakeTransport.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::WorldBattleField;

constexpr const char* FAR_AHEAD = "2099-01-01T00:00:00Z";
constexpr int GROUP = 4;
constexpr const char* STATUS = "/world-battlefield/7/season";
// The group's number is appended to it, so a test can count the loads made for that one group.
constexpr const char* ALL_DETAIL = "/world-battlefield/7/detail/all?groupId=";
/// The regions' counts and a region's monsters; then the flags.
constexpr const char* REGION_LOADS = "/world-battlefield/7/detail";
constexpr const char* FLAG_LOADS = "/world-battlefield-flag/7/detail/all";

/// A server time as the server writes it: UTC, this far from now.
std::string ServerTimeIn(TimeSpan span) {
    const DateTime kstNow = TimeManager::ServerTimeKstNow();
    return GameExtensions::ToIsoString(kstNow - TimeSpan::FromHours(9) + span);
}

// The position sets both the place on the map and the id, so monsters at different positions
// differ: position 2 gives id 42. The far end time keeps them from leaving during a test.
std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> Monster(int position) {
    vantel::WorldBattleFieldMonsterDto dto;
    dto.id = 40 + position;
    dto.level = 3;
    dto.position = position;
    dto.grade = 1;
    dto.disappearedTime = FAR_AHEAD;
    return WorldBattleField::WorldBattleFieldMonsterCache::Of(dto, std::nullopt);
}

/// The world's map drawn from what its model holds: a season of the group that ends in two days and five
/// seconds, and a day of seven attacks of which three are left.
class UIWorldBattleFieldPanelTest : public PanelSessionTest<UIWorldBattleFieldPanel> {
protected:
    // A derived fixture passes rows here to replace shared tables; the default replaces none.
    explicit UIWorldBattleFieldPanelTest(vantel::ShippedSharedTables::JsonByKey sharedTables = {})
        : PanelSessionTest(std::move(sharedTables)) {
        for (const char* load : {REGION_LOADS, FLAG_LOADS}) {
            // An empty object is taken as a successful load, so opening works until a test
            // overrides one of the answers.
            network->Answer(load, "{}");
        }
        SetSeason(ServerTimeIn(-TimeSpan::FromDays(1)), ServerTimeIn(SEASON_LEFT));
    }

    // The five spare seconds keep the remaining time above two full days while a test steps, so
    // the text still says 2d.
    static constexpr TimeSpan SEASON_LEFT = TimeSpan::FromDays(2) + TimeSpan::FromSeconds(5);

    // Builds the status without installing it, because tests also send the same content as the
    // server's answer. The day has 300 seconds left, shown as 05:00.
    static vantel::ResponseGetWorldBattleFieldStatus SeasonOf(std::string start, std::string end) {
        vantel::ResponseGetWorldBattleFieldStatus status;
        status.seasonStatus = vantel::WorldBattleFieldSeasonStatusDto{
            .seasonId = 1, .startTime = std::move(start), .endTime = std::move(end), .groupId = GROUP};
        vantel::WorldBattleFieldStatusDto day;
        day.dailyMaxPlayableCount = 7;
        day.dailyMaxPlayableSeconds = 300;
        day.dailyPlayableCount = 3;
        day.dailyPlayableSeconds = 300;
        status.userStatus = day;
        return status;
    }

    static void SetSeason(std::string start, std::string end) {
        WorldBattleField::Init(SeasonOf(std::move(start), std::move(end)));
    }

    /// Opens the map as the selection does, and lets its loads finish.
    void OpenFromSelection() {
        Popup().Open(true, false);
        StepSeconds(1);
    }

    // Skips the requests: the monsters go straight into the model and the map is redrawn from it.
    // The list has to be in place before RefreshMap reads it.
    void Draw(WorldBattleField::MonsterList monsters) {
        WorldBattleField::ListBattleFieldMonsters = std::move(monsters);
        PushPanel(Popup());
        Popup().RefreshMap();
        Step();
    }
};

TEST_F(UIWorldBattleFieldPanelTest, TheChargeLineCountsDownToTheSeasonsEndAndNoMarkShowsThePassBadge) {
    Draw({Monster(0)});
    EXPECT_EQ(TextOf("_textWhenChargeAttack"), "Season ends in 2d");
    std::vector<ViewBattleFieldAttackCount*> shown;
    // Marks can exist without being used, so the active ones are picked out before counting.
    for (ViewBattleFieldAttackCount* mark : Node::FindComponents<ViewBattleFieldAttackCount>()) {
        if (mark->GetNode().ActiveInHierarchy()) {
            shown.push_back(mark);
        }
    }
    // One mark for each attack of the day's maximum of seven, not just for the three that are
    // left.
    ASSERT_EQ(shown.size(), 7u);
    for (const ViewBattleFieldAttackCount* mark : shown) {
        EXPECT_FALSE(mark->GetNode().FindDescendant("panelBattlePass")->ActiveSelf());
    }
    // Monster(0) has position 0, hence spot0.
    EXPECT_TRUE(Below("fireMap/spot0")->ActiveSelf()) << "the world's own monsters stand on its map";
    EXPECT_EQ(TextOf("_textLeftAttackTime"), "Time left today: 05:00");
}

TEST_F(UIWorldBattleFieldPanelTest, ASeasonThatHasEndedClosesTheMapWithWhatLiesAboveItOnce) {
    UIPanelStackManager& stack = UIPanelStackManager::Instance();
    // Pushed first so that it lies under the map, while the second reward popup goes on top.
    // Closing the map must take the upper one along and leave this one.
    PushPanel<UIWorldBattleFieldRewardInfoPopup>();
    SetSeason(ServerTimeIn(-TimeSpan::FromDays(7)), ServerTimeIn(-TimeSpan::FromSeconds(1)));
    PushPanel(Popup());
    PushPanel<UIBattleFieldRewardInfoPopup>();
    // The redraw is what notices that the season ended a second ago.
    Popup().RefreshMap();
    Step();
    EXPECT_FALSE(stack.Contains(Popup()));
    EXPECT_FALSE(stack.Contains(*UIManagedPanel::Get<UIBattleFieldRewardInfoPopup>()));
    ASSERT_EQ(stack.GetLastPanel(), &*UIManagedPanel::Get<UIWorldBattleFieldRewardInfoPopup>())
        << "the panel under the map stays";
    // Moves the clock past the next redraw. A second close there would remove the panel now in
    // front.
    WallClock().Advance(TimeSpan::FromSeconds(3));
    Step();
    EXPECT_EQ(stack.GetLastPanel(), &*UIManagedPanel::Get<UIWorldBattleFieldRewardInfoPopup>())
        << "the redraw a second later closes nothing more";
}

TEST_F(UIWorldBattleFieldPanelTest, AStatusWithoutAGroupIsAskedForAgainBeforeTheGroupsMapIsLoaded) {
    // An empty status has neither a season nor a group, so the map cannot know which group to
    // load.
    WorldBattleField::Init(vantel::ResponseGetWorldBattleFieldStatus{});
    network->Answer(STATUS,
                    Json::Write(SeasonOf(ServerTimeIn(-TimeSpan::FromDays(1)), ServerTimeIn(SEASON_LEFT))));
    OpenFromSelection();
    const std::vector<HttpRequest> sent = network->Sent("/world-battlefield");
    ASSERT_FALSE(sent.empty());
    // The status must be the first request, because the group's load needs the number that it
    // brings.
    EXPECT_NE(sent.front().url.find(STATUS), std::string::npos);
    EXPECT_EQ(network->Sent(ALL_DETAIL + std::to_string(GROUP)).size(), 1u) << "the group that came";
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
}

TEST_F(UIWorldBattleFieldPanelTest, OutsideTheSeasonTheMapAsksAgainThenTellsWhyAndStaysClosed) {
    const vantel::ResponseGetWorldBattleFieldStatus ended =
        SeasonOf(ServerTimeIn(-TimeSpan::FromDays(7)), ServerTimeIn(-TimeSpan::FromSeconds(1)));
    // The model and the server agree that the season is over, so asking again changes nothing and
    // the map has to give the reason.
    WorldBattleField::Init(ended);
    network->Answer(STATUS, Json::Write(ended));
    OpenFromSelection();
    EXPECT_EQ(network->Sent(STATUS).size(), 1u);
    EXPECT_EQ(LastNotice(), "The battlefield is being settled. Come back after the reset.");
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    EXPECT_TRUE(network->Sent(ALL_DETAIL).empty());
}

TEST_F(UIWorldBattleFieldPanelTest, ARegionThatTheServerRefusesSaysSoAndTheMapStaysOnTheRegionItShows) {
    constexpr auto SHOWN = BattleFieldType::Wind;
    *WorldBattleField::CurrentRegion = static_cast<int>(SHOWN);
    // The model's region and the tab are both put on Wind, so the map starts in a consistent state
    // before the other tab is clicked.
    Popup().SetTabType(SHOWN, false);
    Draw({Monster(0)});
    // Set after drawing, and for the load of a single region, so the refusal meets just the click
    // below.
    network->Answer("/world-battlefield/7/detail?groupId", R"({"successCode": 1})");
    Popup().OnTabBtnClick(static_cast<int>(BattleFieldType::Water));
    StepSeconds(1);
    EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.");
    EXPECT_EQ(Popup().CurTabType(), SHOWN) << "the tab of the region whose monsters are held";
}

TEST_F(UIWorldBattleFieldPanelTest, ALoadThatTheServerRefusesKeepsTheMapClosedAndSaysSo) {
    // The region loads still succeed; the flags' refusal alone must stop the opening before a
    // single region's monsters are requested.
    network->Answer(FLAG_LOADS, R"({"successCode": 1})");
    OpenFromSelection();
    EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.");
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    EXPECT_TRUE(network->Sent("/world-battlefield/7/detail?groupId").empty()) << "nothing more is asked";
}

// A status or a load lost on the way (no network here) is said and keeps the map closed, as a refusal is.
TEST_F(UIWorldBattleFieldPanelTest, AStatusOrALoadThatGoesUnansweredKeepsTheMapClosedAndSaysSo) {
    for (const char* load : {STATUS, REGION_LOADS, FLAG_LOADS}) {
        // Each round starts from an empty status, so nothing from the round before can open the
        // map.
        WorldBattleField::LastStatusCache = std::make_shared<WorldBattleField::StatusCache>();
        // Compares pointers, which works because the list holds the constant itself. For the other
        // two loads the season is already known, so the lost request is the load and not the
        // status.
        if (load != STATUS) {
            SetSeason(ServerTimeIn(-TimeSpan::FromDays(1)), ServerTimeIn(SEASON_LEFT));
        }
        network->Drop(load);
        OpenFromSelection();
        EXPECT_EQ(LastNotice(), "Not available right now. Try again in a moment.") << load;
        EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup())) << load;
        // Puts an answer back so that the next round fails through its own load alone.
        network->Answer(load, "{}");
    }
}

// The battle field's pass adds entries and time to the world's day too: a pass taken while the map is
// open shows there at once, as on the map opened afresh.
TEST_F(UIWorldBattleFieldPanelTest, APassTakenWhileTheMapIsOpenShowsItsEntriesAndTime) {
    Draw({Monster(0)});
    ASSERT_EQ(TextOf("_textLeftAttackTime"), "Time left today: 05:00");

    vantel::ResponseGetWorldBattleFieldStatus withPass =
        SeasonOf(ServerTimeIn(-TimeSpan::FromDays(1)), ServerTimeIn(SEASON_LEFT));
    withPass.userStatus->dailyMaxPlayableSeconds = 600;
    withPass.userStatus->dailyPlayableSeconds = 600;
    // The new answer has to be in place before the signal, since the pass change makes the map ask
    // for the status again. 600 seconds then show as 10:00.
    network->Answer(STATUS, Json::Write(withPass));
    // Stands for the taking of a pass: the signal alone must bring the new status, with no
    // reopening of the map.
    Player::BattlePass::OnChange->Emit();
    StepSeconds(1);

    EXPECT_EQ(TextOf("_textLeftAttackTime"), "Time left today: 10:00");
}

// The day's attacks and time are the server's for each day: a map left open over the day's turn shows the
// new day's, as the map opened afresh does.
TEST_F(UIWorldBattleFieldPanelTest, AMapOpenAtTheDaysTurnShowsTheNewDaysAttacksAndTime) {
    vantel::ResponseGetWorldBattleFieldStatus yesterday =
        SeasonOf(ServerTimeIn(-TimeSpan::FromDays(1)), ServerTimeIn(SEASON_LEFT));
    // Six seconds show as 00:06, which cannot be mistaken for the new day's 05:00.
    yesterday.userStatus->dailyPlayableSeconds = 6;
    WorldBattleField::Init(yesterday);
    Draw({Monster(0)});
    ASSERT_EQ(TextOf("_textLeftAttackTime"), "Time left today: 00:06");

    network->Answer(STATUS,
                    Json::Write(SeasonOf(ServerTimeIn(-TimeSpan::FromDays(1)), ServerTimeIn(SEASON_LEFT))));
    // Puts the server clock one second before the day turns, so the three seconds below cross it.
    // The jump is shorter than the two days the season has left, so the season is still running.
    TimeManager::SetServerTickByDateTime(GameExtensions::TickToDateTime(TimeManager::NextDayTick()) -
                                         TimeSpan::FromSeconds(1));
    StepSeconds(3);

    EXPECT_EQ(TextOf("_textLeftAttackTime"), "Time left today: 05:00");
}

/// One region, whose attribute lies past the end of the attribute table.
class UIWorldBattleFieldPanelShortTablesTest : public UIWorldBattleFieldPanelTest {
protected:
    // The table has a single region, and its attributeId of 9 points past the attribute rows. Both
    // lookups therefore run off their tables in the test below.
    UIWorldBattleFieldPanelShortTablesTest()
        : UIWorldBattleFieldPanelTest({{"worldBattleFieldRegionData", R"([{"id": 0, "attributeId": 9}])"}}) {}
};

TEST_F(UIWorldBattleFieldPanelShortTablesTest, ARegionOrAttributePastItsTableTakesTheLastRow) {
    Popup().SetTabType(BattleFieldType::Earth, false);
    Draw({});
    const auto& attributes = SharedData().worldBattleFieldMonsterAttribute;
    // Compares addresses, so the panel must refer to the table's own last row.
    EXPECT_EQ(&Popup().attributeData(), &attributes.Rows().back());
    // With one region in the table the first row is also the last, so front() names the row that
    // Earth falls back to.
    EXPECT_EQ(&Popup().regionData(), &SharedData().worldBattleFieldRegionData.Rows().front());
}

}  // namespace
}  // namespace ember

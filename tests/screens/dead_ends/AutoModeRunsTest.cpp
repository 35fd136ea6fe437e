#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/ports/FinalTowerResult.h"
#include "engine/async/Time.h"
#include "engine/scene/Node.h"
#include "tables/GameVariables.h"
#include "tests/screens/refusals/RefusalWorld.h"
#include "tools/drive/AutoModes.h"
#include "tools/drive/NodeQuery.h"

namespace ember {
namespace {

/// An automatic mode started by taps, as a player starts it, and stopped by its own control.
struct AutoRun {
    const char* name;
    /// The mode's name in the report of what runs.
    const char* mode;
    /// The save that the player starts from; empty for a new player.
    const char* save;
    /// Drive lines that start the run.
    std::vector<std::string> start;
    /// How long the run may go on by itself; most end sooner, out of what they spend.
    double patienceSeconds;
    /// Drive lines that stop a run still going at the end of its patience.
    std::vector<std::string> stop;

    friend void PrintTo(const AutoRun& run, std::ostream* out) { *out << run.name; }
};

/// Long enough for the last draw or fight that a stop lets end.
constexpr double STOP_PATIENCE_SECONDS = 60;
/// Long enough for several fights or draws of a run, each with its result.
constexpr double LONG_RUN_SECONDS = 400;
/// Within the first floor's fight of a climb.
constexpr double FIRST_FLOOR_SECONDS = 8;
/// Minutes of idle fighting asleep, with what drops and rises meanwhile.
constexpr double ASLEEP_SECONDS = 180;
constexpr const char* SECOND_HOUR = "tests/second_hour_dungeons.json";
constexpr const char* LATE_PLAYER = "tests/late_player.json";

/// The final tower climbed automatically from its window, as the adventure map opens it.
std::vector<std::string> TowerClimb() {
    return {"reach AdventureMapBtn",
            "tap AdventureMapBtn",
            "wait 1",
            "until \"text=Tap to continue\" 10",
            "tap \"text=Tap to continue\"",
            "wait 1",
            "reach SoulTowerDungeonBtn",
            "tap SoulTowerDungeonBtn",
            "until UISoulTowerDungeonPanel 10",
            "wait 2",
            "tap \"text=Final Tower\"",
            "wait 1",
            "tap finalAuto",
            "until UIConfirmPopup 5",
            "tap UIConfirmPopup/first",
            "wait 1",
            "tap _buttonFinalTowerChallenge"};
}

/// The shop's first summon drawn once, and then these lines in its result popup.
std::vector<std::string> ShopSummonThen(const std::vector<std::string>& then) {
    std::vector<std::string> lines = {"tap lmk=917005",           "wait 1",
                                      "tap _buttonSummon[0]",     "wait 0.5",
                                      "tap UIConfirmPopup/first", "until UISummonPopup 10"};
    lines.insert(lines.end(), then.begin(), then.end());
    return lines;
}

/// Sleep mode, from its entry near the foot of the menu.
const std::vector<std::string> SLEEP_FROM_THE_MENU = {"tap tabMenu", "wait 1", "scroll BtnListView -10",
                                                      "wait 1", "tap lmk=917101"};

const std::vector<AutoRun> RUNS = {
    {"summon_shop_draws",
     "summon shop draws",
     LATE_PLAYER,
     ShopSummonThen({"wait 8", "tap UISummonPopup/AutoGachaObj",
                     "tap UISummonPopup/RootSummonBtn/UIGachaSlotSummonButton[1]/_buttonSummon"}),
     LONG_RUN_SECONDS,
     {"tap UISummonPopup/AutoGachaObj"}},
    {"beast_demon_draws",
     "beast demon draws",
     "tests/second_hour_beast_demons.json",
     {"tap tabMenu", "wait 1", "tap text=Carriage", "wait 2", "tap \"text=Beast Demons\"", "wait 1",
      "tap UICarriagePanel/_buttonBeastDemonSummon", "wait 2",
      "tap UIBeastDemonSummonPanel/_summonFiveButton/_buttonSummon", "until UIBeastDemonSummonPopup 10",
      "wait 3", "tap UIBeastDemonSummonPopup/AutoGachaObj",
      "tap UIBeastDemonSummonPopup/RootSummonBtn/UIGachaSlotSummonButton[1]/_buttonSummon"},
     LONG_RUN_SECONDS,
     {"tap UIBeastDemonSummonPopup/AutoGachaObj"}},
    {"dungeon_repeats",
     "automatic fights",
     SECOND_HOUR,
     {"reach AdventureMapBtn", "tap AdventureMapBtn", "wait 1", "until \"text=Tap to continue\" 10",
      "tap \"text=Tap to continue\"", "wait 1", "reach OldDungeonBtn", "tap OldDungeonBtn",
      "until UIOldDungeonPanel 10", "wait 1", "tap \"text=Gold Vault\"", "wait 1",
      "reach UIOldDungeonPanelSlot/EnterBtn", "tap UIOldDungeonPanelSlot/EnterBtn",
      "until UIAutoPlayConfirmPopup 10", "wait 1", "tap lmk=931106", "tap UIAutoPlayConfirmPopup/EnterBtn"},
     LONG_RUN_SECONDS,
     {"tap stopAutoBtn", "wait 1", "tap UIConfirmPopup/first"}},
    {"tower_climb", "automatic fights", SECOND_HOUR, TowerClimb(), LONG_RUN_SECONDS, {"tap stopAutoBtn"}},
    // The final tower's fight shows no stop of its own: its dungeon strip's give-up ends the climb.
    {"tower_climb_given_up",
     "automatic fights",
     SECOND_HOUR,
     TowerClimb(),
     FIRST_FLOOR_SECONDS,
     {"tap _buttonSkip"}},
    {"boss_challenges",
     "automatic fights",
     LATE_PLAYER,
     {"reach StageBossBtn", "tap StageBossBtn"},
     LONG_RUN_SECONDS,
     {"tap stopAutoBtn"}},
    {"sleep_mode", "sleep mode", "", SLEEP_FROM_THE_MENU, ASLEEP_SECONDS, {"drag PushSlider 900 0"}},
};

class AutoModeRunsTest : public testing::TestWithParam<AutoRun> {
protected:
    void SetUp() override {
        if (const std::string save = GetParam().save; !save.empty()) {
            world.Run("load " + save);
            world.Run("restart");
            world.Run("enter");
            world.Run("wait 1");
        }
    }

    /// Plays on for at most so long, or until a run that was seen has ended, and holds every frame to a stop
    /// in reach of whatever runs by itself.
    void Watch(double seconds) {
        world.GetDriver().WaitUntil(
            [&] {
                const std::vector<std::string> running = RunningAutoModes();
                const bool isRunning = !running.empty();
                isSeen = isSeen || std::ranges::find(running, GetParam().mode) != running.end();
                if (unstoppable.empty()) {
                    unstoppable = UnstoppableAutoMode();
                }
                return isSeen && !isRunning;
            },
            seconds);
    }

    RefusalWorld world;
    /// Whether the case's mode ran at some frame.
    bool isSeen = false;
    /// The first frame's fault: what ran with nothing in reach to stop it.
    std::string unstoppable;
};

bool IsAnyRunning() {
    return !RunningAutoModes().empty();
}

TEST_P(AutoModeRunsTest, EveryMomentOfTheRunShowsAStopInReach) {
    const AutoRun& run = GetParam();
    // The fights run as a player sees them.
    Time::SetTimeScale(1);
    for (const std::string& line : run.start) {
        world.Run(line);
    }
    Watch(run.patienceSeconds);
    EXPECT_TRUE(isSeen) << "the " << run.mode << " started";
    if (IsAnyRunning()) {
        // A stop may ask first, or end the run at once.
        for (const std::string& line : run.stop) {
            world.TryRun(line);
        }
        Watch(STOP_PATIENCE_SECONDS);
        EXPECT_FALSE(IsAnyRunning()) << "the stop ends the run";
    }
    EXPECT_EQ(unstoppable, "") << "at every frame of the run, something in reach stops it";
}

// The check itself: a run whose stop is taken away is reported, by the mode's name.
TEST(AutoModeStopTest, ARunWithItsStopHiddenIsReported) {
    struct Case {
        const char* save;
        std::vector<std::string> start;
        const char* stop;
        const char* mode;
    };
    const Case cases[] = {
        {LATE_PLAYER, ShopSummonThen({"tap UISummonPopup/AutoGachaObj"}), "UISummonPopup/AutoGachaObj",
         "summon shop draws"},
        {"", SLEEP_FROM_THE_MENU, "PushSlider", "sleep mode"},
    };
    for (const Case& test : cases) {
        RefusalWorld world;
        if (const std::string save = test.save; !save.empty()) {
            world.Run("load " + save);
        }
        for (const std::string& line : test.start) {
            world.Run(line);
        }
        EXPECT_EQ(UnstoppableAutoMode(), "") << test.mode;
        for (Node* stop : RequireNodes(test.stop)) {
            stop->SetActive(false);
        }
        EXPECT_THAT(UnstoppableAutoMode(), testing::HasSubstr(test.mode));
    }
}

bool IsDrawingInTheShop() {
    const std::vector<std::string> running = RunningAutoModes();
    return std::ranges::find(running, "summon shop draws") != running.end();
}

// A panel that comes over a run of draws from elsewhere, as the result of a floor of the tower cleared under
// the summon popup, leads back to the toggle by its own way back; and the toggle is in reach once it is gone.
TEST(AutoModeStopTest, ARunOfDrawsUnderAnotherPanelIsStoppedThroughIt) {
    RefusalWorld world;
    world.Run(std::string("load ") + LATE_PLAYER);
    for (const std::string& line : ShopSummonThen(
             {"wait 8", "tap UISummonPopup/AutoGachaObj",
              "tap UISummonPopup/RootSummonBtn/UIGachaSlotSummonButton[1]/_buttonSummon", "wait 0.5"})) {
        world.Run(line);
    }
    ASSERT_TRUE(IsDrawingInTheShop());

    FinalTowerResult::ShowResultGrid({DropItemData(GameVariables::BlueGemItemId, 10)}, 0, {});
    world.Run("wait 0.5");
    ASSERT_TRUE(IsDrawingInTheShop());
    EXPECT_EQ(UnstoppableAutoMode(), "");

    world.Run("tap UIBulkGridResultPopup/confirmBtn");
    world.Run("wait 0.5");
    ASSERT_TRUE(IsDrawingInTheShop());
    EXPECT_EQ(UnstoppableAutoMode(), "");
}

std::string RunName(const testing::TestParamInfo<AutoRun>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Taps, AutoModeRunsTest, testing::ValuesIn(RUNS), RunName);

}  // namespace
}  // namespace ember

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <memory>
#include <ostream>
#include <thread>

#include "backend/LocalBackend.h"
#include "engine/scene/Scenes.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/ScriptLine.h"

namespace ember {
namespace {

/// Long enough for the time-outs of the table versions and the shared tables.
constexpr double PATIENCE_SECONDS = 120;
/// How long a stalled answer is held back, in real time: the game's clock stands still meanwhile.
constexpr auto STALL = std::chrono::milliseconds(300);
/// A popup that the player answers with its first button, which is the retry, more often than this is a loop.
constexpr int MAX_RETRIES = 3;
/// One table request stands for all of them: they go through one loader.
constexpr const char* TABLES_PATH = "/shared/static-data/";
constexpr const char* TABLE_PATH = "/shared/static-data/0.1.0/a";

enum class Start {
    FIRST,
    SECOND
};
enum class Spoil {
    DROPPED,
    ERROR_500,
    GARBAGE,
    STALLED
};

/// The requests of each start, each once; a fault spoils the first request whose path holds the text.
const std::vector<std::string> FIRST_START_PATHS{"/config.json",
                                                 "/_catalog.json",
                                                 TABLE_PATH,
                                                 "/game-status",
                                                 "/auth/provider/find",
                                                 "/user",
                                                 "/auth/provider/link",
                                                 "/auth/login",
                                                 "/character/list",
                                                 "/user/ban/check",
                                                 "/character",
                                                 "/character/1/data/common/string",
                                                 "/character/1/server/createdTime",
                                                 "/integrated/1",
                                                 "/invitation/1",
                                                 "/character/1/language",
                                                 "/fcm/1/register/token",
                                                 "/shock-troop/1/",
                                                 "/season-pass/1/",
                                                 "/fishing-event/1/event-status/",
                                                 "/special-mission/1",
                                                 "/battle-pass/1",
                                                 "/ranking-event/1/playable/list",
                                                 "/summon-event/1"};
const std::vector<std::string> SECOND_START_PATHS{"/config.json",
                                                  "/_catalog.json",
                                                  TABLE_PATH,
                                                  "/game-status",
                                                  "/auth/provider/find",
                                                  "/auth/login",
                                                  "/user",
                                                  "/character/list",
                                                  "/character/1/data/common/part",
                                                  "/user/ban/check",
                                                  "/character/1/data/common",
                                                  "/character/1/server/createdTime",
                                                  "/integrated/1",
                                                  "/invitation/1",
                                                  "/character/1/language",
                                                  "/fcm/1/register/token",
                                                  "/shock-troop/1/",
                                                  "/fishing-event/1/event-status/",
                                                  "/ranking-event/1/playable/list",
                                                  "/summon-event/1"};

/// Each request of the first or the second start, spoiled one way at a time: the start either goes through
/// or offers a retry that then does, and the start after it finds the same player without asking anything.
/// One request of one start, spoiled one way.
struct StartFault {
    Start start;
    Spoil spoil;
    std::string path;
};

/// Test names carry the case; without this they would carry the case's bytes.
void PrintTo(const StartFault& fault, std::ostream* out) {
    *out << fault.path;
}

/// Every request of both starts with every spoil: one case each, so no case holds many starts.
std::vector<StartFault> AllStartFaults() {
    std::vector<StartFault> faults;
    for (const Start start : {Start::FIRST, Start::SECOND}) {
        for (const std::string& path : start == Start::SECOND ? SECOND_START_PATHS : FIRST_START_PATHS) {
            for (const Spoil spoil : {Spoil::DROPPED, Spoil::ERROR_500, Spoil::GARBAGE, Spoil::STALLED}) {
                faults.push_back({start, spoil, path});
            }
        }
    }
    return faults;
}

/// A readable case name, such as "second_stalled_character_list", for the path "/character/list".
std::string StartFaultName(const testing::TestParamInfo<StartFault>& info) {
    constexpr std::array<const char*, 4> SPOIL_NAMES{"dropped", "error500", "garbage", "stalled"};
    std::string name =
        fmt::format("{}_{}_{}", info.param.start == Start::SECOND ? "second" : "first",
                    SPOIL_NAMES.at(static_cast<std::size_t>(info.param.spoil)), info.param.path.substr(1));
    std::ranges::replace_if(
        name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
    return name;
}

class StartFaultsTest : public testing::TestWithParam<StartFault> {
protected:
    /// A fresh device and backend.
    struct World {
        World() : driver(StartOptions{.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE) {}

        ~World() {
            try {
                driver.Finish();
            } catch (const DriveError&) {
            }
        }

        TemporaryFolder folder;
        Driver driver;
    };

    void Run(const std::string& text) { RunCommand(world->driver, text); }

    bool Shows(const std::string& query) { return !FindNodes(query).empty(); }

    void StepThroughErrors() {
        try {
            world->driver.Step();
        } catch (const DriveError&) {
            // What the game logs while it recovers is not the question here.
        }
    }

    /// False while the popup still fades in, or input is otherwise locked.
    bool TryTap(const std::string& query) {
        try {
            Run("tap " + query);
            return true;
        } catch (const DriveError&) {
            return false;
        }
    }

    void Plan(Spoil spoil, const std::string& path) {
        backend::Faults& faults = world->driver.Backend()->PlannedFaults();
        switch (spoil) {
            case Spoil::DROPPED:
                faults.Drop(path);
                break;
            case Spoil::ERROR_500:
                faults.Refuse(path, backend::Status::InternalError);
                break;
            case Spoil::GARBAGE:
                faults.Garble(path);
                break;
            case Spoil::STALLED:
                faults.Delay(path);
                releaser = std::jthread([&faults] {
                    std::this_thread::sleep_for(STALL);
                    faults.Clear();
                });
                break;
        }
    }

    /// Plays the start as a player would, agreeing to the terms and taking each retry, until the main scene
    /// or, while a fault is planned, the screen that asks for a restart after the last save. Returns what
    /// stopped it otherwise. A clean start after a faulted one is the player coming back: it asks nothing.
    std::string PlayToMainScene(bool isFaulted) {
        constexpr double FRAME_SECONDS = 1.0 / 30;
        int retries = 0;
        for (double waited = 0; waited < PATIENCE_SECONDS; waited += FRAME_SECONDS) {
            if (Shows("mainView")) {
                return "";
            }
            if (Shows("GetOutScene/quitBtn")) {
                return isFaulted ? "" : "the game was left";
            }
            if (Shows("UITermsOfUsePopup/GameStartBtn")) {
                if (!isFaulted && hasAgreed) {
                    return "the terms were asked again";
                }
                hasAgreed = true;
                TryTap("UITermsOfUsePopup/GameStartBtn");
            } else if (Shows("UIConfirmPopup/first") && TryTap("UIConfirmPopup/first") &&
                       ++retries > MAX_RETRIES) {
                return "the retry never helps";
            }
            StepThroughErrors();
        }
        return "the start hangs";
    }

    std::jthread releaser;
    std::unique_ptr<World> world;
    bool hasAgreed = false;
};

TEST_P(StartFaultsTest, EachRequestRecoversAndTheNextStartFindsTheSameSave) {
    const StartFault& fault = GetParam();
    const bool isSecond = fault.start == Start::SECOND;
    world = std::make_unique<World>();
    hasAgreed = isSecond;
    if (isSecond) {
        Run("enter");
        Run("restart");
    }
    Plan(fault.spoil, fault.path);
    ASSERT_EQ(PlayToMainScene(true), "");
    releaser = {};

    Run("restart");
    ASSERT_EQ(PlayToMainScene(false), "");
    Run("expect SceneLoader/UUIDText \"UUID : 1\"");
    world.reset();
}

/// Keeps the table above whole as the start changes.
TEST(StartRequestsTest, TheTableOfFaultsHoldsEveryRequestOfBothStarts) {
    const TemporaryFolder folder;
    Driver driver(StartOptions{.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE);
    const auto expectCovered = [&driver](const std::vector<std::string>& table) {
        for (const std::string& path : driver.Backend()->PlannedFaults().SeenPaths()) {
            const bool isCovered =
                path.starts_with(TABLES_PATH) || std::ranges::any_of(table, [&path](const std::string& part) {
                    return path.find(part) != std::string::npos;
                });
            EXPECT_TRUE(isCovered) << path;
        }
    };
    ScriptLine enter("enter");
    FindCommand("enter").run(driver, enter);
    expectCovered(FIRST_START_PATHS);

    driver.Restart();
    ASSERT_TRUE(driver.WaitUntil([] { return !FindNodes("mainView").empty(); }, PATIENCE_SECONDS));
    expectCovered(SECOND_START_PATHS);
    driver.Finish();
}

INSTANTIATE_TEST_SUITE_P(, StartFaultsTest, testing::ValuesIn(AllStartFaults()), StartFaultName);

}  // namespace
}  // namespace ember

#include <array>
#include <regex>

#include "battle/GameManager.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/ScriptLine.h"

namespace ember {
namespace {

/// Each saved time, as the saves write them.
const std::regex SAVED_TIME(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7})");

/// A save that can be read but whose times lie at an end of the calendar, as a damaged disk or a changed
/// backend can hand one over: every start reads it, so the start must come through to the fight.
class StartAtTheCalendarsEndTest : public testing::TestWithParam<const char*> {
protected:
    ~StartAtTheCalendarsEndTest() override {
        try {
            driver.Finish();
        } catch (const DriveError&) {
        }
    }

    void Run(const std::string& text) {
        ScriptLine line(text);
        FindCommand(line.Word()).run(driver, line);
    }

    /// The save in which the tests give every field a value, with each of its times at that moment. Its
    /// instant offer is left unbought, so that its end is asked for.
    std::string SaveWithEveryTimeAt(const std::string& moment) {
        const std::string text = std::regex_replace(Assets::Read("tests/late_game.json"), SAVED_TIME, moment);
        auto save = Json::Parse<JsonObject>(text);
        JsonObject& offers = save["instant_package"].AsObject()["dataMap"].AsObject();
        offers.begin()->second.AsObject()["purchaseCount"] = JsonValue(JsonNumber{"0"});
        const std::string path = folder.PathOf("save.json");
        Files::Write(path, Json::Write(save));
        return path;
    }

    TemporaryFolder folder;
    Driver driver{StartOptions{.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE};
};

TEST_P(StartAtTheCalendarsEndTest, TheGameStartsWithThePanelAndTheStage) {
    Run("enter");
    Run("load " + SaveWithEveryTimeAt(GetParam()));
    Run("until UIGamePanel");
    const GameManager* game = GameManager::Find();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(driver.WaitUntil([game] { return game->CurState() == GameState::ROUNDING; }, 30));
    EXPECT_GT(game->CurStageId(), 0);
}

std::string MomentName(const testing::TestParamInfo<const char*>& info) {
    constexpr std::array<const char*, 3> NAMES{"LastHour", "LastMoment", "FirstMoment"};
    return NAMES.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(Moments, StartAtTheCalendarsEndTest,
                         testing::Values("9999-12-31T23:00:00.0000000", "9999-12-31T23:59:59.9999999",
                                         "0001-01-01T00:00:00.0000000"),
                         MomentName);

}  // namespace
}  // namespace ember

#include <gmock/gmock.h>

#include "core/texts/Localization.h"
#include "core/texts/StorageTexts.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Notices.h"
#include "tests/support/RefusingDisk.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/ScriptLine.h"

namespace ember {
namespace {

/// Long enough for the time-outs of the table versions and the shared tables.
constexpr double LONG_PATIENCE_SECONDS = 120;
/// Long enough for the uploads to give up.
constexpr double UPLOADS_PATIENCE_SECONDS = 900;
constexpr StorageFault FAULTS[] = {StorageFault::FULL, StorageFault::READ_ONLY};

/// The disk stops taking the writes of the game and of its local backend while the game runs. An error that
/// the game reported would fail the driven run, as a crash would.
class DiskRefusalWhilePlayingTest : public testing::Test {
protected:
    static void Run(Driver& driver, const std::string& text) {
        ScriptLine line(text);
        FindCommand(line.Word()).run(driver, line);
    }

    static bool WaitFor(Driver& driver, const std::string& query, double seconds) {
        return driver.WaitUntil([&query] { return !FindNodes(query).empty(); }, seconds);
    }

    static std::string WordsAt(const std::string& query) { return WordsOf(*RequireNodes(query).front()); }

    /// The disk comes first, so that the backend opens its database through it.
    RefusingDisk disk;
};

TEST_F(DiskRefusalWhilePlayingTest, WhileEnteringThePlayerIsToldAndTheRetryGoesOnOnceTheDiskHasRoom) {
    for (const StorageFault fault : FAULTS) {
        const TemporaryFolder data;
        Driver driver(StartOptions{.dataFolder = data.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE);
        ASSERT_TRUE(WaitFor(driver, "UITermsOfUsePopup/GameStartBtn", LONG_PATIENCE_SECONDS));

        disk.Refuse(fault);
        Run(driver, "tap UITermsOfUsePopup/GameStartBtn");
        ASSERT_TRUE(WaitFor(driver, "UIConfirmPopup/MessageText", LONG_PATIENCE_SECONDS));
        EXPECT_EQ(LastNotice(), Localization::Dev(StorageFaultText(fault)));
        EXPECT_EQ(WordsAt("UIConfirmPopup/MessageText"), Localization::Dev(RetryStartText(fault)));
        EXPECT_NE(Scenes::ActiveName(), "MainScene");

        disk.Lift();
        Run(driver, "tap UIConfirmPopup/first");
        EnterMainScene(driver);
        driver.Finish();
    }
}

TEST_F(DiskRefusalWhilePlayingTest, InTheFightTheRunEndsOnTheDisksWordsOnceTheUploadsGiveUp) {
    for (const StorageFault fault : FAULTS) {
        const TemporaryFolder data;
        Driver driver(StartOptions{.dataFolder = data.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE);
        EnterMainScene(driver);

        disk.Refuse(fault);
        ASSERT_TRUE(WaitFor(driver, "GetOutScene/textNotice", UPLOADS_PATIENCE_SECONDS));
        EXPECT_EQ(WordsAt("GetOutScene/textNotice"), Localization::Dev(StorageFaultText(fault)));
        disk.Lift();
        driver.Finish();
    }
}

}  // namespace
}  // namespace ember

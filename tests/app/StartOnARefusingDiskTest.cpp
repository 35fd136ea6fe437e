/*
 * Starts the game on a disk that refuses writes and checks what the player is told. Refusals come
 * from Files::FailWrites for the game's own files or from RefusingDisk for the database. Either is
 * planned before the Driver is built, because building it already runs the start. The planned
 * write error is static and outlives a Driver, so it has to be cleared between starts.
 */
#include <cerrno>

#include "engine/platform/Files.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "tests/support/RefusingDisk.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"

namespace ember {
namespace {

/// A first start writes the folder's settings, which a full or read-only disk refuses.
class StartOnARefusingDiskTest : public testing::Test {
protected:
    // The last test ends with EIO still planned. This body runs before the folder member is
    // destroyed, so the refusal is gone by then and does not reach the next test.
    ~StartOnARefusingDiskTest() override { Files::FailWrites(0); }

    static std::string Notice() { return WordsOf(*RequireNodes("GetOutScene/textNotice").front()); }

    TemporaryFolder folder;
};

TEST_F(StartOnARefusingDiskTest, TheGameSaysWhyItCannotStartAndQuitsAtTheButton) {
    struct Case {
        int errorNumber;
        const char* words;
    };
    const Case cases[] = {{ENOSPC, "The disk is full, so the game cannot start."},
                          {EROFS, "The game's data folder cannot be written to, so the game cannot start."},
                          {EACCES, "The game's data folder cannot be written to, so the game cannot start."}};
    for (const Case& c : cases) {
        // A new folder for every case keeps each start a first one, with its settings still to be
        // written.
        TemporaryFolder data;
        Files::FailWrites(c.errorNumber);
        Driver driver(StartOptions{.dataFolder = data.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE);
        driver.Step();
        EXPECT_TRUE(driver.HasFailedToStart());
        EXPECT_THAT(Notice(), testing::StartsWith(c.words)) << c.errorNumber;
        Files::FailWrites(0);

        const Node& quit = *RequireNodes("GetOutScene/quitBtn").front();
        Input::InjectTap(quit.GetComponent<RectTransform>()->WorldRect().Center());
        driver.Step();
        EXPECT_TRUE(Engine::IsQuitRequested());
        driver.Finish();
    }
}

TEST_F(StartOnARefusingDiskTest, AFolderWithRoomForTheGameButNoneForItsBackendSaysWhyToo) {
    RefusingDisk disk;
    // A complete run on a willing disk leaves the game's files in the folder, so the starts below
    // are refused only at the database.
    Driver(StartOptions{.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE).Finish();
    const std::pair<StorageFault, const char*> cases[] = {
        {StorageFault::FULL, "The disk is full, so the game cannot start."},
        {StorageFault::READ_ONLY, "The game's data folder cannot be written to, so the game cannot start."}};
    for (const auto& [fault, words] : cases) {
        disk.RefuseDatabase(fault);
        Driver driver(StartOptions{.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE);
        EXPECT_TRUE(driver.HasFailedToStart());
        EXPECT_THAT(Notice(), testing::StartsWith(words));
        disk.Lift();
        driver.Finish();
    }
}

TEST_F(StartOnARefusingDiskTest, AnotherFaultOfTheFolderStillStopsTheStart) {
    // EIO is neither a full nor an unwritable disk, so the error leaves the constructor instead of
    // becoming a notice.
    Files::FailWrites(EIO);
    EXPECT_THROW(Driver(StartOptions{.dataFolder = folder.Path()}, DEFAULT_DISPLAY_SIZE), FileError);
}

}  // namespace
}  // namespace ember

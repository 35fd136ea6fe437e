/*
 * Checks what happens when the disk refuses a write, using an error number injected into Files. A
 * full or read-only disk must not throw out of a flush: it is reported as a StorageFault, and the
 * change stays pending for a later flush. Other errors still throw and are not reported. The tests
 * step the engine before they look at the collected reports.
 */
#include <gmock/gmock.h>

#include <cerrno>

#include "engine/platform/Files.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/StorageFaults.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"

namespace ember {
namespace {

using namespace testing;

class StorageFaultsTest : public EngineTest {
protected:
    StorageFaultsTest() {
        StorageFaults::Reported().Subscribe([this](StorageFault fault) { reported.push_back(fault); });
    }

    // The injected error outlives a single store, so it is cleared here even when a test ends
    // early; 0 lets writes succeed again.
    ~StorageFaultsTest() override { Files::FailWrites(0); }

    static std::error_code Reason(int errorNumber) { return {errorNumber, std::generic_category()}; }

    const TemporaryFolder folder;
    // Built from the folder, which must therefore be declared first.
    const std::string path = folder.PathOf("preferences.dat");
    std::vector<StorageFault> reported;
};

TEST_F(StorageFaultsTest, AFullOrReadOnlyDiskKeepsTheOldFileWholeAndIsReported) {
    for (const auto& [errorNumber, fault] : {std::pair{ENOSPC, StorageFault::FULL},
                                             {EDQUOT, StorageFault::FULL},
                                             {EROFS, StorageFault::READ_ONLY},
                                             {EACCES, StorageFault::READ_ONLY}}) {
        reported.clear();
        // The temporary store writes when it is destroyed at the end of this statement, so the
        // file read next already holds 1000.
        PreferenceStore(path).Set("gold", 1000);
        const std::string old = Files::Read(path);

        PreferenceStore store(path);
        store.Set("gold", 2000);
        Files::FailWrites(errorNumber);
        // This flush must return normally although nothing could be written.
        store.Flush();
        Step();
        EXPECT_EQ(Files::Read(path), old);
        EXPECT_THAT(reported, ElementsAre(fault));

        // Once the disk takes writes again, the change that waited is kept.
        Files::FailWrites(0);
        // No value is set again before this flush, so 2000 can reach the file only if the failed
        // flush kept it as pending.
        store.Flush();
        EXPECT_EQ(*PreferenceStore(path).Find("gold"), PreferenceStore::Value(2000));
    }
}

TEST_F(StorageFaultsTest, AnyOtherFailureOfAWriteStillThrows) {
    PreferenceStore store(path);
    store.Set("gold", 1);
    Files::FailWrites(EIO);
    EXPECT_THROW(store.Flush(), FileError);
    // Cleared while the store still holds its unwritten change, so that its destruction does not
    // meet the injected error.
    Files::FailWrites(0);
    // The failed write has left neither the file itself nor a partial helper file.
    EXPECT_THAT(Files::List(folder.Path()), IsEmpty());
    Step();
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(StorageFaultsTest, OnlyARefusalOfTheDiskIsAStorageFault) {
    EXPECT_EQ(StorageFaults::Of(Reason(ENOSPC)), StorageFault::FULL);
    EXPECT_EQ(StorageFaults::Of(Reason(EROFS)), StorageFault::READ_ONLY);
    // A missing file says nothing about the disk's state, and an empty error code means success,
    // so neither is a fault.
    EXPECT_EQ(StorageFaults::Of(Reason(ENOENT)), std::nullopt);
    EXPECT_EQ(StorageFaults::Of({}), std::nullopt);
}

}  // namespace
}  // namespace ember

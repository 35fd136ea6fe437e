/*
 * Reports storage faults and checks which notices reach the player in the frame after.
 */
#include "engine/platform/StorageFaults.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

using StorageNoticeTest = UITest;

TEST_F(StorageNoticeTest, ThePlayerHearsOnceAMinuteThatNothingIsBeingSaved) {
    StorageFaults::Report(StorageFault::FULL);
    StorageFaults::Report(StorageFault::FULL);
    Step();
    EXPECT_TRUE(IsTextShown(
        "The disk is full, so your progress is not being saved.\nFree some space on it to go on saving."));

    // Another kind of fault has its own notice, which the first does not hold back.
    StorageFaults::Report(StorageFault::READ_ONLY);
    Step();
    EXPECT_TRUE(
        IsTextShown("The game's data folder cannot be written to, so your progress is not being "
                    "saved.\nCheck that the folder may be written to."));

    // Five seconds let the first notice go but stay within its minute, so the repeat stays
    // unshown.
    StepSeconds(5);
    StorageFaults::Report(StorageFault::FULL);
    Step();
    EXPECT_FALSE(IsTextShown(
        "The disk is full, so your progress is not being saved.\nFree some space on it to go on saving."));
}

}  // namespace
}  // namespace ember

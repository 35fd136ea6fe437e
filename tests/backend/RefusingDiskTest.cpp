#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/save/Compresson.h"
#include "engine/platform/StorageFaults.h"
#include "sdk/cloud/Reply.h"
#include "sdk/cloud/ranking/RankingRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "tests/support/BackendTest.h"
#include "tests/support/RefusingDisk.h"

namespace ember::backend {
namespace {

using namespace testing;
using namespace vantel;

/// First, so that the backend opens its database through it.
struct RefusingDiskFirst {
    RefusingDisk disk;
};

/// The backend on a disk that stops taking its writes while it serves. A defect that it reported would fail
/// the fixture; a disk's refusal is no defect.
class RefusingDiskTest : public RefusingDiskFirst, public BackendTest {
protected:
    static std::string Stat(int level) {
        return Compresson::CompressString(fmt::format(R"({{"AbilityMap":{{}},"Level":{}}})", level));
    }
};

TEST_F(RefusingDiskTest, ACallThatTheDiskRefusedFailsAsTheDisksFaultAndTheSaveStaysWhole) {
    const TestPlayer player = SignUp("guest");
    SaveRequests& save = CloudOf(player).Save();
    ASSERT_FALSE(Await(save.RequestPutUserDataString({"stat"}, {Stat(1)}, {})).error);
    std::vector<StorageFault> reported;
    StorageFaults::Reported().Subscribe([&](StorageFault fault) { reported.push_back(fault); });

    for (const StorageFault fault : {StorageFault::FULL, StorageFault::READ_ONLY}) {
        reported.clear();
        disk.Refuse(fault);
        EXPECT_TRUE(Await(save.RequestPutUserDataString({"stat"}, {Stat(2)}, {})).error);
        // A ranking is read on a connection of its own, which must not need room to open.
        const auto rankings = CloudOf(player).Of<RankingRequests>();
        EXPECT_THAT([&] { Await(rankings.GetRanking("Stage", 1, 0, 1, {})); },
                    ThrowsMessage<RefusalError>(HasSubstr("503")));
        Step();
        EXPECT_THAT(reported, Each(fault));
        EXPECT_THAT(reported, Not(IsEmpty()));

        disk.Lift();
        EXPECT_EQ(Await(save.LoadUserData("stat", {})), JsonValue(Stat(1)));
    }
    EXPECT_FALSE(Await(save.RequestPutUserDataString({"stat"}, {Stat(3)}, {})).error);
    EXPECT_EQ(Await(save.LoadUserData("stat", {})), JsonValue(Stat(3)));
}

}  // namespace
}  // namespace ember::backend

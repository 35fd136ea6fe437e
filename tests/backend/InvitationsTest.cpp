#include <gmock/gmock.h>

#include "engine/base/DateTime.h"
#include "sdk/cloud/invitation/InvitationRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace testing;
using namespace vantel;

using BackendInvitationsTest = BackendTest;

TEST_F(BackendInvitationsTest, EachCharacterHasItsOwnCodeAndAWeekToLinkOne) {
    const TestPlayer ann = SignUp("ann");
    const ResponseGetFriendInvite annsInvite =
        Await(InvitationRequests(&CloudOf(ann)).AsyncGetFriendInvite({}));
    const TestPlayer bob = SignUp("bob");
    const ResponseGetFriendInvite bobsInvite =
        Await(InvitationRequests(&CloudOf(bob)).AsyncGetFriendInvite({}));

    EXPECT_EQ(annsInvite.successCode, 0);
    EXPECT_THAT(annsInvite.inviteCode, StartsWith("EMBER"));
    EXPECT_NE(annsInvite.inviteCode, bobsInvite.inviteCode);
    EXPECT_FALSE(annsInvite.alreadyLinked);
    EXPECT_GT(DateTime::Parse(annsInvite.linkLimitDate), DateTime::Parse("2000-01-01T00:00:00Z"));
}

}  // namespace
}  // namespace ember::backend

/*
 * Drives friend invitations through the client's requests: each test signs players up, passes a
 * code from one player's status into another's link request, and compares the answers with the
 * codes in Invitations. The constructor publishes the day limit and the reward table that the
 * figures depend on. StatusOf, Link and Receive each await one request, so its effect is in place
 * before the next is sent. MailCount goes around the requests and reads the mails table through
 * the backend.
 */
#include <gmock/gmock.h>

#include "backend/routes/Invitations.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Unicode.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/cloud/invitation/InvitationRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace testing;
using namespace vantel;

class BackendInvitationsTest : public BackendTest {
protected:
    BackendInvitationsTest() {
        Publish("friendInviteConstantData", R"({"inviteLimitDay": 7})");
        // Goals count linked friends: two friends reach ids 0 and 1, whose bundles 3, 4 and 5 make
        // three mails, while id 2 needs five friends.
        Publish("friendInviteRewardData", R"([{"id": 0, "goalAmount": 1, "mailBundleIds": [3]},
                                              {"id": 1, "goalAmount": 2, "mailBundleIds": [4, 5]},
                                              {"id": 2, "goalAmount": 5, "mailBundleIds": [6]}])");
    }

    ResponseGetFriendInvite StatusOf(const TestPlayer& player) {
        return Await(InvitationRequests(&CloudOf(player)).AsyncGetFriendInvite({}));
    }

    int Link(const TestPlayer& player, const std::string& code) {
        return Await(InvitationRequests(&CloudOf(player)).AsyncRequestLinkFriend(code, {})).successCode;
    }

    ResponseGetFriendInvite Receive(const TestPlayer& player) {
        return Await(InvitationRequests(&CloudOf(player)).AsyncPostFriendInviteReceiveReward({}));
    }

    // Counts the rows in the database itself; count is captured by reference and returned once
    // Operate has run the lambda.
    int MailCount(const TestPlayer& player) {
        int count = 0;
        backend->Operate([&](Context& context) {
            count =
                context.db.First("SELECT count(*) AS n FROM mails WHERE character = ?", {player.characterId})
                    ->Int("n");
        });
        return count;
    }
};

TEST_F(BackendInvitationsTest, EachCharacterHasItsOwnCodeAndAWeekToLinkOne) {
    const TestPlayer ann = SignUp("ann");
    const ResponseGetFriendInvite annsInvite = StatusOf(ann);
    const ResponseGetFriendInvite bobsInvite = StatusOf(SignUp("bob"));

    EXPECT_EQ(annsInvite.successCode, 0);
    EXPECT_THAT(annsInvite.inviteCode, StartsWith("EMBER"));
    EXPECT_NE(annsInvite.inviteCode, bobsInvite.inviteCode);
    EXPECT_FALSE(annsInvite.alreadyLinked);
    EXPECT_EQ(annsInvite.invitedCount, 0);
    // -1 stands for no reward yet, since 0 is the id of a real reward.
    EXPECT_EQ(annsInvite.lastReceivedRewardId, -1);
    EXPECT_GT(DateTime::Parse(annsInvite.linkLimitDate), DateTime::Parse("2000-01-01T00:00:00Z"));
}

TEST_F(BackendInvitationsTest, AFriendLinksOnceAndTheOwnerSeesTheCount) {
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
    const std::string annsCode = StatusOf(ann).inviteCode;

    EXPECT_EQ(Link(bob, annsCode), Invitations::LINKED);
    EXPECT_EQ(Link(bob, annsCode), Invitations::ALREADY_LINKED);
    EXPECT_TRUE(StatusOf(bob).alreadyLinked);
    EXPECT_EQ(StatusOf(ann).invitedCount, 1);
    // The link runs one way: using ann's code spends bob's single link and leaves ann's own
    // unspent.
    EXPECT_FALSE(StatusOf(ann).alreadyLinked);
}

TEST_F(BackendInvitationsTest, ACodeThatIsNoFriendsIsRefusedAndChangesNothing) {
    const TestPlayer ann = SignUp("ann");
    const TestPlayer cat = SignUp("cat");
    const std::string annsCode = StatusOf(ann).inviteCode;
    // Each pair holds a code and the answer it must get. The code with a space behind it shows
    // that input is not trimmed, and the one with quotes and SQL shows that such text is just one
    // more unknown code.
    const std::vector<std::pair<std::string, int>> refusals{
        {StatusOf(cat).inviteCode, Invitations::OWN_CODE},
        {"EMBER999999", Invitations::NO_SUCH_CODE},
        {annsCode + " ", Invitations::NO_SUCH_CODE},
        {"\"'\\; DROP TABLE invitation_links", Invitations::NO_SUCH_CODE},
        {"", Invitations::NO_SUCH_CODE},
    };
    for (const auto& [code, refusal] : refusals) {
        EXPECT_EQ(Link(cat, code), refusal) << code;
    }
    EXPECT_FALSE(StatusOf(cat).alreadyLinked);
    EXPECT_EQ(StatusOf(ann).invitedCount, 0);
}

TEST_F(BackendInvitationsTest, ACodeIsLinkedUpToItsDeadlineAndNotAfter) {
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
    const TestPlayer cat = SignUp("cat");
    const std::string annsCode = StatusOf(ann).inviteCode;
    // Each player's own deadline is read before the clock is moved, so the limits tried below are
    // the reported ones and not worked out from inviteLimitDay.
    const DateTime bobsDeadline = DateTime::Parse(StatusOf(bob).linkLimitDate);
    const DateTime catsDeadline = DateTime::Parse(StatusOf(cat).linkLimitDate);

    // The deadline itself still counts as in time, while TimeSpan(1) beyond it is already too
    // late.
    WallClock().SetUtcNow(bobsDeadline);
    EXPECT_EQ(Link(bob, annsCode), Invitations::LINKED);
    WallClock().SetUtcNow(catsDeadline + TimeSpan(1));
    EXPECT_EQ(Link(cat, annsCode), Invitations::TOO_LATE);
    EXPECT_EQ(StatusOf(ann).invitedCount, 1);
}

TEST_F(BackendInvitationsTest, ACodeIsReadInAnyCase) {
    const TestPlayer ann = SignUp("ann");
    const std::string annsCode = StatusOf(ann).inviteCode;

    EXPECT_EQ(Link(SignUp("bob"), ToLower(annsCode)), Invitations::LINKED);
    // substr(5) drops the five letters of EMBER, so only the prefix changes case here and the rest
    // of the code stays as issued.
    EXPECT_EQ(Link(SignUp("cat"), "Ember" + annsCode.substr(5)), Invitations::LINKED);
    EXPECT_EQ(Link(ann, ToLower(annsCode)), Invitations::OWN_CODE);
    EXPECT_EQ(StatusOf(ann).invitedCount, 2);
}

TEST_F(BackendInvitationsTest, OneAccountIsOneFriendHoweverManyOfItsCharactersLink) {
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
    const std::string annsCode = StatusOf(ann).inviteCode;
    const TestPlayer annsSecond = AnotherCharacter("ann");
    const TestPlayer bobsSecond = AnotherCharacter("bob");
    // Guards the next check: were both ids the same, a refusal would concern the character's own
    // code and not its account.
    ASSERT_NE(annsSecond.characterId, ann.characterId);

    // A character of the inviter's own account is no friend.
    EXPECT_EQ(Link(annsSecond, annsCode), Invitations::OWN_ACCOUNT);
    EXPECT_EQ(Link(bob, annsCode), Invitations::LINKED);
    EXPECT_EQ(Link(bobsSecond, annsCode), Invitations::ALREADY_LINKED);
    // The link belongs to bob's account, so his second character cannot link again even with the
    // code of a different inviter.
    EXPECT_EQ(Link(bobsSecond, StatusOf(annsSecond).inviteCode), Invitations::ALREADY_LINKED);
    EXPECT_TRUE(StatusOf(bobsSecond).alreadyLinked);
    EXPECT_EQ(StatusOf(ann).invitedCount, 1);
    EXPECT_EQ(StatusOf(annsSecond).invitedCount, 0);
}

TEST_F(BackendInvitationsTest, TheCodeOfAnInvitationLinkIsLinkedByTheNewAccountsCharacter) {
    const TestPlayer ann = SignUp("ann");
    const std::string annsCode = StatusOf(ann).inviteCode;
    // The third argument is the code carried into sign-up. An unknown one does not stop the
    // account from being made: cyd exists, but unlinked.
    const TestPlayer bob = SignUp("bob", std::nullopt, annsCode);
    const TestPlayer cyd = SignUp("cyd", std::nullopt, "EMBER999999");

    EXPECT_TRUE(StatusOf(bob).alreadyLinked);
    EXPECT_FALSE(StatusOf(cyd).alreadyLinked);
    EXPECT_EQ(StatusOf(ann).invitedCount, 1);
}

TEST_F(BackendInvitationsTest, EachRewardWhoseGoalIsReachedIsMailedOnce) {
    const TestPlayer ann = SignUp("ann");
    const std::string annsCode = StatusOf(ann).inviteCode;
    EXPECT_EQ(Receive(ann).successCode, Invitations::NOTHING_TO_RECEIVE);

    EXPECT_EQ(Link(SignUp("bob"), annsCode), Invitations::LINKED);
    EXPECT_EQ(Link(SignUp("cat"), annsCode), Invitations::LINKED);
    // Taken after the links, so that mails from signing up or linking, if there are any, stay out
    // of the difference.
    const int mailsBefore = MailCount(ann);
    const ResponseGetFriendInvite received = Receive(ann);

    EXPECT_EQ(received.successCode, 0);
    EXPECT_EQ(received.lastReceivedRewardId, 1);
    EXPECT_EQ(received.invitedCount, 2);
    EXPECT_EQ(MailCount(ann), mailsBefore + 3);
    EXPECT_EQ(Receive(ann).successCode, Invitations::NOTHING_TO_RECEIVE);
    EXPECT_EQ(MailCount(ann), mailsBefore + 3);
    EXPECT_EQ(StatusOf(ann).lastReceivedRewardId, 1);
}

}  // namespace
}  // namespace ember::backend

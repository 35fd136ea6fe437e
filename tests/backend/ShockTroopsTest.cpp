/*
 * Plays the troop requests of a game client against a backend run by the test and checks what the
 * players then see. Ann and Bob are signed up for each test, and most tests have Ann found a troop
 * that Bob joins. Requests go through a player's own cloud, while stock, experience and crowded
 * tables are written straight into the database through the backend's Operate. Results are read
 * back by later requests, from the troop's record, its storage list, its division records and the
 * players' mail. Time passes when a test moves the wall clock, so waits, expiry and the growth of
 * the world's troops need no real delay.
 */
#include <gmock/gmock.h>

#include "backend/common/JoinRequests.h"
#include "backend/framework/Database.h"
#include "backend/routes/ShockTroops.h"
#include "backend/world/World.h"
#include "core/save/Compresson.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/guild/GuildRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/cloud/shock_troop/ShockTroopRequests.h"
#include "tables/types/MailType.h"
#include "tests/support/BackendTest.h"
#include "tests/support/WorldCrowd.h"

namespace ember::backend {
namespace {

// FUNDS is given in this item to Ann and Bob before each test. A player signed up later, such as
// Eve, is not given it, so the tests let her join troops and never found one.
constexpr int RED_GEM = 102;
constexpr int FUNDS = 5000;

using namespace vantel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Refusals as they stand in an answer's successCode, where 0 is success. Tests compare the code
// where the reason matters and otherwise ask IsSuccess alone.
constexpr int ROLE_NOT_ALLOWED = 6;
constexpr int ALREADY_IN_A_TROOP = 2;
constexpr int JOIN_COOLING_DOWN = 3;
constexpr int NAME_TAKEN = 4;
constexpr int TEXT_NOT_ALLOWED = 5;
constexpr int MASTER_MUST_STAY = 8;
constexpr int NOT_A_MEMBER = 9;
// The reward that Store puts into a storage and that MailedCounts looks for in the mail. Both must
// use the same id, or a division would seem to mail nothing.
constexpr int DEMON_EMBER = 20129;
// Positions as a member's record carries them and as ShockTroopChangePosition takes them.
constexpr int REGULAR = 0;
constexpr int VICE_MASTER = 3;
constexpr int MASTER = 4;
// The size handed to BackendTest for its world. The tests of search and ranking need it to yield
// at least two troops, and others borrow its characters as applicants or one of its troops to
// join.
constexpr int WORLD_SIZE = 400;

// Three marks and three colours, the marks being counted again when a troop is read back.
const std::vector<int> MARKS{0, 1, 2};
const std::vector<int> COLORS{3, 4, 5};

/// Two players of one backend in one troop, with the world's troops around them.
class ShockTroopsTest : public BackendTest {
protected:
    // Ann and Bob are members with initialisers, so both have signed up by the time this body runs
    // and their addresses can be used here.
    ShockTroopsTest() : BackendTest(WORLD_SIZE) {
        // Founding is paid in red gems, which the server counts.
        for (const TestPlayer* player : {&ann, &bob}) {
            GiveItem(*player, RED_GEM, FUNDS);
        }
    }

    static ShockTroopRequests Troops(const TestPlayer& player) {
        return CloudOf(player).Of<ShockTroopRequests>();
    }

    // The answer holds an info record even for a player in no troop, so tests tell membership by
    // whether shockTroopUuid is set, not by info.
    ResponseMyShockTroopDto Mine(const TestPlayer& player) {
        return Await(Troops(player).GetMyShockTroop({}));
    }

    // The answer to the founding is checked for success alone, and the id comes from a second
    // request for the founder's troop. The check is an EXPECT because an ASSERT cannot stand in a
    // function that returns a value.
    int Found(const TestPlayer& player, const std::string& name) {
        EXPECT_TRUE(Await(Troops(player).CreateShockTroop(name, MARKS, COLORS, {})).IsSuccess());
        return Mine(player).info->id;
    }

    /// Ann leads a troop that Bob has joined.
    int AnnAndBob() {
        // Bob is in at once, with no leader's consent, because a newly founded troop lets in
        // whoever joins. Ann is left as MASTER and Bob as REGULAR, which the tests of roles build
        // on.
        const int troop = Found(ann, "Hellwardens");
        EXPECT_TRUE(Await(Troops(bob).JoinShockTroop(troop, {})).IsSuccess());
        return troop;
    }

    // Puts an entry into the troop's storage without a raid or a request, and returns the id by
    // which a division names it. Each call makes an entry of its own, also for the same reward,
    // which the tests of combining rely on.
    int Store(int troop, int amount) {
        int storageId = 0;
        backend->Operate([&](Context& context) {
            storageId = ShockTroops::AddToStorage(context, troop,
                                                  {.objectType = static_cast<int>(MailType::Normal),
                                                   .objectId = DEMON_EMBER,
                                                   .amount = amount});
        });
        return storageId;
    }

    // The amounts of the stored reward in the player's mail, one for each mail and in the order of
    // the list. Other mails are passed over, so a gift of another item does not disturb the
    // counts. It asks for 100 mails, far more than these tests send.
    std::vector<int64_t> MailedCounts(const TestPlayer& player) {
        std::vector<int64_t> counts;
        const auto mails = Await(CloudOf(player).Of<MailRequests>().GetMailList(100, {}));
        for (const auto& mail : mails->receivableMails) {
            if (mail.clientMailForm.bundle.itemId == DEMON_EMBER) {
                counts.push_back(mail.clientMailForm.bundle.itemCount);
            }
        }
        return counts;
    }

    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(ShockTroopsTest, AJoinedMemberSeesTheTroopWithBothMembersInDefenceOrder) {
    const int troop = AnnAndBob();

    const ResponseMyShockTroopDto bobs = Mine(bob);
    ASSERT_TRUE(bobs.info && bobs.info->shockTroopUuid);
    EXPECT_EQ(bobs.info->id, troop);
    EXPECT_EQ(bobs.info->name, "Hellwardens");
    EXPECT_EQ(bobs.info->shockTroopMarks.size(), 3u);
    // The founder comes first and the one who joined comes after, until a leader sets another
    // order. Later tests read members by index on the strength of this.
    ASSERT_EQ(bobs.info->shockTroopMembers.size(), 2u);
    EXPECT_EQ(bobs.info->shockTroopMembers[0].characterId, ann.characterId);
    EXPECT_EQ(bobs.info->shockTroopMembers[0].position, MASTER);
    EXPECT_EQ(bobs.info->shockTroopMembers[1].position, REGULAR);

    EXPECT_TRUE(
        Await(Troops(ann).ShockTroopDefenseOrderModify({bob.characterId, ann.characterId}, {})).IsSuccess());
    EXPECT_EQ(Mine(ann).info->shockTroopMembers[0].characterId, bob.characterId);
    // An order must name the whole troop: this one leaves Ann out and is refused.
    EXPECT_FALSE(Await(Troops(ann).ShockTroopDefenseOrderModify({bob.characterId}, {})).IsSuccess());
}

TEST_F(ShockTroopsTest, APlayerWithoutATroopGetsARecordWithoutUuid) {
    const ResponseMyShockTroopDto mine = Mine(ann);
    ASSERT_TRUE(mine.info);
    EXPECT_FALSE(mine.info->shockTroopUuid);
}

TEST_F(ShockTroopsTest, ADivisionReachesTheOtherMemberByMailAndIsRecorded) {
    const int troop = AnnAndBob();
    const int storageId = Store(troop, 5);

    // Of the 5 stored, 3 go to Bob and 1 to Ann, so 1 stays in the entry. The record tells the 4
    // given out, not the shares.
    const std::vector<UserDivisionData> shares{{bob.characterId, 3}, {ann.characterId, 1}};
    EXPECT_TRUE(Await(Troops(ann).ShockTroopStorageDivision(storageId, shares, {})).IsSuccess());

    EXPECT_THAT(MailedCounts(bob), ElementsAre(3));
    EXPECT_THAT(MailedCounts(ann), ElementsAre(1));
    const auto storage = Await(Troops(bob).GetShockTroopStorageList({}));
    ASSERT_EQ(storage.storage.size(), 1u);
    EXPECT_EQ(storage.storage[0].amount, 1);
    const auto records = Await(Troops(bob).GetShockTroopDivisionRecordList({}));
    ASSERT_TRUE(records.records);
    ASSERT_EQ(records.records->size(), 1u);
    EXPECT_EQ(records.records->at(0).amount, 4);
    EXPECT_EQ(records.records->at(0).distributorProfile.characterId, ann.characterId);
    EXPECT_FALSE(records.records->at(0).isAutoDistribution);
}

TEST_F(ShockTroopsTest, ADivisionLargerThanTheStockOrToAStrangerGivesNothing) {
    const int troop = AnnAndBob();
    const int storageId = Store(troop, 5);
    const TestPlayer eve = SignUp("eve");

    // Each share would fit the stock of 5, but 4 + 2 = 6 does not. The division is refused as a
    // whole, so Bob does not get his 4 and the entry keeps its 5.
    EXPECT_FALSE(Await(Troops(ann).ShockTroopStorageDivision(
                           storageId, {{bob.characterId, 4}, {ann.characterId, 2}}, {}))
                     .IsSuccess());
    // Eve is in no troop, so an amount well within the stock is refused too.
    EXPECT_FALSE(
        Await(Troops(ann).ShockTroopStorageDivision(storageId, {{eve.characterId, 1}}, {})).IsSuccess());

    EXPECT_THAT(MailedCounts(bob), IsEmpty());
    EXPECT_THAT(MailedCounts(eve), IsEmpty());
    EXPECT_EQ(Await(Troops(ann).GetShockTroopStorageList({})).storage.at(0).amount, 5);
}

TEST_F(ShockTroopsTest, AnEntryDividedToTheEndLendsItsIdToNoLaterEntry) {
    const int troop = AnnAndBob();
    // Both units go to Bob, which uses the entry up. If the next entry took over its id, a
    // repeated request for the old one would hand out the new stock of 9.
    const int divided = Store(troop, 2);
    ASSERT_TRUE(
        Await(Troops(ann).ShockTroopStorageDivision(divided, {{bob.characterId, 2}}, {})).IsSuccess());
    const int later = Store(troop, 9);
    EXPECT_NE(later, divided);
    EXPECT_FALSE(
        Await(Troops(ann).ShockTroopStorageDivision(divided, {{bob.characterId, 1}}, {})).IsSuccess())
        << "a second tap on the divided entry";
    EXPECT_EQ(Await(Troops(ann).GetShockTroopStorageList({})).storage.at(0).amount, 9);
}

TEST_F(ShockTroopsTest, ARegularMemberIsRefusedWhatOnlyLeadersMayDo) {
    const int troop = AnnAndBob();
    const int storageId = Store(troop, 2);

    // Ann's troop must come out of all these attempts as it was, which the reads at the end
    // confirm: a refusal in the answer would mean little if the change had been made anyway.
    EXPECT_EQ(Await(Troops(bob).ShockTroopKickOut(troop, ann.characterId, {})).successCode, ROLE_NOT_ALLOWED);
    EXPECT_EQ(Await(Troops(bob).ChangeShockTroopName(troop, "Bobsband", {})).successCode, ROLE_NOT_ALLOWED);
    EXPECT_EQ(Await(Troops(bob).ShockTroopChangePosition(troop, bob.characterId, MASTER, {})).successCode,
              ROLE_NOT_ALLOWED);
    EXPECT_FALSE(
        Await(Troops(bob).ShockTroopStorageDivision(storageId, {{bob.characterId, 2}}, {})).IsSuccess());
    EXPECT_FALSE(Await(Troops(bob).ShockTroopStorageCombine({})).IsSuccess());
    EXPECT_FALSE(
        Await(Troops(bob).ShockTroopDefenseOrderModify({bob.characterId, ann.characterId}, {})).IsSuccess());
    // This answer is judged by its list: a refused reader gets none at all, which differs from an
    // empty list of applicants.
    EXPECT_FALSE(Await(Troops(bob).GetShockTroopJoinList(troop, 0, 50, {})).requests);

    const ResponseMyShockTroopDto mine = Mine(ann);
    EXPECT_EQ(mine.info->name, "Hellwardens");
    EXPECT_EQ(mine.info->shockTroopMembers[0].position, MASTER);
    EXPECT_THAT(MailedCounts(bob), IsEmpty());
}

TEST_F(ShockTroopsTest, AViceMasterDividesAndTheHandedOverMasterLeadsAlone) {
    const int troop = AnnAndBob();
    EXPECT_TRUE(
        Await(Troops(ann).ShockTroopChangePosition(troop, bob.characterId, VICE_MASTER, {})).IsSuccess());
    const int storageId = Store(troop, 2);
    EXPECT_TRUE(
        Await(Troops(bob).ShockTroopStorageDivision(storageId, {{bob.characterId, 2}}, {})).IsSuccess());

    // Ann cannot leave while she is master and Bob is still a member. Once she has handed over the
    // lead, the same request succeeds.
    EXPECT_EQ(Await(Troops(ann).ShockTroopLeave(troop, {})).successCode, MASTER_MUST_STAY);
    EXPECT_TRUE(Await(Troops(ann).ShockTroopChangePosition(troop, bob.characterId, MASTER, {})).IsSuccess());
    // Handing over the lead swaps no places: Ann stays at index 0, now a regular member, and Bob
    // at index 1 is the troop's one master.
    const auto members = Mine(ann).info->shockTroopMembers;
    EXPECT_EQ(members[0].position, REGULAR);
    EXPECT_EQ(members[1].position, MASTER);
    EXPECT_TRUE(Await(Troops(ann).ShockTroopLeave(troop, {})).IsSuccess());
    EXPECT_EQ(Await(Troops(bob).ShockTroopKickOut(troop, ann.characterId, {})).successCode, NOT_A_MEMBER);
}

TEST_F(ShockTroopsTest, AViceMasterNamesNoMasterAndALoneMasterWhoLeavesEndsTheTroop) {
    const int troop = AnnAndBob();
    const TestPlayer eve = SignUp("eve");
    ASSERT_TRUE(Await(Troops(eve).JoinShockTroop(troop, {})).IsSuccess());
    ASSERT_TRUE(
        Await(Troops(ann).ShockTroopChangePosition(troop, bob.characterId, VICE_MASTER, {})).IsSuccess());

    // A vice master may divide the storage but not give away the lead, not even to another member.
    // Eve joined last, so she is found at index 2.
    EXPECT_EQ(Await(Troops(bob).ShockTroopChangePosition(troop, eve.characterId, MASTER, {})).successCode,
              ROLE_NOT_ALLOWED);
    EXPECT_EQ(Mine(eve).info->shockTroopMembers.at(2).position, REGULAR);

    // The troop has to be emptied down to Ann first, since a master with members left may not
    // leave. Her own leaving then ends the troop, and a search for its name finds nothing.
    EXPECT_TRUE(Await(Troops(bob).ShockTroopLeave(troop, {})).IsSuccess());
    EXPECT_TRUE(Await(Troops(ann).ShockTroopKickOut(troop, eve.characterId, {})).IsSuccess());
    EXPECT_TRUE(Await(Troops(ann).ShockTroopLeave(troop, {})).IsSuccess());
    EXPECT_FALSE(Mine(ann).info->shockTroopUuid);
    EXPECT_THAT(Await(Troops(ann).GetSearchShockTroopList("Hellwardens", 0, 10, {})).shockTroops.value(),
                IsEmpty());
}

TEST_F(ShockTroopsTest, ATroopHoldsAsManyMembersAsItsLevelAllows) {
    // A small table of levels, so that two players fill a troop: level 1 holds 2 members and asks
    // for 100 experience, level 2 holds 3.
    Publish("shockTroopsLevelData",
            R"([{"id": 1, "level": 1, "maxMemberCount": 2, "needExpForNextLevel": 100},
                                        {"id": 2, "level": 2, "maxMemberCount": 3, "needExpForNextLevel": 0}])");
    const int troop = Found(ann, "Hellwardens");
    EXPECT_EQ(Mine(ann).info->maxMemberCount, 2);
    ASSERT_TRUE(Await(Troops(ann).ModifyInfoShockTroop(troop, ShockTroopUnitDto::JOIN_BY_REQUEST, "", {}))
                    .IsSuccess());
    const TestPlayer eve = SignUp("eve");
    ASSERT_TRUE(Await(Troops(bob).JoinShockTroop(troop, {})).IsSuccess());
    ASSERT_TRUE(Await(Troops(eve).JoinShockTroop(troop, {})).IsSuccess());

    // Ann with both applicants would make 3 where 2 are allowed. Neither is let in, for Bob's
    // request is still there to be accepted alone in the next step. After that the troop is full,
    // and Eve is refused by herself as well.
    EXPECT_FALSE(
        Await(Troops(ann).ShockTroopJoinConfirm(troop, {bob.characterId, eve.characterId}, {})).IsSuccess());
    EXPECT_TRUE(Await(Troops(ann).ShockTroopJoinConfirm(troop, {bob.characterId}, {})).IsSuccess());
    EXPECT_FALSE(Await(Troops(ann).ShockTroopJoinConfirm(troop, {eve.characterId}, {})).IsSuccess());

    // One short of the 100 that level 2 needs, so the limit stays at 2. The single point that
    // follows reaches 100 exactly and raises it to 3.
    backend->Operate([&](Context& context) { ShockTroops::AddExp(context, troop, 99); });
    EXPECT_EQ(Mine(ann).info->maxMemberCount, 2);
    backend->Operate([&](Context& context) { ShockTroops::AddExp(context, troop, 1); });
    EXPECT_EQ(Mine(ann).info->maxMemberCount, 3);
    // Eve's request has outlived both refusals, so she need not ask again.
    EXPECT_TRUE(Await(Troops(ann).ShockTroopJoinConfirm(troop, {eve.characterId}, {})).IsSuccess());
    EXPECT_EQ(Mine(eve).info->currentMemberCount, 3);
}

/// Generated characters that have come least far stand for a crowd of fresh accounts on the troop's list.
TEST_F(ShockTroopsTest, AFullJoinListMakesWayOnlyForAnApplicantWhoHasComeFurther) {
    const int troop = Found(ann, "Hellwardens");
    ASSERT_TRUE(Await(Troops(ann).ModifyInfoShockTroop(troop, ShockTroopUnitDto::JOIN_BY_REQUEST, "", {}))
                    .IsSuccess());
    int furthest = 0;
    backend->Operate([&](Context& context) {
        // The list is filled to its limit by direct inserts. The furthest stage among these
        // applicants is the mark that a newcomer has to pass.
        const WorldCrowd crowd = LeastAdvanced(context, JoinRequests::MAX_PER_GROUP);
        for (const int character : crowd.characters) {
            context.db.Run("INSERT INTO shock_troop_requests VALUES (?, ?, ?)",
                           {character, troop, context.now});
        }
        furthest = crowd.furthestStage;
    });
    const TestPlayer eve = SignUp("eve");
    // Guards the premise: Eve must not have come further than the crowd, or her refusal below
    // would prove nothing. Bob is set a single stage beyond it, the smallest lead there is.
    ASSERT_LE(BelievedStage(eve), furthest);
    RestoreStage(bob, furthest + 1);

    EXPECT_FALSE(Await(Troops(eve).JoinShockTroop(troop, {})).IsSuccess());
    ASSERT_TRUE(Await(Troops(bob).JoinShockTroop(troop, {})).IsSuccess());

    const auto list = Await(Troops(ann).GetShockTroopJoinList(troop, 0, 50, {}));
    std::vector<int> applicants;
    for (const ShockTroopMemberUnitDto& request : list.requests.value()) {
        applicants.push_back(request.characterId);
    }
    // Still exactly the limit although Bob was added, so one of the crowd has given up its place
    // to him.
    EXPECT_EQ(applicants.size(), static_cast<size_t>(JoinRequests::MAX_PER_GROUP));
    EXPECT_THAT(applicants, testing::Contains(bob.characterId));
}

/// A notice is read by every member: its lines stay, and what a screen would draw over them goes.
TEST_F(ShockTroopsTest, ANoticeKeepsItsLinesAndLosesItsControls) {
    const int troop = Found(ann, "Hellwardens");
    // The carriage return goes and the line feed stays. Of the escape sequence the control
    // character alone is dropped, which leaves the harmless letters "[5m" behind, and the mark
    // U+202E that turns the direction of text goes as well.
    ASSERT_TRUE(Await(Troops(ann).ModifyInfoShockTroop(troop, ShockTroopUnitDto::JOIN_AUTOMATIC,
                                                       "Be brave\r\n\x1b[5mfight\u202E", {}))
                    .IsSuccess());
    EXPECT_EQ(Mine(ann).info->notice, "Be brave\n[5mfight");
}

TEST_F(ShockTroopsTest, AJoinByRequestWaitsForALeaderToAcceptOrReject) {
    const int troop = Found(ann, "Hellwardens");
    EXPECT_TRUE(
        Await(Troops(ann).ModifyInfoShockTroop(troop, ShockTroopUnitDto::JOIN_BY_REQUEST, "Be brave", {}))
            .IsSuccess());
    // Success here means that the request was taken, not that Bob is in: his record still has no
    // uuid.
    EXPECT_TRUE(Await(Troops(bob).JoinShockTroop(troop, {})).IsSuccess());
    EXPECT_FALSE(Mine(bob).info->shockTroopUuid);

    // Part of a name is enough to find a troop, and the result tells Bob that he has already asked
    // this one.
    const auto search = Await(Troops(bob).GetSearchShockTroopList("wardens", 0, 10, {}));
    ASSERT_TRUE(search.shockTroops);
    ASSERT_EQ(search.shockTroops->size(), 1u);
    EXPECT_TRUE(search.shockTroops->at(0).hasRequestedJoin);

    const auto requests = Await(Troops(ann).GetShockTroopJoinList(troop, 0, 50, {}));
    ASSERT_TRUE(requests.requests);
    ASSERT_EQ(requests.requests->size(), 1u);
    EXPECT_EQ(requests.requests->at(0).characterId, bob.characterId);

    // A rejection removes the request, so there is nothing left to accept, and it starts a wait.
    // The wait holds for the account: Bob's second character, who never asked, is refused as well.
    EXPECT_TRUE(Await(Troops(ann).ShockTroopJoinReject(troop, {bob.characterId}, {})).IsSuccess());
    EXPECT_FALSE(Await(Troops(ann).ShockTroopJoinConfirm(troop, {bob.characterId}, {})).IsSuccess());
    EXPECT_FALSE(Await(Troops(bob).JoinShockTroop(troop, {})).IsSuccess()) << "rejected a moment ago";
    const TestPlayer bobsSecond = AnotherCharacter("bob");
    EXPECT_FALSE(Await(Troops(bobsSecond).JoinShockTroop(troop, {})).IsSuccess())
        << "of the rejected account";
    // Moving the clock by exactly the wait is enough for Bob to ask again, and this time the
    // request is accepted.
    WallClock().Advance(JoinRequests::REJECTED_WAIT);
    EXPECT_TRUE(Await(Troops(bob).JoinShockTroop(troop, {})).IsSuccess());
    EXPECT_TRUE(Await(Troops(ann).ShockTroopJoinConfirm(troop, {bob.characterId}, {})).IsSuccess());
    EXPECT_EQ(Mine(bob).info->id, troop);
    EXPECT_EQ(Mine(bob).info->notice, "Be brave");
}

TEST_F(ShockTroopsTest, FoundingAndJoiningFollowTheNameAndMembershipRules) {
    // The names are tried in this order by the same player, and the one that is allowed has to
    // come last: it puts Ann in a troop, after which any founding of hers would be refused for
    // that reason.
    const struct {
        std::string name;
        int code;
    } names[] = {{"A", TEXT_NOT_ALLOWED},
                 {"Two words", TEXT_NOT_ALLOWED},
                 {"TheModerator", TEXT_NOT_ALLOWED},
                 {"Hellwardens", 0}};
    for (const auto& [name, code] : names) {
        EXPECT_EQ(Await(Troops(ann).CreateShockTroop(name, MARKS, COLORS, {})).successCode, code) << name;
    }
    const int troop = Mine(ann).info->id;
    // Names are compared without regard to case. Bob is in no troop yet, so the code can speak of
    // nothing but the name, while Ann in the next step offers a free name and is refused for her
    // membership.
    EXPECT_EQ(Await(Troops(bob).CreateShockTroop("HELLWARDENS", MARKS, COLORS, {})).successCode, NAME_TAKEN);
    EXPECT_EQ(Await(Troops(ann).CreateShockTroop("Another", MARKS, COLORS, {})).successCode,
              ALREADY_IN_A_TROOP);

    EXPECT_TRUE(Await(Troops(bob).JoinShockTroop(troop, {})).IsSuccess());
    EXPECT_EQ(Await(Troops(bob).JoinShockTroop(troop, {})).successCode, ALREADY_IN_A_TROOP);
    EXPECT_TRUE(Await(Troops(ann).ShockTroopKickOut(troop, bob.characterId, {})).IsSuccess());
    // Being kicked out makes Bob wait before he joins again, even the troop he came from.
    EXPECT_EQ(Await(Troops(bob).JoinShockTroop(troop, {})).successCode, JOIN_COOLING_DOWN);
    EXPECT_EQ(Await(Troops(ann).ShockTroopDelete(troop, {})).successCode, 0);
    EXPECT_FALSE(Mine(ann).info->shockTroopUuid);
}

TEST_F(ShockTroopsTest, ANoticeWithABannedWordIsRefusedAndANameMayHoldHangulJamo) {
    const int troop = AnnAndBob();
    // The banned word is found within a sentence, not just when it is the whole text.
    EXPECT_EQ(Await(Troops(ann).ModifyInfoShockTroop(troop, 0, "ask the gamemaster", {})).successCode,
              TEXT_NOT_ALLOWED);
    EXPECT_TRUE(Await(Troops(ann).ModifyInfoShockTroop(troop, 0, "Raid at nine", {})).IsSuccess());
    EXPECT_EQ(Mine(bob).info->notice, "Raid at nine");
    // The game's popup lets jamo through, so the server takes them too.
    EXPECT_TRUE(Await(Troops(ann).ChangeShockTroopName(troop, "ㅎㅎ단", {})).IsSuccess());
}

TEST_F(ShockTroopsTest, ADeletedTroopsIdAndRecordsReachNoLaterTroop) {
    const int ended = AnnAndBob();
    const int storageId = Store(ended, 4);
    // One of the 4 is divided so that the ended troop leaves a record behind. Were its id given to
    // the next troop, that record would show up in Ann's new one.
    ASSERT_TRUE(Await(Troops(ann).ShockTroopStorageDivision(
                          storageId, std::vector<UserDivisionData>{{bob.characterId, 1}}, {}))
                    .IsSuccess());
    ASSERT_TRUE(Await(Troops(bob).ShockTroopLeave(ended, {})).IsSuccess());
    ASSERT_TRUE(Await(Troops(ann).ShockTroopDelete(ended, {})).IsSuccess());

    WallClock().Advance(TimeSpan::FromDays(1));
    const int founded = Found(ann, "Ashguard");
    EXPECT_NE(founded, ended);
    const auto records = Await(Troops(ann).GetShockTroopDivisionRecordList({})).records;
    EXPECT_TRUE(!records || records->empty());
}

TEST_F(ShockTroopsTest, DeletingTheTroopMailsWhatItsStorageHeldToTheMaster) {
    const int troop = Found(ann, "Hellwardens");
    Store(troop, 7);
    EXPECT_TRUE(Await(Troops(ann).ShockTroopDelete(troop, {})).IsSuccess());
    EXPECT_THAT(MailedCounts(ann), ElementsAre(7));
}

TEST_F(ShockTroopsTest, AnEntryLeftAtItsExpiryIsSharedAmongTheMembers) {
    const int troop = AnnAndBob();
    // Two entries, to show both an uneven and a too small amount. The 5 split into 3 for Ann and 2
    // for Bob, and the 1 goes to Ann alone, so that nothing is lost and nobody is mailed a zero.
    Store(troop, 5);
    Store(troop, 1);
    WallClock().Advance(TimeSpan::FromDays(8));

    EXPECT_THAT(Await(Troops(ann).GetShockTroopStorageList({})).storage, IsEmpty());
    EXPECT_THAT(MailedCounts(ann), UnorderedElementsAre(3, 1));
    EXPECT_THAT(MailedCounts(bob), ElementsAre(2));
    EXPECT_TRUE(Await(Troops(bob).GetShockTroopDivisionRecordList({})).records->at(0).isAutoDistribution);
}

TEST_F(ShockTroopsTest, ACombineJoinsEntriesOfOneRewardAFewTimesADay) {
    const int troop = Found(ann, "Hellwardens");
    Store(troop, 2);
    Store(troop, 3);

    const auto combined = Await(Troops(ann).ShockTroopStorageCombine({}));
    ASSERT_TRUE(combined.IsSuccess());
    ASSERT_EQ(combined.storage.size(), 1u);
    EXPECT_EQ(combined.storage[0].amount, 5);
    EXPECT_EQ(combined.combineCount, 1);
    // The first combine has left a single entry, yet further ones succeed and still use up the
    // day's number. The one after maxCombineCount is refused.
    for (int more = combined.combineCount; more < combined.maxCombineCount; ++more) {
        EXPECT_TRUE(Await(Troops(ann).ShockTroopStorageCombine({})).IsSuccess());
    }
    EXPECT_FALSE(Await(Troops(ann).ShockTroopStorageCombine({})).IsSuccess());
}

TEST_F(ShockTroopsTest, ACombineLeavesApartEntriesWhoseSumNoAmountHolds) {
    const int troop = Found(ann, "Hellwardens");
    const int most = std::numeric_limits<int>::max();
    // The sum would be most + 1, one more than an int holds. Joined in an int it would wrap to a
    // negative amount, so each entry must stay above zero and the whole must still add up.
    Store(troop, most - 1);
    Store(troop, 2);

    const auto combined = Await(Troops(ann).ShockTroopStorageCombine({}));
    ASSERT_TRUE(combined.IsSuccess());
    int64_t total = 0;
    for (const auto& entry : combined.storage) {
        EXPECT_GT(entry.amount, 0);
        total += entry.amount;
    }
    // Added up in 64 bits, since the expected total does not fit the type of an amount.
    EXPECT_EQ(total, int64_t{most} + 1);
}

TEST_F(ShockTroopsTest, TheWorldsTroopsAreSearchedAndRankedByExperience) {
    const auto found = Await(Troops(ann).GetSearchShockTroopList("", 0, 10, {}));
    ASSERT_TRUE(found.shockTroops);
    EXPECT_FALSE(found.shockTroops->empty());
    // Both signs are wildcards in an SQL LIKE. They must be searched for as plain characters,
    // which no name here contains; taken as wildcards they would match the troops that the empty
    // search has just listed.
    for (const char* wildcard : {"%", "_"}) {
        EXPECT_THAT(Await(Troops(ann).GetSearchShockTroopList(wildcard, 0, 10, {})).shockTroops.value(),
                    IsEmpty());
    }

    const auto ranking = Await(Troops(ann).GetShockTroopList(0, 2, {}));
    ASSERT_GE(ranking.rankList.size(), 2u);
    EXPECT_EQ(ranking.rankList[0].rank, 1);
    EXPECT_GE(ranking.rankList[0].score, ranking.rankList[1].score);
    EXPECT_EQ(ranking.rankList[0].shockTroopMarks.size(), 3u);
}

TEST_F(ShockTroopsTest, AMembersRecordNamesItsGuildAndShowsItsSavedLook) {
    ASSERT_TRUE(
        Await(CloudOf(ann).Of<GuildRequests>().CreateGuild("Ashfall", {0, 0, 0}, {0, 0, 0}, {})).IsSuccess());
    const std::string stat =
        Compresson::CompressString(R"({"AbilityMap":{},"UserStatInfo":{"Level":9,"AppearanceType":5}})");
    // Bob has saved nothing before, so this first upload needs no read ahead of it. Ann uploads no
    // stat table, and her appearance is therefore expected to be 0.
    ASSERT_FALSE(Await(CloudOf(bob).Save().RequestPutUserDataString({"stat"}, {stat}, {})).error);
    AnnAndBob();

    const auto members = Mine(bob).info->shockTroopMembers;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].characterId, ann.characterId);
    EXPECT_EQ(members[0].guildName, "Ashfall");
    EXPECT_EQ(members[0].appearanceType, 0);
    EXPECT_EQ(members[1].guildName, "");
    EXPECT_EQ(members[1].appearanceType, 5);
}

TEST_F(ShockTroopsTest, TheWorldsTroopsGrowWithTheClockAndTheirMastersLetInWhoAsks) {
    const int own = Found(ann, "Hellwardens");
    int troop = 0;
    int firstExp = 0;
    backend->Operate([&](Context& context) {
        // Takes the world troop with the fewest members on Bob's server, the one likeliest to have
        // room for him, with the id to settle a tie. It is then set to ask for approval, so that
        // Bob's joining has to wait for its master.
        const Row least = context.db.One(
            "SELECT t.id, t.exp FROM shock_troops t JOIN shock_troop_members m ON m.troop = t.id "
            "WHERE t.is_world = 1 AND t.server = ? GROUP BY t.id ORDER BY count(*), t.id",
            {World::ServerOf(context, bob.characterId)});
        troop = least.Int("id");
        firstExp = least.Int("exp");
        context.db.Run("UPDATE shock_troops SET join_type = ? WHERE id = ?",
                       {ShockTroopUnitDto::JOIN_BY_REQUEST, troop});
    });
    EXPECT_GT(firstExp, 0);
    ASSERT_TRUE(Await(Troops(bob).JoinShockTroop(troop, {})).IsSuccess());
    EXPECT_FALSE(Mine(bob).info->shockTroopUuid);

    WallClock().Advance(TimeSpan::FromDays(3));
    // No request was made for the master: the passing of three days let Bob in and added
    // experience. Ann's own troop serves as the contrast, still at 0 because the clock does not
    // raise what players founded.
    EXPECT_EQ(Mine(bob).info->id, troop);
    EXPECT_GT(Mine(bob).info->exp, firstExp);
    EXPECT_EQ(Mine(ann).info->id, own);
    EXPECT_EQ(Mine(ann).info->exp, 0);
}

TEST_F(ShockTroopsTest, ACharacterWaitsOnTenTroopsAtMostAndACancelFreesAPlace) {
    constexpr int MOST_REQUESTS = 10;
    const int first = Found(ann, "Hellwardens");
    ASSERT_TRUE(Await(Troops(ann).ModifyInfoShockTroop(first, ShockTroopUnitDto::JOIN_BY_REQUEST, "", {}))
                    .IsSuccess());
    // Copies of Ann's troop under other names, each asking for approval as hers does.
    std::vector<int> troops{first};
    backend->Operate([&](Context& context) {
        // Makes ten copies named "Hellwardens1" to "Hellwardens10", which with the first gives
        // eleven troops, one more than Bob may wait on. The number in the name keeps the names
        // apart.
        for (int copy = 1; copy <= MOST_REQUESTS; ++copy) {
            troops.push_back(
                context.db
                    .One("INSERT INTO shock_troops (server, name, host, join_type, notice, marks, "
                         "exp, exp_base, is_world, created, updated) SELECT server, name || ?, host, "
                         "join_type, notice, marks, exp, exp_base, is_world, created, updated FROM "
                         "shock_troops WHERE id = ? RETURNING id",
                         {copy, first})
                    .Int("id"));
        }
    });
    // Asks the first ten and leaves the last copy for the eleventh request, which is refused.
    // Cancelling the first brings the count down to nine, and the same request then goes through.
    for (int i = 0; i < MOST_REQUESTS; ++i) {
        EXPECT_TRUE(Await(Troops(bob).JoinShockTroop(troops[i], {})).IsSuccess()) << i;
    }
    EXPECT_FALSE(Await(Troops(bob).JoinShockTroop(troops.back(), {})).IsSuccess());
    EXPECT_TRUE(Await(Troops(bob).ShockTroopJoinCancel(first, {})).IsSuccess());
    EXPECT_TRUE(Await(Troops(bob).JoinShockTroop(troops.back(), {})).IsSuccess());
    EXPECT_FALSE(Mine(bob).info->shockTroopUuid);
}

TEST_F(ShockTroopsTest, AWorldWithoutItsTroopsGetsTheSameOnesAtItsNextStart) {
    // The names in the order in which the search gives them, so that comparing two of these lists
    // also compares their order.
    const auto namesOf = [&] {
        std::vector<std::string> names;
        const auto found = Await(Troops(ann).GetSearchShockTroopList("", 0, 100, {}));
        for (const ShockTroopUnitDto& troop : found.shockTroops.value()) {
            names.push_back(troop.name);
        }
        return names;
    };
    const std::vector<std::string> before = namesOf();
    backend->Operate([&](Context& context) {
        // Takes away the world's troops and their memberships but not the characters themselves,
        // from whom the next start can make the troops again.
        context.db.Run("DELETE FROM shock_troop_members WHERE character >= ?", {World::FIRST_CHARACTER_ID});
        context.db.Run("DELETE FROM shock_troops WHERE is_world = 1");
    });
    EXPECT_THAT(namesOf(), IsEmpty());

    RestartBoth();
    // Without this, two empty lists would count as the same troops.
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(namesOf(), before);
}

}  // namespace
}  // namespace ember::backend

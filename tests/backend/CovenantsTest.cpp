/*
 * Plays covenants between a few signed-up players: a fight is started, reported after some time
 * and, if won, turned into a contract that holds the loser in a slot. Requests are made as each
 * player in turn, so one player's act is checked in what the others are shown. Time is part of the
 * rules here: fights, contracts, passes, rewards and daily limits all hang on the clock, which the
 * tests move by hand. Strength comes from restored stages and decides who is within reach. A
 * second fixture adds a large generated world to check how far a search goes.
 */
#include <gmock/gmock.h>

#include "backend/common/Progress.h"
#include "backend/framework/Context.h"
#include "backend/world/World.h"
#include "core/save/Compresson.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/covenant/CovenantRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/cloud/season_pass/SeasonPassRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

// Stands for no character where a host or member is shown, and for no help chat when a fight
// starts.
constexpr int NONE = -1;
// The kinds of fight passed to a start: binding a player, freeing another's member, and freeing
// oneself.
constexpr int CONTRACT = 0;
constexpr int HELP = 1;
constexpr int BREAK = 2;
// The same number goes into the call for help, the helper's fight and the detail that asks about
// it, so that the three refer to one call.
constexpr int HELP_SERVER = 11;
// The success codes by which a refused start tells its reason; the tests compare them so that a
// refusal for another reason does not pass.
constexpr int NO_BATTLES_LEFT = 2;
constexpr int OPPONENT_CHANGED = 3;
constexpr int OUT_OF_REACH = 4;
/// A stage whose power is beyond the reach of a new player.
constexpr int FAR_STAGE = 2500;
/// The shipped covenant's battles a day, contract days and reward minutes.
constexpr int DAILY_BATTLES = 5;
// Several expectations are worked out from these numbers, so they have to follow the shipped table
// if it changes.
constexpr int CONTRACT_DAYS = 3;
constexpr int MIN_REWARD_MINUTES = 10;
/// Shorter than the shipped covenant's battle.
constexpr TimeSpan FIGHT = TimeSpan::FromSeconds(10);

/// Players of one backend who bind, free and help each other, each asking as its own game would.
class BackendCovenantsTest : public BackendTest {
protected:
    // The sign-up order is relied on below: an unfiltered search by Ann lists Bob first and Eve
    // second.
    BackendCovenantsTest() : ann(SignUp("ann")), bob(SignUp("bob")), eve(SignUp("eve")) {}

    static CovenantRequests Of(const TestPlayer& player) { return CloudOf(player).Of<CovenantRequests>(); }

    ResponseGetCovenant Covenant(const TestPlayer& player) { return Await(Of(player).GetCovenant({})); }

    // The target is the player the fight is about, the opponent the one who is fought. For a free
    // player both are the same; to help Bob, held by Ann, the target is Bob and the opponent Ann.
    CovenantBattleDto Start(const TestPlayer& player, int target, int opponent, int type, int chat = NONE) {
        return Await(Of(player).CovenantofBloodBattleStart(target, opponent, type, chat, {}));
    }

    /// Reports the fight as the game does, once it has been fought.
    ResponseBase Finish(const TestPlayer& player, int battleId, bool isWin) {
        // A win reported in the same moment as the start binds nobody, so time has to pass first.
        // Every call therefore moves the shared clock on by ten seconds.
        WallClock().Advance(FIGHT);
        return Await(Of(player).CovenantofBloodBattleFinish(battleId, isWin, {}));
    }

    // The step after a won fight: it uses up the win and puts the target into the slot at this
    // position.
    ResponseBase Contract(const TestPlayer& player, int target, int position) {
        return Await(Of(player).TryContract(target, position, {}));
    }

    /// The holder wins a contract fight against the free target and binds it into slot 0.
    void Bind(const TestPlayer& holder, const TestPlayer& target) {
        // Costs the holder one of the day's battles. The three steps build on each other, and a
        // failed ASSERT ends this helper but not the test that called it.
        const CovenantBattleDto fight = Start(holder, target.characterId, target.characterId, CONTRACT);
        ASSERT_TRUE(fight.IsSuccess());
        ASSERT_TRUE(Finish(holder, fight.battleId, true).IsSuccess());
        ASSERT_TRUE(Contract(holder, target.characterId, 0).IsSuccess());
    }

    // Members are initialized in the order they are declared, whatever the constructor's list
    // says, so moving these lines would change the sign-up order.
    TestPlayer ann;
    TestPlayer bob;
    TestPlayer eve;
};

TEST_F(BackendCovenantsTest, OnePlayerBindsAnotherAndBothSeeTheHoldingAndTheRecord) {
    // The arguments are a name to look for, the page, the count on a page and a filter; with 1 as
    // the filter, bound players are left out.
    const ResponseSearch found = Await(Of(ann).SearchCovenantList("", 0, 5, 1, {}));
    ASSERT_THAT(found.profiles, Optional(SizeIs(2)));
    EXPECT_EQ((*found.profiles)[0].characterId, bob.characterId);

    Bind(ann, bob);
    const ResponseGetCovenant mine = Covenant(ann);
    ASSERT_THAT(mine.covenants, SizeIs(1));
    EXPECT_EQ(mine.covenants[0].characterId, bob.characterId);
    EXPECT_EQ(mine.covenants[0].position, 0);
    // The one fight inside Bind is what is missing from the five.
    EXPECT_EQ(mine.leftBattleCount, DAILY_BATTLES - 1);
    EXPECT_EQ(Covenant(bob).host.characterId, ann.characterId);
    EXPECT_EQ(Covenant(eve).host.characterId, NONE);

    const ResponseGetCovenantRecords annRecords = Await(Of(ann).GetCovenantofBloodBattleRecord({}));
    const ResponseGetCovenantRecords bobRecords = Await(Of(bob).GetCovenantofBloodBattleRecord({}));
    ASSERT_THAT(annRecords.records, SizeIs(1));
    ASSERT_THAT(bobRecords.records, SizeIs(1));
    // One fight leaves a record on each side, mirrored: Ann attacked and won, Bob did neither.
    EXPECT_TRUE(annRecords.records[0].isAttack && annRecords.records[0].isWin);
    EXPECT_FALSE(bobRecords.records[0].isAttack || bobRecords.records[0].isWin);
    EXPECT_EQ(bobRecords.records[0].opponentProfile.characterId, ann.characterId);

    // A bound player is no longer offered as free, and the holder is Bob's enemy.
    EXPECT_THAT(Await(Of(eve).SearchCovenantList("", 0, 5, 1, {})).profiles, Optional(SizeIs(1)));
    const ResponseSearch bobSearch = Await(Of(bob).SearchCovenantList("", 0, 5, 0, {}));
    ASSERT_THAT(bobSearch.hostileProfiles, Optional(SizeIs(1)));
    EXPECT_EQ((*bobSearch.hostileProfiles)[0].characterId, ann.characterId);
}

TEST_F(BackendCovenantsTest, EveryProfileShowsTheLookOfTheCharactersSave) {
    constexpr int BOBS_LOOK = 5;
    // The look is read from the uploaded save, which travels as compressed JSON, so the test has
    // to pack it as the game does.
    const std::string stat =
        Compresson::CompressString(R"({"AbilityMap":{},"UserStatInfo":{"Level":9,"AppearanceType":5}})");
    ASSERT_FALSE(Await(CloudOf(bob).Save().RequestPutUserDataString({"stat"}, {stat}, {})).error);

    const ResponseSearch found = Await(Of(ann).SearchCovenantList("", 0, 5, 1, {}));
    ASSERT_EQ(found.profiles.value().at(0).characterId, bob.characterId);
    EXPECT_EQ((*found.profiles)[0].appearanceType, BOBS_LOOK);
    // Binding puts Bob among Ann's members and leaves a record on both sides, so the look can be
    // checked in each of these places.
    Bind(ann, bob);
    EXPECT_EQ(Covenant(ann).covenants.at(0).appearanceType, BOBS_LOOK);
    EXPECT_EQ(Await(Of(ann).GetCovenantofBloodBattleRecord({})).records.at(0).opponentProfile.appearanceType,
              BOBS_LOOK);
    EXPECT_EQ(Await(Of(bob).GetCovenantofBloodBattleRecord({})).records.at(0).opponentProfile.appearanceType,
              0)
        << "Ann saved no look";
}

TEST_F(BackendCovenantsTest, AHoldingWhoseCharacterIsGoneShowsNobodyOnEitherSide) {
    // A player's character that the database no longer has, and one of the world's beyond its size.
    constexpr int GONE_PLAYER = 99'999'999;
    // Still below the largest int, 2,147,483,647, so the id itself is a valid number and just has
    // no character.
    constexpr int GONE_GENERATED = 2'000'000'000;
    // The rows go straight into the table as holder, member, slot and end. The first lets a
    // vanished player hold Bob, the second lets Ann hold a vanished character; the end lies a day
    // ahead so that neither counts as run out.
    backend->Operate([&](Context& context) {
        const DateTime ends = context.now.AddDays(1);
        context.db.Run("INSERT INTO covenant_members VALUES (?, ?, 0, ?)",
                       {GONE_PLAYER, bob.characterId, ends});
        context.db.Run("INSERT INTO covenant_members VALUES (?, ?, 0, ?)",
                       {ann.characterId, GONE_GENERATED, ends});
    });
    const ResponseGetCovenant bobs = Covenant(bob);
    EXPECT_EQ(bobs.host.characterId, NONE);
    EXPECT_THAT(bobs.host.nickname, IsEmpty());
    const ResponseGetCovenant anns = Covenant(ann);
    // The slot stays in the list with an empty character instead of being dropped.
    ASSERT_THAT(anns.covenants, SizeIs(1));
    EXPECT_EQ(anns.covenants[0].characterId, NONE);
    EXPECT_THAT(anns.covenants[0].nickname, IsEmpty());
}

TEST_F(BackendCovenantsTest, TheSearchFindsAPlayerByPartOfItsName) {
    // Index 1 is Eve, the second of the two others. An empty name would make the substr below
    // throw.
    const std::string name =
        Await(Of(ann).SearchCovenantList("", 0, 5, 0, {})).profiles.value().at(1).nickname;
    // The first letter is cut off, so a match from the start of the name would not be enough.
    const ResponseSearch byName = Await(Of(ann).SearchCovenantList(name.substr(1), 0, 5, 0, {}));
    ASSERT_THAT(byName.profiles, Optional(SizeIs(1)));
    EXPECT_EQ((*byName.profiles)[0].characterId, eve.characterId);
    // Spaces and the ampersand have a meaning of their own in a URL query, so they must reach the
    // search as plain text. No match gives an empty list, not a missing one.
    EXPECT_THAT(Await(Of(ann).SearchCovenantList("no such & name", 0, 5, 0, {})).profiles,
                Optional(IsEmpty()));
}

TEST_F(BackendCovenantsTest, AnOpponentWhoHoldsATimedSeasonPassIsShownAsOne) {
    constexpr int PASS_GEM = 20300;
    constexpr int PRICE = 300;
    Publish("currencyData", R"([{"key": 20300, "isSync": true}])");
    Publish("seasonPassData", R"([{"id": 1, "seasonPassType": 4, "isService": true, "isSeasonPass": true,
                                   "durationDay": 30, "priceCurrencyId": 20300, "priceCurrencyAmount": 300}])");
    // Exactly the price, which the purchase spends in full.
    GiveItem(bob, PASS_GEM, PRICE);
    ASSERT_TRUE(Await(CloudOf(bob).Of<SeasonPassRequests>().RequestPurchaseSeasonPass(1, {})).IsSuccess());

    EXPECT_TRUE(Start(ann, bob.characterId, bob.characterId, CONTRACT).opponentProfile.isActiveSeasonPass);
    EXPECT_FALSE(Start(ann, eve.characterId, eve.characterId, CONTRACT).opponentProfile.isActiveSeasonPass);
    // One day more than the pass lasts, so the flag has to follow the time and not the purchase.
    WallClock().Advance(TimeSpan::FromDays(31));
    EXPECT_FALSE(Start(eve, bob.characterId, bob.characterId, CONTRACT).opponentProfile.isActiveSeasonPass)
        << "run out";
}

TEST_F(BackendCovenantsTest, APageBeyondEveryCandidateIsEmpty) {
    // The page times its count passes the largest int.
    constexpr int FAR_PAGE = 1 << 29;
    // 2^29 x 8 is 2^32, which in 32 bits wraps to 0: a product worked out in int could land on the
    // first page and show Bob and Eve.
    constexpr int COUNT = 8;
    EXPECT_THAT(Await(Of(ann).SearchCovenantList("", FAR_PAGE, COUNT, 0, {})).profiles, Optional(IsEmpty()));
}

/// A win over more than the searcher's reach would be its loss, so the search never offers such an opponent.
TEST_F(BackendCovenantsTest, TheSearchOffersOnlyOpponentsWhomAWinWouldBind) {
    // Reach works one way: Eve at this stage is too strong for Ann, while Ann and Bob remain
    // within Eve's.
    RestoreStage(eve, 2500);
    // Keeps the order of the answer, which ElementsAre then checks along with the ids.
    const auto offered = [&](const TestPlayer& player) {
        std::vector<int> ids;
        const ResponseSearch found = Await(Of(player).SearchCovenantList("", 0, 5, 0, {}));
        for (const CovenantUnitDto& unit : found.profiles.value()) {
            ids.push_back(unit.characterId);
        }
        return ids;
    };
    EXPECT_THAT(offered(ann), testing::ElementsAre(bob.characterId));
    EXPECT_THAT(offered(eve), testing::ElementsAre(ann.characterId, bob.characterId));
}

TEST_F(BackendCovenantsTest, AFightIsFinishedOnceAndAWinBindsOnce) {
    EXPECT_FALSE(Contract(ann, bob.characterId, 0).IsSuccess()) << "no fight won";
    const CovenantBattleDto fight = Start(ann, bob.characterId, bob.characterId, CONTRACT);
    // The refused report must leave the fight open, since Ann reports it herself right after.
    EXPECT_FALSE(Finish(eve, fight.battleId, true).IsSuccess()) << "another's fight";
    EXPECT_TRUE(Finish(ann, fight.battleId, true).IsSuccess());
    EXPECT_FALSE(Finish(ann, fight.battleId, true).IsSuccess());
    // A refused slot does not use up the win: the next call binds Bob into slot 1 with it.
    EXPECT_FALSE(Contract(ann, bob.characterId, 5).IsSuccess()) << "no such slot";
    EXPECT_TRUE(Contract(ann, bob.characterId, 1).IsSuccess());
    EXPECT_FALSE(Contract(ann, bob.characterId, 2).IsSuccess()) << "the win is taken";

    // A lost fight binds nobody.
    const CovenantBattleDto lost = Start(ann, eve.characterId, eve.characterId, CONTRACT);
    // A loss is a valid report, so it succeeds; the contract afterwards is what has to fail.
    EXPECT_TRUE(Finish(ann, lost.battleId, false).IsSuccess());
    EXPECT_FALSE(Contract(ann, eve.characterId, 0).IsSuccess());
}

TEST_F(BackendCovenantsTest, AWinReportedAtOnceOrOverAPlayerWhoGrewFarStrongerBindsNobody) {
    const CovenantBattleDto instant = Start(ann, bob.characterId, bob.characterId, CONTRACT);
    // Calls the request directly, since Finish would move the clock. The report is accepted, yet
    // the win is not counted.
    EXPECT_TRUE(Await(Of(ann).CovenantofBloodBattleFinish(instant.battleId, true, {})).IsSuccess());
    EXPECT_FALSE(Contract(ann, bob.characterId, 0).IsSuccess());

    const CovenantBattleDto fight = Start(ann, eve.characterId, eve.characterId, CONTRACT);
    ASSERT_TRUE(fight.IsSuccess());
    // Eve grows between start and report, so strength has to be weighed again when the fight ends
    // and not just when it starts.
    RestoreStage(eve, FAR_STAGE);
    EXPECT_TRUE(Finish(ann, fight.battleId, true).IsSuccess());
    EXPECT_FALSE(Contract(ann, eve.characterId, 0).IsSuccess());
}

// Eve, far stronger, holds Ann: neither Ann's break nor Bob's help could count, while Eve's fights could.
TEST_F(BackendCovenantsTest, TheDetailTellsWhoIsWithinReachAndNoFightStartsThatCouldNotCount) {
    RestoreStage(eve, FAR_STAGE);
    Bind(eve, ann);
    // Without this call Bob's help below would be refused as a changed opponent, which would hide
    // the refusal for reach.
    ASSERT_TRUE(Await(Of(ann).CovenantofBloodHelp(eve.characterId, HELP_SERVER, {})).IsSuccess());

    // In a detail, targetProfile is the character asked about and host the one who holds it. Ann
    // looks at Eve here, whom she cannot reach.
    const ResponseGetCovenant employerForAnn =
        Await(Of(ann).GetCovenantDetail(eve.characterId, NONE, NONE, {}));
    EXPECT_FALSE(employerForAnn.targetProfile.isWithinReach);
    const ResponseGetCovenant annForBob = Await(Of(bob).GetCovenantDetail(ann.characterId, NONE, NONE, {}));
    EXPECT_TRUE(annForBob.targetProfile.isWithinReach);
    EXPECT_FALSE(annForBob.host.isWithinReach) << "a contract for Ann fights Eve";
    // Eve looks at her own member, so the host is Eve herself and counts as within reach.
    const ResponseGetCovenant annForEve = Await(Of(eve).GetCovenantDetail(ann.characterId, NONE, NONE, {}));
    EXPECT_TRUE(annForEve.targetProfile.isWithinReach);
    EXPECT_TRUE(annForEve.host.isWithinReach);

    EXPECT_EQ(Start(ann, eve.characterId, eve.characterId, BREAK).successCode, OUT_OF_REACH);
    EXPECT_EQ(Start(bob, ann.characterId, eve.characterId, HELP, HELP_SERVER).successCode, OUT_OF_REACH);
    EXPECT_EQ(Start(bob, ann.characterId, eve.characterId, CONTRACT).successCode, OUT_OF_REACH);
    EXPECT_EQ(Covenant(ann).leftBattleCount, DAILY_BATTLES) << "a refused start spends no battle";
    EXPECT_TRUE(Start(eve, bob.characterId, bob.characterId, CONTRACT).IsSuccess());
}

TEST_F(BackendCovenantsTest, AFightThatRanOutOfTimeIsNotFinished) {
    const CovenantBattleDto fight = Start(ann, bob.characterId, bob.characterId, CONTRACT);
    // Five minutes are past the fight's time; the ten seconds that Finish adds change nothing
    // about that.
    WallClock().Advance(TimeSpan::FromMinutes(5));
    EXPECT_FALSE(Finish(ann, fight.battleId, true).IsSuccess());
    EXPECT_FALSE(Contract(ann, bob.characterId, 0).IsSuccess());
}

TEST_F(BackendCovenantsTest, AFightLeftUnfinishedIsLostOnBothRecordsWhenTheNextStarts) {
    const CovenantBattleDto dropped = Start(ann, bob.characterId, bob.characterId, CONTRACT);
    ASSERT_TRUE(dropped.IsSuccess());
    // Starting the next fight closes the open one as lost, which is why its late report is refused
    // below.
    ASSERT_TRUE(Start(ann, eve.characterId, eve.characterId, CONTRACT).IsSuccess());

    EXPECT_FALSE(Finish(ann, dropped.battleId, true).IsSuccess());
    // Bob never reported anything, yet his record shows a defence he won.
    const ResponseGetCovenantRecords bobRecords = Await(Of(bob).GetCovenantofBloodBattleRecord({}));
    ASSERT_THAT(bobRecords.records, SizeIs(1));
    EXPECT_FALSE(bobRecords.records[0].isAttack);
    EXPECT_TRUE(bobRecords.records[0].isWin);
}

TEST_F(BackendCovenantsTest, TheStartRefusesWhatHasChangedAndTheDaysBattlesRunOut) {
    Bind(ann, bob);
    EXPECT_EQ(Start(eve, bob.characterId, bob.characterId, CONTRACT).successCode, OPPONENT_CHANGED)
        << "Bob's holder is the one to fight";
    EXPECT_EQ(Start(eve, ann.characterId, ann.characterId, BREAK).successCode, OPPONENT_CHANGED)
        << "Ann holds Eve not";
    EXPECT_EQ(Start(eve, bob.characterId, ann.characterId, HELP, HELP_SERVER).successCode, OPPONENT_CHANGED)
        << "Bob asked for no help";
    // Counts from 1 because Bind has already spent one battle: 1 + 4 starts make the five. None of
    // them is finished, so a battle is spent at the start.
    for (int battle = 1; battle < DAILY_BATTLES; ++battle) {
        EXPECT_TRUE(Start(ann, eve.characterId, eve.characterId, CONTRACT).IsSuccess());
    }
    EXPECT_EQ(Start(ann, eve.characterId, eve.characterId, CONTRACT).successCode, NO_BATTLES_LEFT);
    // The Korean midnight brings the day's battles back: 15:00 UTC.
    const DateTime now = Clock::UtcNow();
    // Always picks the next 15:00, never one gone by: at 09:00 it adds 15 hours to the date, at
    // 16:00 it adds 39, which is 15:00 of the following day.
    WallClock().SetUtcNow(now.Date().AddHours(now.Hour() < 15 ? 15 : 39));
    EXPECT_TRUE(Start(ann, eve.characterId, eve.characterId, CONTRACT).IsSuccess());
}

TEST_F(BackendCovenantsTest, AHeldPlayerBreaksFreeOrIsFreedByAHelperAndAContractRunsOut) {
    Bind(ann, bob);
    // To break free, the held player names its holder as both target and opponent.
    const CovenantBattleDto breaking = Start(bob, ann.characterId, ann.characterId, BREAK);
    ASSERT_TRUE(breaking.IsSuccess());
    EXPECT_EQ(breaking.opponentCovenantCount, 1);
    ASSERT_TRUE(Finish(bob, breaking.battleId, true).IsSuccess());
    // A won break frees Bob as soon as it is reported; no contract step follows.
    EXPECT_EQ(Covenant(bob).host.characterId, NONE);
    EXPECT_THAT(Covenant(ann).covenants, IsEmpty());

    Bind(ann, bob);
    const ResponseCovenantofBloodHelpCheck before =
        Await(Of(bob).CovenantofBloodHelpCheck(ann.characterId, {}));
    ASSERT_THAT(before.records, SizeIs(1));
    EXPECT_FALSE(before.records[0].isHelpedToday);
    // One call for help a day to a holder: the first succeeds and the repeat is refused.
    EXPECT_TRUE(Await(Of(bob).CovenantofBloodHelp(ann.characterId, HELP_SERVER, {})).IsSuccess());
    EXPECT_FALSE(Await(Of(bob).CovenantofBloodHelp(ann.characterId, HELP_SERVER, {})).IsSuccess());
    EXPECT_FALSE(Await(Of(eve).CovenantofBloodHelp(ann.characterId, HELP_SERVER, {})).IsSuccess())
        << "Ann holds Eve not";
    EXPECT_TRUE(Await(Of(bob).CovenantofBloodHelpCheck(ann.characterId, {})).records[0].isHelpedToday);

    // Two flags share this name. Bob's check turns true once he has called for help, while Eve's
    // detail stays false until she has won the fight for him.
    EXPECT_FALSE(
        Await(Of(eve).GetCovenantDetail(ann.characterId, bob.characterId, HELP_SERVER, {})).isHelpedToday);
    // Fights Ann, but for Bob: it is Bob who goes free when Eve wins.
    const CovenantBattleDto help = Start(eve, bob.characterId, ann.characterId, HELP, HELP_SERVER);
    ASSERT_TRUE(help.IsSuccess());
    ASSERT_TRUE(Finish(eve, help.battleId, true).IsSuccess());
    EXPECT_EQ(Covenant(bob).host.characterId, NONE);
    EXPECT_TRUE(
        Await(Of(eve).GetCovenantDetail(ann.characterId, bob.characterId, HELP_SERVER, {})).isHelpedToday);

    // Slot 0 is free again because Bob has left it.
    Bind(ann, eve);
    // Three full days end the contract, and from then on Eve can be neither seen nor fired.
    WallClock().Advance(TimeSpan::FromDays(CONTRACT_DAYS));
    EXPECT_THAT(Covenant(ann).covenants, IsEmpty());
    EXPECT_FALSE(Await(Of(ann).CovenantFire(eve.characterId, {})).IsSuccess()) << "no longer held";
}

TEST_F(BackendCovenantsTest, AHolderFiresOnlyItsOwnMembers) {
    Bind(ann, bob);
    // The refusal must also leave the holding alone, as Ann can still fire Bob afterwards.
    EXPECT_FALSE(Await(Of(eve).CovenantFire(bob.characterId, {})).IsSuccess());
    EXPECT_TRUE(Await(Of(ann).CovenantFire(bob.characterId, {})).IsSuccess());
    EXPECT_EQ(Covenant(bob).host.characterId, NONE);
}

TEST_F(BackendCovenantsTest, TheRewardAccruesByTimeAndIsTakenOnce) {
    // The answer is dropped; the read comes before the clock moves so that the reward time is
    // already running.
    Covenant(ann);
    EXPECT_FALSE(Await(Of(ann).CovenantofBloodReceiveReward({})).IsSuccess()) << "nothing accrued yet";
    // The shortest time that pays. Taking the reward sets the count back to 0, so a second take at
    // once is refused.
    WallClock().Advance(TimeSpan::FromMinutes(MIN_REWARD_MINUTES));
    EXPECT_EQ(Covenant(ann).accumulatedMinutes, MIN_REWARD_MINUTES);
    EXPECT_TRUE(Await(Of(ann).CovenantofBloodReceiveReward({})).IsSuccess());
    EXPECT_FALSE(Await(Of(ann).CovenantofBloodReceiveReward({})).IsSuccess());
    EXPECT_EQ(Covenant(ann).accumulatedMinutes, 0);
    // Two days are 2880 minutes, of which twelve hours, 720 minutes, are kept.
    WallClock().Advance(TimeSpan::FromDays(2));
    EXPECT_EQ(Covenant(ann).accumulatedMinutes, 720) << "the cap";
}

// The game's reward popup lets a contract pass holder's time run past the plain cap by the pass's whole
// minutes, and the server pays what it shows.
TEST_F(BackendCovenantsTest, TheContractPassLengthensTheRewardTimeByItsWholeMinutesWhileItIsHeld) {
    constexpr int PASS_GEM = 20300;
    constexpr int PRICE = 300;
    // A thousandth of 1000 stages is 1 essence a minute, so the essence paid equals the minutes
    // counted.
    constexpr int STAGE = 1000;
    constexpr int PLAIN_CAP = 720;
    constexpr int PASS_CAP = PLAIN_CAP + 30;
    Publish("currencyData", R"([{"key": 20300, "isSync": true}])");
    // Buff 0 is of another type and must not lengthen the time. Of 30.9 only 30 whole minutes
    // count.
    Publish("seasonPassBuffData", R"([{"id": 0, "buffType": 12, "buffValues": [500]},
                                       {"id": 1, "buffType": 13, "buffValues": [30.9]},
                                       {"id": 2, "buffType": 13, "buffValues": [90]}])");
    // The list of buffs starts with the wrong type and goes on with 3, which has no row. Buff 1 is
    // the first that fits and is the one that counts: with buff 2 added as well, the cap would be
    // 720 + 30 + 90 = 840, not 750.
    Publish("seasonPassData", R"([{"id": 1, "seasonPassType": 3, "isService": true, "isSeasonPass": true,
                                   "durationDay": 30, "priceCurrencyId": 20300, "priceCurrencyAmount": 300,
                                   "buffIds": [0, 3, 1, 2]}])");
    GiveItem(bob, PASS_GEM, PRICE);
    ASSERT_TRUE(Await(CloudOf(bob).Of<SeasonPassRequests>().RequestPurchaseSeasonPass(1, {})).IsSuccess());
    for (const TestPlayer* player : {&ann, &bob}) {
        RestoreStage(*player, STAGE);
        // As the reward time has to be running for both before the clock moves, each of them is
        // read once.
        Covenant(*player);
    }
    WallClock().Advance(TimeSpan::FromDays(2));

    EXPECT_EQ(Covenant(ann).accumulatedMinutes, PLAIN_CAP);
    EXPECT_EQ(Covenant(bob).accumulatedMinutes, PASS_CAP);
    EXPECT_EQ(Await(Of(ann).CovenantofBloodReceiveReward({})).rewardEssence, PLAIN_CAP) << "a stage a minute";
    // Taking it also empties the count, so what is checked below has accrued since.
    EXPECT_EQ(Await(Of(bob).CovenantofBloodReceiveReward({})).rewardEssence, PASS_CAP);

    // Past the pass's thirty days, within the login's.
    WallClock().Advance(TimeSpan::FromDays(29));
    EXPECT_EQ(Covenant(bob).accumulatedMinutes, PLAIN_CAP) << "the pass has run out";
    EXPECT_EQ(Await(Of(bob).CovenantofBloodReceiveReward({})).rewardEssence, PLAIN_CAP);
}

// The game previews the same figure: the shipped rate is a thousandth of the stages a minute, and an employer
// keeps a fifth of it.
TEST_F(BackendCovenantsTest, TheRewardPaysTheStagesRateAndOnlyAHeldPlayerGivesUpTheEmployersShare) {
    constexpr int STAGE = 2000;
    constexpr int MINUTES = 61;
    // Bob is bound while both are still new, before his stage rises.
    Bind(ann, bob);
    RestoreStage(bob, STAGE);
    RestoreStage(eve, STAGE);
    Covenant(bob);
    Covenant(eve);
    WallClock().Advance(TimeSpan::FromMinutes(MINUTES));

    // 2000 stages give 2 a minute, and 2 x 61 = 122. Eve has no employer and keeps all of it.
    EXPECT_EQ(Await(Of(eve).CovenantofBloodReceiveReward({})).rewardEssence, 122);
    // Four fifths of 122 are 97.6, so the 61 minutes also show that the share is rounded down.
    EXPECT_EQ(Await(Of(bob).CovenantofBloodReceiveReward({})).rewardEssence, 97) << "floor(0.8 x 2 x 61)";
}

TEST_F(BackendCovenantsTest, TheShopSellsNothingItDoesNotList) {
    EXPECT_FALSE(Await(Of(ann).BloodShopPurchase(0, 999, 1, {})).IsSuccess());
}

TEST_F(BackendCovenantsTest, TheShopSellsARowWithinItsLimitForThePeriodOfItsReset) {
    constexpr int ESSENCE = 20300;
    constexpr int PRODUCT = 20010;
    constexpr int PRICE = 200;
    Publish("currencyData", R"([{"key": 20300, "isSync": true}])");
    Publish("mailBundleData",
            R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 116, \"itemCount\": 5}"}])");
    // The row's id is 1 but its productId 20010, and a purchase names the productId. The limit is
    // two, counted anew each day.
    Publish("bloodShopProductData", R"([{"id": 1, "productId": 20010, "costKey": 20300, "costValue": 200,
                                        "isService": true, "mailBundleIds": [0], "maxPurchaseCount": 2,
                                        "purchaseResetType": 1}])");
    GiveItem(ann, ESSENCE, 10 * PRICE);
    const auto buy = [&](int count) {
        return Await(Of(ann).BloodShopPurchase(0, PRODUCT, count, {})).IsSuccess();
    };

    // Nothing, less than nothing, a huge count and one beyond the limit. In 32 bits 2^30 x 200
    // wraps to 0, so a price worked out in int would make the huge count free.
    for (const int count : {0, -1, 1 << 30, 3}) {
        EXPECT_FALSE(buy(count)) << count;
    }
    // A refused purchase must not take a part of the price.
    EXPECT_EQ(Balance(ann, ESSENCE), 10 * PRICE);
    EXPECT_TRUE(buy(2));
    EXPECT_FALSE(buy(1)) << "sold out for the day";
    // Two at 200 cost 400, so 1600 of the 2000 are left.
    EXPECT_EQ(Balance(ann, ESSENCE), 8 * PRICE);
    EXPECT_EQ(Covenant(ann).purchasedProducts->at(0).purchaseCount, 2);

    // A day later the purchase is gone from the list and the limit is open again.
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(Covenant(ann).purchasedProducts->empty());
    EXPECT_TRUE(buy(1));
}

/// A world with more of the searcher's server than a search weighs.
class BackendCovenantSearchTest : public BackendTest {
protected:
    // Large enough that the share on Ann's server exceeds what a search weighs; the test checks
    // this before it relies on it.
    static constexpr int WORLD_SIZE = 1200;
    /// The generated characters that a search weighs.
    static constexpr int WEIGHED = 200;
    // Divides the 200 weighed characters into four full pages, 0 to 3.
    static constexpr int COUNT = 50;

    BackendCovenantSearchTest() : BackendTest(WORLD_SIZE) {}

    const TestPlayer ann = SignUp("ann");
};

/// However far the page, a search weighs no more of the world than its bound, so a far page costs no more
/// than the last one within it.
TEST_F(BackendCovenantSearchTest, APageBeyondTheWeighedCandidatesIsEmptyThoughTheServerHasMore) {
    // Stronger than all of the world, so that every character is within reach.
    RestoreStage(ann, Progress::MAX_STAGE);
    // Proves that more than 250 characters share the server, so an empty page 4 comes from the
    // bound and not from a lack of candidates.
    backend->Operate([&](Context& context) {
        const int onServer = context.db
                                 .First("SELECT count(*) AS n FROM world_characters WHERE server = ?",
                                        {World::ServerOf(context, ann.characterId)})
                                 ->Int("n");
        ASSERT_GT(onServer, WEIGHED + COUNT);
    });
    const auto page = [&](int index) {
        return Await(CloudOf(ann).Of<CovenantRequests>().SearchCovenantList("", index, COUNT, 0, {}))
            .profiles.value()
            .size();
    };
    EXPECT_EQ(page(0), COUNT) << "a page holds its count while more are left";
    // Page 3 holds the last candidates within the bound, 150 to 199; page 4 would begin at 200 and
    // stays empty.
    EXPECT_EQ(page(WEIGHED / COUNT - 1), COUNT);
    EXPECT_EQ(page(WEIGHED / COUNT), 0);
}

}  // namespace
}  // namespace ember::backend

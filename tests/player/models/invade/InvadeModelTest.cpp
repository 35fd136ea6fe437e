/*
 * Checks the invasion model's static caches against canned answers for the list, raid, start and
 * defence requests. Each call returns the server's answer and, depending on its successCode, also
 * writes it to the shared caches, which the tests read afterwards. The rule differs by call: a
 * refused list leaves the caches alone, while a refused defence start is stored. The tests also
 * cover the plain helpers for cooldown times, refusal notices and the HP ratio text.
 */
#include <gtest/gtest.h>

#include <locale>

#include "core/time/TimeManager.h"
#include "player/models/invade/Invade.h"
#include "player/ports/Invasion.h"
#include "tests/support/SessionTest.h"

namespace ember::Player {
namespace {

using vantel::DemonTownInvadeMyStatusDto;

/// The invasion model over its calls: what it keeps of each answer, and what a refusal leaves.
class InvadeModelTest : public SessionTest {
protected:
    // Init gives each test empty caches and no season, which the tests that read a cache before
    // any answer rely on.
    InvadeModelTest() { Invade::Init(); }

    static std::vector<DemonTownInvadeMyStatusDto> Raids(std::vector<int> hosts) {
        std::vector<DemonTownInvadeMyStatusDto> raids;
        for (const int host : hosts) {
            raids.push_back({.hostCharacterId = host});
        }
        return raids;
    }
};

TEST_F(InvadeModelTest, InvasionsLeftNeverFallBelowZero) {
    InvadeStatusCache cache;
    // Three used of two allowed would give -1 and is held at 0; in the other pair, 1 used of 5
    // leaves 4.
    cache.UpdateInvadeCount(3, 2, 1, 5, true, "", false, "");
    EXPECT_EQ(cache.LeftInvadeServerCount(), 0);
    EXPECT_EQ(cache.LeftInvadeWorldCount(), 4);
}

TEST_F(InvadeModelTest, AMissingEndTimeReadsAsNowAndNoSeasonAsMinusOne) {
    const InvadeStatusCache empty;
    // Taken before the caches are read, so a fallback to the current time can be equal or slightly
    // later but not earlier. The second of slack below covers the time between the readings.
    const DateTime now = TimeManager::ServerTimeKstNow();
    EXPECT_EQ(empty.LeftInvadeServerCount(), 0);
    EXPECT_FALSE(empty.IsInInvadeCoolDown());
    EXPECT_GE(empty.InvadeCoolDownEndTime(), now);
    EXPECT_LE(empty.WorldInvadeCoolDownEndTime() - now, TimeSpan::FromSeconds(1));
    EXPECT_EQ(Invade::WorldInvadeSeasonStatusCache.Get()->seasonId(), WorldInvadeStatusCache::NO_SEASON);
}

TEST_F(InvadeModelTest, AnEndTimeThatCannotBeReadReadsAsNow) {
    InvadeStatusCache cache;
    // Two kinds of bad text: one that is no date at all, and one of the right form that names a
    // day February does not have.
    cache.UpdateInvadeCount(0, 3, 0, 3, true, "soon", true, "2026-02-30T00:00:00Z");
    const DateTime now = TimeManager::ServerTimeKstNow();
    EXPECT_LE(cache.InvadeCoolDownEndTime() - now, TimeSpan::FromSeconds(1));
    EXPECT_LE(cache.WorldInvadeCoolDownEndTime() - now, TimeSpan::FromSeconds(1));
}

TEST_F(InvadeModelTest, AListAnswerReplacesEveryListAndARefusalKeepsThem) {
    // Two raids are put in first, so that the empty myInvade list in the answer shows a
    // replacement and not a merge.
    Invade::UpdateDemonTownMyInvadeList(Raids({1, 2}));
    network->Answer("/invade/target", R"({"invadeServerCount": 1, "invadeServerLimitCount": 3,
        "seasonInfo": {"seasonId": 4, "groupServers": [1, 4]}, "myInvade": [],
        "invadeStatus": [{"characterId": 9, "nickname": "Ash"}], "totalCount": 11})");
    EXPECT_EQ(Await(Invade::AsyncGetDemonTownInvadeList(0, 1, 5, true)).totalCount, 11);
    EXPECT_TRUE(Invade::MyInvadeCaches->empty());
    ASSERT_EQ(Invade::InvadeCaches->size(), 1u);
    EXPECT_EQ((*Invade::InvadeCaches)[0]->Nickname(), "Ash");
    // The limit of 3 less the 1 used.
    EXPECT_EQ(Invade::LastStatusCache.Get()->LeftInvadeServerCount(), 2);
    EXPECT_EQ(Invade::WorldInvadeSeasonStatusCache.Get()->seasonId(), 4);
    // The last argument of the call travels in the URL as this flag.
    EXPECT_NE(network->Sent("/invade/target").back().url.find("invalidateCache=1"), std::string::npos);

    // The refusal carries an empty list on purpose: had it been applied, the one entry kept from
    // before would be gone.
    network->Answer("/invade/target", R"({"successCode": 201, "invadeStatus": []})");
    Await(Invade::AsyncGetDemonTownInvadeList(0, 2, 5, false));
    EXPECT_EQ(Invade::InvadeCaches->size(), 1u);
}

TEST_F(InvadeModelTest, TheHostsRaidsAreKeptOnlyWhenAsked) {
    // One canned answer serves both calls, so the flag alone decides whether the raids are kept.
    network->Answer("/invade/being-invaded", R"({"invade": [{"hostCharacterId": 9}]})");
    Await(Invade::AsyncGetDemonTownInvadeStatus(9, false));
    EXPECT_TRUE(Invade::HostInvadeCaches->empty());
    Await(Invade::AsyncGetDemonTownInvadeStatus(9, true));
    ASSERT_EQ(Invade::HostInvadeCaches->size(), 1u);
    EXPECT_EQ((*Invade::HostInvadeCaches)[0]->HostCharacterId(), 9);
}

TEST_F(InvadeModelTest, ARefusedStartStillTellsTheListsAndADefenceStartIsKeptWhateverItsOutcome) {
    int changes = 0;
    Invade::OnChange->Subscribe([&] { ++changes; });
    // The fight does not start, yet OnChange fires once so that listeners can redraw.
    network->Answer("/invade/start", R"({"successCode": 213})");
    EXPECT_FALSE(Await(Invade::AsyncDemonTownInvadeStart(0, 9, 20200)).IsSuccess());
    EXPECT_EQ(changes, 1);

    // Code 207 is a refusal too, but here both the code and the invader's id stay readable
    // afterwards.
    network->Answer("/invade/defense/start", R"({"successCode": 207, "invaderCharacterId": 9})");
    Await(Invade::AsyncDemonTownInvadeDefenseBattleStart("u"));
    EXPECT_EQ(Invade::DemonTownInvadeDefenseBattleStatus->successCode, 207);
    EXPECT_EQ(Invade::DemonTownInvadeDefenseBattleStatus->invaderCharacterId, 9);
}

TEST_F(InvadeModelTest, EachRefusalHasItsOwnNoticeAndSomeHaveNone) {
    // Pairs of answer code and expected text id. Some codes share a text, as 202 and 208 do;
    // success (0), several codes in the 200s and the unlisted 199 have none.
    const std::vector<std::pair<int, std::optional<int>>> cases{
        {0, std::nullopt}, {200, 21769},        {202, 21611},        {208, 21611},
        {209, 21772},      {210, 21772},        {211, std::nullopt}, {212, std::nullopt},
        {216, 21831},      {217, std::nullopt}, {199, std::nullopt}};
    for (const auto& [code, text] : cases) {
        const std::optional<TextId> shown = Invade::RefusalTextOf(code);
        // The text id is unwrapped to a plain number, so a missing notice equals nullopt and
        // nothing else.
        EXPECT_EQ(shown ? std::optional(shown->value) : std::nullopt, text) << code;
    }
}

TEST_F(InvadeModelTest, TheFightReadsAWholeInvaderUntilTheServerStartsADefence) {
    EXPECT_EQ(InvadeDefenseBattleStatus().invaderHpRatio, DemonTownInvadeDefenseBattleStatus::FULL_HP_RATIO);
    // The refused answer carries a ratio of 12 to show that the fight does not pick it up: the
    // invader still reads as whole.
    network->Answer("/invade/auto-defense/start", R"({"successCode": 209, "invaderHpRatio": 12})");
    Await(Invade::AsyncDemonTownInvadeAutoDefenseBattleStart("u"));
    EXPECT_EQ(InvadeDefenseBattleStatus().invaderHpRatio, DemonTownInvadeDefenseBattleStatus::FULL_HP_RATIO);

    network->Answer("/invade/auto-defense/start",
                    R"({"invadeUuid": "u", "invaderHpRatio": 45.5, "invaderDebuffCount": 2})");
    Await(Invade::AsyncDemonTownInvadeAutoDefenseBattleStart("u"));
    // 45.5 has an exact binary form, so plain equality holds for the float.
    EXPECT_EQ(InvadeDefenseBattleStatus().invaderHpRatio, 45.5f);
    EXPECT_EQ(InvadeDefenseBattleStatus().invaderDebuffCount, 2);
}

TEST_F(InvadeModelTest, TheContentsReadTheSeasonOnlyOnceTheListHasGivenOne) {
    EXPECT_EQ(GetWorldInvadeSeasonId(), WorldInvadeStatusCache::NO_SEASON);
    network->Answer("/invade/target", R"({"seasonInfo": {"seasonId": 0}})");
    Await(Invade::AsyncGetDemonTownInvadeList(1, 1, 5, false));
    // Zero is a real season id, so code that asks whether there is a season must compare with
    // NO_SEASON and not with 0.
    EXPECT_EQ(GetWorldInvadeSeasonId(), 0);
}

/// A language that writes a comma before the decimals.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(InvadeModelTest, TheHpRatioHasAPointAndFourDecimalsInAnyLanguage) {
    // The locale takes ownership of the facet and deletes it. The global locale belongs to the
    // whole process, so it is restored before the remaining checks.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // 451234 of 1000000 is 45.1234 percent; with the current locale's separator it would read
    // 45,1234.
    EXPECT_EQ(Invade::HpRatioText(451234, 1000000), "45.1234");
    std::locale::global(previous);
    EXPECT_EQ(Invade::HpRatioText(0, 500), "0.0000");
    EXPECT_EQ(Invade::HpRatioText(500, 500), "100.0000");
    // A full HP of zero must not be divided by; it reads as an empty bar.
    EXPECT_EQ(Invade::HpRatioText(10, 0), "0.0000");
}

}  // namespace
}  // namespace ember::Player

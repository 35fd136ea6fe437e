/*
 * Checks which event runs the calendar lists and which of them can be played at a given moment,
 * and that players share those runs. The plain tests pass fixed dates straight to EventCalendar.
 * The fixture's tests ask through the cloud requests of signed-up characters and move the shared
 * wall clock forward between them, so an earlier answer is kept in a local and compared with what
 * is served after the advance.
 */
#include <gmock/gmock.h>

#include "backend/common/EventCalendar.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/consume_event/ConsumeEventRequests.h"
#include "sdk/cloud/summon_events/SummonEventRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using EventCalendar::Kind;
using testing::Contains;
using testing::Field;
using testing::SizeIs;

constexpr int FIRST_EVENT = 1;
constexpr int SECOND_EVENT = 2;
constexpr int AMOUNT_EVENT = 1;
constexpr int TICKET = 20280;

// Being listed is not enough, since an ended run can stay listed, so each listed run is asked in
// turn. An empty list gives false.
bool AnyPlayable(Kind kind, DateTime now) {
    const std::vector<EventCalendar::Run> runs = EventCalendar::Listed(kind, now);
    return std::ranges::any_of(runs, [now](const EventCalendar::Run& run) { return run.IsPlayable(now); });
}

TEST(EventCalendarTest, SomeSummonEventAndTheAmountEventAreAlwaysOn) {
    const DateTime from(2026, 12, 1, 0, 0, 0, DateTimeKind::Utc);
    // Twelve weeks are 2016 hours. As 5 does not divide 24, the 404 samples drift through all
    // hours of the day instead of meeting the same few.
    for (int hours = 0; hours < 24 * 7 * 12; hours += 5) {
        const DateTime now = from + TimeSpan::FromHours(hours);
        SCOPED_TRACE(now.ToString("o"));
        EXPECT_TRUE(AnyPlayable(Kind::SummonEvent, now));
        EXPECT_TRUE(AnyPlayable(Kind::AmountEvent, now));
    }
}

TEST(EventCalendarTest, TheSummonEventsTakeTurnsAndTheEndedOneStaysListedForItsShop) {
    // The result is an optional, and it is empty for a date too early for the event, as the 2023
    // case below shows.
    const EventCalendar::Run first = *EventCalendar::LatestRun(
        Kind::SummonEvent, FIRST_EVENT, DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // One hour past contentEnd the first event is over yet still listed, and the second has
    // already begun, so both appear with the ended one in front.
    const DateTime afterItsPages = first.contentEnd + TimeSpan::FromHours(1);
    const std::vector<EventCalendar::Run> listed = EventCalendar::Listed(Kind::SummonEvent, afterItsPages);
    ASSERT_THAT(listed, SizeIs(2));
    EXPECT_EQ(listed[0].eventId, FIRST_EVENT);
    EXPECT_FALSE(listed[0].IsPlayable(afterItsPages));
    EXPECT_EQ(listed[1].eventId, SECOND_EVENT);
    EXPECT_EQ(listed[1].start, first.contentEnd) << "the next begins as the pages end";

    // An event comes round again 28 days after its own start. The new run begins exactly then, and
    // its turn is one higher.
    const DateTime nextTurn = first.start.AddDays(28);
    const EventCalendar::Run again = *EventCalendar::LatestRun(Kind::SummonEvent, FIRST_EVENT, nextTurn);
    EXPECT_EQ(again.turn, first.turn + 1);
    EXPECT_EQ(again.start, nextTurn);
    EXPECT_FALSE(EventCalendar::LatestRun(Kind::SummonEvent, FIRST_EVENT, DateTime(2023, 1, 1)).has_value());
    EXPECT_FALSE(EventCalendar::Schedules(Kind::SummonEvent, 99));
}

/// The shipped events, which the calendar runs for every character alike.
class BackendEventCalendarTest : public BackendTest {
protected:
    static SummonEventRequests Events(const TestPlayer& player) {
        return CloudOf(player).Of<SummonEventRequests>();
    }

    std::vector<ActiveSummonEventDto> Listed(const TestPlayer& player) {
        return Await(Events(player).RequestGetSummonEvent({})).activeEvents;
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendEventCalendarTest, PlayersOfDifferentDaysShareTheRunsAndAwayMovesThem) {
    const std::vector<ActiveSummonEventDto> annSees = Listed(ann);
    ASSERT_THAT(annSees, testing::Not(testing::IsEmpty()));
    // Bob's first day differs from ann's, so runs counted from each character's sign-up would show
    // here as different ids.
    WallClock().Advance(TimeSpan::FromDays(1));
    const TestPlayer bob = SignUp("bob");
    const std::vector<ActiveSummonEventDto> bobSees = Listed(bob);
    EXPECT_THAT(bobSees, Contains(Field(&ActiveSummonEventDto::id, annSees.back().id)))
        << "a day later a new character joins the same run";

    GiveItem(ann, TICKET, 5);
    GiveItem(bob, TICKET, 5);
    const int eventId = bobSees.back().eventId;
    ASSERT_EQ(Await(Events(ann).RequestPostSummonEventDraw(eventId, 3, {})).successCode, 0);
    ASSERT_EQ(Await(Events(bob).RequestPostSummonEventDraw(eventId, 1, {})).successCode, 0);
    // Bob reads the board on which ann drew, which shows that one event id leads both players to
    // one ranking.
    const ResponseGetSummonEventRank board = Await(Events(bob).RequestGetSummonEventRank(eventId, 0, 99, {}));
    EXPECT_THAT(board.rankList, Contains(Field(&MissionRankingDto::characterId, ann.characterId)));

    WallClock().Advance(TimeSpan::FromDays(28));
    const std::vector<ActiveSummonEventDto> later = Listed(ann);
    ASSERT_THAT(later, testing::Not(testing::IsEmpty()));
    // The same event may be back after a full round of 28 days, so the run's id is compared and
    // not its eventId.
    EXPECT_NE(later.back().id, annSees.back().id) << "four weeks on, another run";
}

TEST_F(BackendEventCalendarTest, TheAmountEventRunsAWeekAtATimeForEveryone) {
    const ResponseConsumeDto first =
        Await(CloudOf(ann).Of<ConsumeEventRequests>().RequestAmountEventInfo({}));
    EXPECT_EQ(first.eventId, AMOUNT_EVENT);
    ASSERT_THAT(first.missions, SizeIs(5));
    const DateTime start = DateTime::Parse(first.eventStartTime);
    EXPECT_EQ((DateTime::Parse(first.eventEndTime) - start).TotalDays(), 7);

    WallClock().Advance(TimeSpan::FromDays(3));
    const TestPlayer bob = SignUp("bob");
    const ResponseConsumeDto bobs = Await(CloudOf(bob).Of<ConsumeEventRequests>().RequestAmountEventInfo({}));
    const DateTime bobsStart = DateTime::Parse(bobs.eventStartTime);
    // Three days on may fall in ann's week or in the next, depending on where in the week the
    // clock stood. It can't reach a third week, so these two starts are the only ones allowed.
    EXPECT_TRUE(bobsStart == start || bobsStart == start.AddDays(7)) << "the calendar's week, not bob's";
}

}  // namespace
}  // namespace ember::backend

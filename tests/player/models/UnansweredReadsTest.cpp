/*
 * Runs a table of screen reads against a server that leaves them unanswered and checks that each
 * one still reports back. A row of READS names the url to fail, a setup to await first and a
 * coroutine that starts the read. The fixture prepares tables and answers, the test awaits the
 * setup, and ExpectHeardAsRefusal then fails the url, starts the read, drops its task and steps
 * past the time-out. The small Read coroutines turn the models' different ways of telling a
 * refusal, by handler, boolean, success code or plain return, into the one flag in Heard.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/options/OptionManager.h"
#include "core/options/OptionType.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/consume_event/ConsumeEvent.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "player/models/demon_town/Laboratory.h"
#include "player/models/demon_town/MagicLab.h"
#include "player/models/demon_town/Mine.h"
#include "player/models/ego/Ego.h"
#include "player/models/final_tower/FinalTower.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "player/models/hot_time/HotTime.h"
#include "player/models/invade/Invade.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/lucky_pig/LuckyPig.h"
#include "player/models/orbs/BagExpansion.h"
#include "player/models/orbs/Orb.h"
#include "player/models/preset/Preset.h"
#include "player/models/soul/Soul.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/models/special_mission/SpecialMission.h"
#include "player/models/vip/Vip.h"
#include "player/models/wing/Wing.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "tests/player/models/UnansweredReads.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

using testing::Combine;

/// A read of an event's page, started as its screen starts it, with the handler that says a refusal.
struct EventRead {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores. Orbs and NewOrbs ask the same url and are told apart by this alone.
    const char* name;
    // The request that is made to fail, which need not be the first one the read sends:
    // BeastDemonListCollections lets the list through and fails the collections that follow it.
    const char* url;
    /// What the screen had read before, if anything: the lucky pig's page is open on a running event.
    Task<> (*readBefore)();
    // The coroutine writes through the pointer after its task has been dropped. That works because
    // ExpectHeardAsRefusal keeps the Heard alive until the time-out has been stepped through.
    Task<> (*start)(Heard* heard);
};

// Shared by the table and the fixture: the fixture's answer serves the setup read, and the row's
// failure then takes over the same url.
constexpr const char* LUCKY_PIG_URL = "/lucky-pig/7";
// The fixture answers this url for the row that must get past the list. The BeastDemonList row
// puts its failure on the same url instead.
constexpr const char* BEAST_DEMON_LIST_URL = "/beast-demon/7/";
// Passed as a list of one by ReadMonsterRanking and as a plain number by the rows for troop
// members.
constexpr int MONSTER = 40;

// Lets the test await readBefore for each row without testing for a null pointer.
Task<> NothingBefore() {
    co_return;
}

Task<> ReadBeastDemonStatus(Heard* heard) {
    // This read tells a refusal by returning false. If it threw instead, the assignment would be
    // skipped, refused would stay false and the test would fail. The same holds for the other
    // reads here that set the flag after a co_await.
    heard->refused = !co_await BeastDemonEvent::AsyncDataAll({});
}

Task<> ReadLuckyPigOnce() {
    // Takes the running event from the fixture's answer, so that ReadLuckyPig asks the url a
    // second time with that event already held.
    co_await LuckyPig::AsyncData(0, {});
}

Task<> ReadLuckyPig(Heard* heard) {
    // The flag is set only inside the refusal handler, so a read that merely returns without
    // calling it does not pass. The lambda copies the pointer, which stays good after this
    // coroutine's caller has gone on.
    co_await LuckyPig::AsyncData(0, {}, [heard] { heard->refused = true; });
}

Task<> ReadFishingEvent(Heard* heard) {
    heard->refused = !co_await FishingEvent::UpdateFishingData();
}

Task<> ReadConsumeEvent(Heard* heard) {
    // The info is used without a null check, so the fixture must have called ConsumeEvent::Init
    // for this same event type beforehand.
    ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(ConsumeEvent::EventType::SevenDayConsumeEvent);
    co_await info->AsyncData({}, [heard] { heard->refused = true; });
}

/// A model's read that hands its answer back, as the screens that open on it take it: by its code, which
/// every record has.
template <auto Read, auto... Args>
Task<> ReadRecord(Heard* heard) {
    // A call through a template parameter cannot use the function's default arguments, so a row
    // must list each argument in the order of that function. ArenaRecords gives RECORD_COUNT,
    // FIRST_PAGE and calls with (20, 0), while ServerArenaRanking gives them the other way round
    // and calls with (0, 20). A successCode of 0 means accepted, and other values count as a
    // refusal.
    heard->refused = (co_await Read(Args...)).successCode != 0;
}

/// The VIP status and the special mission take a refusal themselves, quietly or by their port: the read must
/// end there rather than in an error.
template <auto Read>
Task<> ReadToItsEnd(Heard* heard) {
    co_await Read();
    // Reached only if the read returned normally, since an exception would leave the coroutine at
    // the line above. For these rows the flag therefore stands for a normal end and not for a
    // refusal that was handed back.
    heard->refused = true;
}

// Wraps the call because ReadToItsEnd calls its read without arguments, and the braced argument
// needed here cannot be given as a template argument.
Task<> ReadSpecialMission() {
    co_await SpecialMission::AsyncGet({});
}

// The building id as a number, used both to build the town and to find the mill again. The two
// uses must agree or the lookup would miss the building that was set up.
constexpr int LUMBER_MILL = static_cast<int>(DemonTownBuildingType::LumberMill);

/// The town as read at its opening, with the lumber mill whose stocks its panel brings up to date.
Task<> HoldALumberMill() {
    // This setup has nothing to await. The co_return at its end is what makes it a coroutine, so
    // that it fits the readBefore pointer.
    UseShippedTables();
    vantel::ServerDataBuilding mill;
    mill.buildingId = LUMBER_MILL;
    mill.level = 1;
    vantel::ResponseGetMyDemonTown town;
    town.buildings = {mill};
    // Puts the mill where SyncLumberMill finds it by id. Only this row needs it, because its read
    // is a method of the building's cache and not a free-standing call.
    DemonTown::Init(town);
    co_return;
}

Task<> SyncLumberMill(Heard* heard) {
    // The pointer is used unchecked, so HoldALumberMill has to run first. The table keeps that
    // order by naming it as this row's readBefore.
    DemonTownBuildingCache* mill = DemonTown::GetDemonTownBuildingCacheByBuildingId(LUMBER_MILL);
    heard->refused = !(co_await mill->AsyncDemonTownProductionSync()).IsSuccess();
}

/// The beast demons as read at the game's load, none held, over the shipped tables that the answered list is
/// read against.
Task<> HoldNoBeastDemons() {
    UseShippedTables();
    // Starts from empty beast demon state, so nothing held beforehand plays a part when the list
    // is read.
    BeastDemon::Init({}, {});
    co_return;
}

/// The collections' read that the answered list starts runs on alone: it must end there rather than in an
/// error.
Task<> ReadBeastDemonsToTheirCollections(Heard* heard) {
    // Sends two requests in turn. The list gets the fixture's empty object, and the failure set by
    // the row meets the collections' request that follows. The true argument matches the one the
    // BeastDemonList row passes.
    co_await BeastDemon::AsyncGetBeastDemonList(true);
    heard->refused = true;
}

Task<> ReadInvasionsEnded(Heard* heard) {
    // Has its own coroutine because a braced list with a string literal cannot travel through the
    // template arguments of ReadRecord. The outcome is taken from IsSuccess, negated to give a
    // refusal.
    heard->refused = !(co_await Invade::AsyncGetDemonTownInvadeSuccess({"raid"})).IsSuccess();
}

/// A monster ranking as the popup and the region's opening ask for it: of a list of monsters.
template <auto Read>
Task<> ReadMonsterRanking(Heard* heard) {
    // The braces make a list of one monster, here {40}. The function is the template argument and
    // the list is written in the body, so one coroutine serves the four ranking rows.
    heard->refused = !(co_await Read({MONSTER})).IsSuccess();
}

// These values are template arguments in the table and must be compile-time constants. Some are
// also written out in the urls: REGION appears as region=1, so a new value here needs the same
// change in the url texts, or the failure would be set on a request the read does not send.
constexpr int REGION = 1;
// Together with FIRST_PAGE this fills the paging arguments. Both are plain ints, so the compiler
// does not notice when a row gives them in the wrong order.
constexpr int RECORD_COUNT = 20;
constexpr int FIRST_PAGE = 0;
// Written in the world battlefield urls as groupId=2, and to be changed together with them.
constexpr int GROUP = 2;
// Written in the labyrinth urls as gateId=1. It equals REGION by value only, and the two are not
// interchangeable.
constexpr int GATE = 1;
constexpr int SOUL = 3;
constexpr int SEARCH_TYPE = 0;
// Written in the InvadedTown url as targetCharacterId=9.
constexpr int TARGET = 9;
// TROOP and SERVER are only passed as arguments. No url in the table spells them out, so they can
// change without touching the texts.
constexpr int TROOP = 91;
constexpr int SERVER = 5;

// A new row picks its coroutine by how the model tells a refusal: ReadRecord for a record with a
// successCode, ReadToItsEnd for a read that handles the refusal itself, or one of its own for
// handlers, booleans and list arguments. A read that depends on earlier state also names a setup,
// as LumberMill does. Each row is run once for each failure.
const EventRead READS[] = {
    {"BeastDemonStatus", "/beast-demon-event/7/event-status", NothingBefore, ReadBeastDemonStatus},
    {"LuckyPig", LUCKY_PIG_URL, ReadLuckyPigOnce, ReadLuckyPig},
    {"FishingEvent", "/fishing-event/7/event-status/", NothingBefore, ReadFishingEvent},
    {"ConsumeEvent", "/accumulate-consume-event/7/", NothingBefore, ReadConsumeEvent},
    {"SpecialMission", "/special-mission/7", NothingBefore, ReadToItsEnd<ReadSpecialMission>},
    {"VipStatus", "/vip/7", NothingBefore, ReadToItsEnd<Vip::AsyncRefreshVipStatus>},
    {"SpecialAppearance", "/special-appearance/7/", NothingBefore,
     ReadRecord<SpecialAppearance::AsyncGetSpecialAppearanceList>},
    {"ArenaStatus", "/arena/7/season/", NothingBefore, ReadRecord<Arena::AsyncGetArenaStatus>},
    {"ArenaRecords", "/arena/7/match-record", NothingBefore,
     ReadRecord<Arena::AsyncGetArenaBattleRecord, RECORD_COUNT, FIRST_PAGE>},
    {"ServerArenaRanking", "/server-arena/7/ranking/", NothingBefore,
     ReadRecord<Arena::AsyncGetServerArenaRanking, FIRST_PAGE, RECORD_COUNT>},
    {"ServerArenaRecommend", "/server-arena/7/recommend", NothingBefore,
     ReadRecord<Arena::AsyncGetServerArenaRecommend>},
    {"ServerArenaRecords", "/server-arena/7/battle/record", NothingBefore,
     ReadRecord<Arena::AsyncGetServerArenaBattleRecord, RECORD_COUNT, FIRST_PAGE>},
    {"Preset", "/preset/7/", NothingBefore, ReadRecord<Preset::AsyncGetMyPreset>},
    {"DemonPreset", "/preset/7/demon", NothingBefore, ReadRecord<Preset::AsyncGetDemonPreset>},
    {"TransportPreset", "/preset/7/transport", NothingBefore, ReadRecord<Preset::AsyncGetTransportPreset>},
    {"ContentPreset", "/preset/7/content", NothingBefore, ReadRecord<Preset::AsyncGetContentPreset>},
    {"Orbs", "/orb/7/", NothingBefore, ReadRecord<Orb::AsyncGetOrbList>},
    {"NewOrbs", "/orb/7/", NothingBefore, ReadRecord<Orb::FetchAndNotifyNewOrbsAsync, nullptr>},
    {"Bags", "/bag/7/", NothingBefore, ReadRecord<BagExpansion::AsyncGetBagList>},
    {"DemonTown", "/demon-town/7/", NothingBefore, ReadRecord<DemonTown::AsyncGetMyDemonTown>},
    {"LumberMill", "/demon-town/7/currency/production", HoldALumberMill, SyncLumberMill},
    {"Mine", "/demon-town/7/building/mine", NothingBefore, ReadRecord<Mine::AsyncGetDemonTownBuildingMine>},
    {"Laboratory", "/demon-town/7/building/laboratory", NothingBefore,
     ReadRecord<Laboratory::AsyncGetDemonTownBuildingLaboratory>},
    {"MagicLab", "/demon-town/7/magic-lab/golem", NothingBefore,
     ReadRecord<MagicLab::AsyncGetDemonTownMagicLabGolem>},
    {"BattleFieldRegion", "/battlefield/7/detail?region=1", NothingBefore,
     ReadRecord<BattleField::AsyncGetBattleFieldDetail, REGION>},
    {"BattleFieldMap", "/battlefield/7/detail/all", NothingBefore,
     ReadRecord<BattleField::AsyncGetBattleFieldAllDetail>},
    {"BattleFieldRecord", "/battlefield/7/record", NothingBefore,
     ReadRecord<BattleField::AsyncGetBattleFieldRecord>},
    {"BattleFieldFlags", "/battlefield-flag/7/detail/all", NothingBefore,
     ReadRecord<BattleField::AsyncGetBattleFieldFlagDetailAll>},
    {"BattleFieldFlag", "/battlefield-flag/7/detail?region=1", NothingBefore,
     ReadRecord<BattleField::AsyncGetBattleFieldFlagDetail, REGION>},
    {"WorldBattleFieldRegion", "/world-battlefield/7/detail?groupId=2&region=1", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetWorldBattleFieldDetail, GROUP, REGION>},
    {"WorldBattleFieldMap", "/world-battlefield/7/detail/all?groupId=2", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetWorldBattleFieldAllDetail, GROUP>},
    {"WorldBattleFieldRecord", "/world-battlefield/7/record", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetWorldBattleFieldRecord>},
    {"WorldBattleFieldFlags", "/world-battlefield-flag/7/detail/all?groupId=2", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetWorldBattleFieldFlagDetailAll, GROUP>},
    {"WorldBattleFieldFlag", "/world-battlefield-flag/7/detail?region=1&groupId=2", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetWorldBattleFieldFlagDetail, GROUP, REGION>},
    {"SoulList", "/soul/7/", NothingBefore, ReadRecord<Soul::AsyncGetSoulList>},
    {"WingList", "/wing/7/", NothingBefore, ReadRecord<Wing::AsyncGetWingList>},
    {"EgoList", "/ego/7/", NothingBefore, ReadRecord<Ego::AsyncGetEgoList>},
    {"EgoDungeon", "/ego/7/dungeon/", NothingBefore, ReadRecord<Ego::AsyncGetEgoDungeon>},
    {"EgoDungeonRanking", "/ego/7/dungeon/ranking/", NothingBefore,
     ReadRecord<Ego::AsyncGetEgoDungeonRanking>},
    {"CarriageList", "/carriage/7/", NothingBefore, ReadRecord<Carriage::AsyncGetCarriageList>},
    {"BeastDemonList", BEAST_DEMON_LIST_URL, NothingBefore,
     ReadRecord<BeastDemon::AsyncGetBeastDemonList, true>},
    {"BeastDemonCollections", "/beast-demon/7/collection", NothingBefore,
     ReadRecord<BeastDemon::AsyncGetBeastDemonCollectionList>},
    {"BeastDemonListCollections", "/beast-demon/7/collection", HoldNoBeastDemons,
     ReadBeastDemonsToTheirCollections},
    {"FinalTowerRanking", "/final-tower/7/global-ranking", NothingBefore,
     ReadRecord<FinalTower::AsyncFinalTowerRank, FIRST_PAGE, RECORD_COUNT>},
    {"HotTimeStatus", "/blessing-event/7/", NothingBefore, ReadRecord<HotTime::GetHotTimeStatusAsync>},
    {"LabyrinthGates", "/labyrinth/gate/all", NothingBefore,
     ReadRecord<Labyrinth::AsyncGetDemonTownLabyrinthGateAll>},
    {"LabyrinthGate", "/labyrinth/gate/detail?gateId=1", NothingBefore,
     ReadRecord<Labyrinth::AsyncGetDemonTownLabyrinthGateDetail, GATE>},
    {"LabyrinthSoul", "/labyrinth/soul?soulId=3", NothingBefore,
     ReadRecord<Labyrinth::AsyncGetDemonTownLabyrinthSoul, SOUL>},
    {"LabyrinthGateBattle", "/labyrinth/gate/battle/defense/list?gateId=1", NothingBefore,
     ReadRecord<Labyrinth::AsyncGetDemonTownGateBattleDetail, GATE>},
    {"LabyrinthHistory", "/labyrinth/gate/history", NothingBefore,
     ReadRecord<Labyrinth::AsyncGetDemonTownLabyrinthHistory, FIRST_PAGE, RECORD_COUNT>},
    {"LabyrinthGateRecords", "/labyrinth/gate/battle/record?gateId=1", NothingBefore,
     ReadRecord<Labyrinth::AsyncGetDemonTownLabyrinthGateBattleRecord, GATE, FIRST_PAGE, RECORD_COUNT>},
    {"LabyrinthOwnRecords", "/labyrinth/gate/battle/record/me", NothingBefore,
     ReadRecord<Labyrinth::AsyncGetDemonTownLabyrinthMyGateBattleRecord, FIRST_PAGE, RECORD_COUNT>},
    {"LabyrinthCoinRanking", "/labyrinth/rank/coin", NothingBefore,
     ReadRecord<Labyrinth::AsyncGetDemonTownLabyrinthCoinRank, FIRST_PAGE, RECORD_COUNT>},
    {"LabyrinthAttackerRanking", "/labyrinth/rank/attacker", NothingBefore,
     ReadRecord<Labyrinth::AsyncGetDemonTownLabyrinthAttackerRank, FIRST_PAGE, RECORD_COUNT>},
    {"LabyrinthDefenderRanking", "/labyrinth/rank/defender", NothingBefore,
     ReadRecord<Labyrinth::AsyncGetDemonTownLabyrinthDefenderRank, FIRST_PAGE, RECORD_COUNT>},
    {"Invasions", "/invade/target?searchType=0", NothingBefore,
     ReadRecord<Invade::AsyncGetDemonTownInvadeList, SEARCH_TYPE, FIRST_PAGE, RECORD_COUNT, false>},
    {"InvasionsEnded", "/invade/success", NothingBefore, ReadInvasionsEnded},
    {"InvadedTown", "/invade/target/detail?targetCharacterId=9", NothingBefore,
     ReadRecord<Invade::AsyncGetDemonTownInvadeDetail, TARGET>},
    {"InvasionHistory", "/invade/history", NothingBefore,
     ReadRecord<Invade::AsyncGetDemonTownInvadeHistory, FIRST_PAGE, RECORD_COUNT>},
    {"InvasionRecords", "/invade/battle-record", NothingBefore,
     ReadRecord<Invade::AsyncGetDemonTownInvadeBattleRecord, FIRST_PAGE, RECORD_COUNT>},
    {"BattleFieldFlagBattles", "/battlefield-flag/7/record", NothingBefore,
     ReadRecord<BattleField::AsyncGetBattleFieldFlagBattleRecord, REGION, RECORD_COUNT, FIRST_PAGE>},
    {"BattleFieldTroopMembers", "/battlefield/7/rank/big-boss/member", NothingBefore,
     ReadRecord<BattleField::AsyncGetBattleFieldShockTroopMemberRank, MONSTER, TROOP>},
    {"WorldBattleFieldFlagBattles", "/world-battlefield-flag/7/record", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetWorldBattleFieldFlagBattleRecord, REGION, RECORD_COUNT,
                FIRST_PAGE>},
    {"WorldBattleFieldTroopMembers", "/world-battlefield/7/rank/big-boss/member", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetWorldBattleFieldShockTroopMemberRank, MONSTER, TROOP>},
    {"WorldSeasonTroops", "/season-rank/group/shock-troop", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetGroupShockTroopWorldBattleFieldRank, FIRST_PAGE, RECORD_COUNT,
                GROUP>},
    {"WorldSeasonTroopMembers", "/season-rank/shock-troop/member", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetGroupShockTroopMemberWorldBattleFieldRank, FIRST_PAGE, RECORD_COUNT,
                TROOP, GROUP>},
    {"WorldSeasonCharacters", "/season-rank/group/character", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetGroupCharacterWorldBattleFieldRank, FIRST_PAGE, RECORD_COUNT,
                GROUP>},
    {"WorldSeasonServers", "/season-rank/group/server", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetGroupServerWorldBattleFieldRank, FIRST_PAGE, RECORD_COUNT, GROUP>},
    {"WorldSeasonServerCharacters", "/season-rank/server/character", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetServerCharacterWorldBattleFieldRank, FIRST_PAGE, RECORD_COUNT,
                SERVER, GROUP>},
    {"WorldSeasonAttackers", "/season-rank/group/attacker", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetWorldBattleFieldFlagAttackerRank, FIRST_PAGE, RECORD_COUNT, GROUP>},
    {"WorldSeasonDefenders", "/season-rank/group/defender", NothingBefore,
     ReadRecord<WorldBattleField::AsyncGetWorldBattleFieldFlagDefenderRank, FIRST_PAGE, RECORD_COUNT, GROUP>},
    {"BattleFieldMonsterRanking", "/battlefield/7/rank?", NothingBefore,
     ReadMonsterRanking<BattleField::AsyncGetBattleFieldRank>},
    {"BattleFieldTroopRanking", "/battlefield/7/rank/big-boss/shock-troop", NothingBefore,
     ReadMonsterRanking<BattleField::AsyncGetBattleFieldShockTroopRank>},
    {"WorldBattleFieldMonsterRanking", "/world-battlefield/7/rank?", NothingBefore,
     ReadMonsterRanking<WorldBattleField::AsyncGetWorldBattleFieldRank>},
    {"WorldBattleFieldTroopRanking", "/world-battlefield/7/rank/big-boss/shock-troop", NothingBefore,
     ReadMonsterRanking<WorldBattleField::AsyncGetWorldBattleFieldShockTroopRank>},
};

/// The event models over a server that answers a read once, then fails it.
class UnansweredReadsTest : public UnansweredReadTest<EventRead> {
protected:
    // Runs anew for each test, so neither the setup of one row nor the failure set on its url has
    // to be undone for the next.
    UnansweredReadsTest() {
        LoadShippedTables();
        Make<UserInfoManager>();
        Make<OptionManager>();
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
        // The event window is built around the server's present time and not from fixed dates.
        // With now at noon on the 10th it runs from noon on the 9th to noon on the 11th, so the
        // event counts as running whenever the tests are run.
        const DateTime now = TimeManager::ServerTimeKstNow();
        vantel::ResponseConsumeDto running;
        running.eventStartTime = ServerText(now - TimeSpan::FromDays(1));
        running.eventEndTime = ServerText(now + TimeSpan::FromDays(1));
        // Gives ReadConsumeEvent the info it looks up. The type must be the one named there.
        ConsumeEvent::Init(ConsumeEvent::EventType::SevenDayConsumeEvent, running);
        // The pieces join into one object with both times as quoted text, the same texts the
        // consume event was given. The answer holds for the lucky pig's setup read, until the
        // row's own failure is set on the url.
        network->Answer(LUCKY_PIG_URL, R"({"eventStartTime": ")" + running.eventStartTime +
                                           R"(", "eventEndTime": ")" + running.eventEndTime + "\"}");
        // An empty object is enough for the list to count as answered, which lets the
        // BeastDemonListCollections row reach its second request.
        network->Answer(BEAST_DEMON_LIST_URL, "{}");
    }
};

// A screen starts its read and goes on: a read that fails at the transfer must reach the handler that says a
// refusal, as a refused answer does, and not end in an error that nobody takes.
TEST_P(UnansweredReadsTest, AReadThatGoesUnansweredIsHeardAsARefusal) {
    const auto& [read, failure] = GetParam();
    // Has to finish before the failure is set. The lucky pig's setup asks the very url that is
    // about to fail, and in the other order it would never hold a running event.
    Await(read.readBefore());
    ExpectHeardAsRefusal(read, failure);
}

// Crosses the rows with the three failures, so the Orbs row gives OrbsTimedOut, OrbsServerError
// and OrbsNoNetwork. A failing test thus names both the read and the way it went unanswered.
INSTANTIATE_TEST_SUITE_P(EventPages, UnansweredReadsTest, Combine(testing::ValuesIn(READS), EveryFailure()),
                         UnansweredCaseName<EventRead>);

}  // namespace
}  // namespace ember::Player

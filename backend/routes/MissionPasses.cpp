#include <algorithm>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/common/ReportedActions.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "sdk/cloud/mission_pass/MissionPassRecords.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

// Mission passes: each row of `missionPassData` in service runs in periods of its days, from its start time
// or else from a fixed Korean midnight that every character shares, and starts afresh with each period. The
// day's missions count what the server sees done (`ReportedActions::IsSeenHere`: server currencies spent,
// chat lines, fights started, casts, pickaxes, donations, guild raids, blessings) and, of what only the game
// sees (its own summons, challenge keys), what it reports, bounded by the pace of the game's actions, each
// mission's goal and the day's total that the game keeps; they restart at Korean midnight; a mission taken
// gives its experience once. Each level's free reward, and its pass reward once the pass is bought, is taken
// once, as are the bonus rewards that experience past the last level earns, up to the pass's limit.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// Where the periods of a pass without a start time begin: a Korean midnight.
constexpr const char* SHARED_PERIOD_ORIGIN = "2024-01-01T00:00:00+09:00";
/// More of one action than the game reports at once: its largest summon is far smaller.
constexpr int64_t MAX_PROCESS_AT_ONCE = 1000;
/// The mission list's Claim names no mission: the server takes each one done.
constexpr int ANY_MISSION = -1;
/// The game reports one summon or one use of keys at a time, each with its own animation.
constexpr ReportedActions::Pace REPORTS{.feature = "mission pass missions", .burst = 1};

const Schema SCHEMA{"mission_passes", {R"(
    CREATE TABLE mission_passes (
        character INTEGER NOT NULL REFERENCES characters,
        pass INTEGER NOT NULL,
        period INTEGER NOT NULL,
        exp INTEGER NOT NULL DEFAULT 0,
        active INTEGER NOT NULL DEFAULT 0,
        bonus_taken INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, pass)
    ) STRICT;
    CREATE TABLE mission_pass_levels (
        character INTEGER NOT NULL REFERENCES characters,
        pass INTEGER NOT NULL,
        level INTEGER NOT NULL,
        free_taken INTEGER NOT NULL DEFAULT 0,
        pass_taken INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, pass, level)
    ) STRICT;
    CREATE TABLE mission_pass_missions (
        character INTEGER NOT NULL REFERENCES characters,
        pass INTEGER NOT NULL,
        mission INTEGER NOT NULL,
        day INTEGER NOT NULL,
        progress INTEGER NOT NULL,
        taken INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, pass, mission)
    ) STRICT
)"}};

struct ClearMissionBody {
    int missionType = 0;
    int64_t processAmount = 0;
    int64_t totalProcessAmount = 0;

    void Describe(Fields& f) {
        f.Required("missionType", missionType);
        f.Required("processAmount", processAmount);
        f("totalProcessAmount", totalProcessAmount);
    }
};

struct PassBody {
    int missionPassId = 0;

    void Describe(Fields& f) { f.Required("missionPassId", missionPassId); }
};

struct MissionBody : PassBody {
    int missionId = 0;

    void Describe(Fields& f) {
        PassBody::Describe(f);
        f.Required("missionId", missionId);
    }
};

struct Period {
    DateTime start;
    DateTime end;
};

/// The period that holds now, or none before the pass's first.
std::optional<Period> PeriodOf(const MissionPassData& pass, DateTime now) {
    const DateTime origin =
        DateTime::Parse(pass.minStartTime.empty() ? SHARED_PERIOD_ORIGIN : pass.minStartTime);
    if (now < origin) {
        return std::nullopt;
    }
    if (pass.durationDay <= 0) {
        return Period{.start = origin, .end = DateTime::MaxValue()};
    }
    const TimeSpan length = TimeSpan::FromDays(pass.durationDay);
    const int64_t passed = (now - origin).Ticks() / length.Ticks();
    const DateTime start = origin + TimeSpan(length.Ticks() * passed);
    return Period{.start = start, .end = start + length};
}

/// A pass in service whose period runs.
struct RunningPass {
    const MissionPassData& row;
    Period period;
};

std::optional<RunningPass> RunningOf(Context& context, const MissionPassData& pass) {
    if (!pass.isService) {
        return std::nullopt;
    }
    const std::optional<Period> period = PeriodOf(pass, context.now);
    if (!period) {
        return std::nullopt;
    }
    return RunningPass{.row = pass, .period = *period};
}

RunningPass RunningOrRefuse(Call& call, int passId) {
    const MissionPassData* row = call.Shared().missionPassData.Find(&MissionPassData::id, passId);
    std::optional<RunningPass> running = row ? RunningOf(call, *row) : std::nullopt;
    if (!running) {
        throw Refusal::ByRule("No such mission pass runs");
    }
    return *running;
}

/// The character's row of the pass in this period, made afresh when the period turned.
Row StateRow(Context& context, int characterId, const RunningPass& pass) {
    const std::optional<Row> row = context.db.First(
        "SELECT * FROM mission_passes WHERE character = ? AND pass = ?", {characterId, pass.row.id});
    if (row && row->Time("period") == pass.period.start) {
        return *row;
    }
    context.db.Run("DELETE FROM mission_pass_levels WHERE character = ? AND pass = ?",
                   {characterId, pass.row.id});
    context.db.Run("DELETE FROM mission_pass_missions WHERE character = ? AND pass = ?",
                   {characterId, pass.row.id});
    context.db.Run("REPLACE INTO mission_passes (character, pass, period) VALUES (?, ?, ?)",
                   {characterId, pass.row.id, pass.period.start});
    return context.db.One("SELECT * FROM mission_passes WHERE character = ? AND pass = ?",
                          {characterId, pass.row.id});
}

std::vector<const MissionPassRewardData*> LevelsOf(Context& context, int passId) {
    std::vector<const MissionPassRewardData*> levels;
    for (const MissionPassRewardData& level : context.Shared().missionPassRewardData) {
        if (level.missionPassId == passId) {
            levels.push_back(&level);
        }
    }
    return levels;
}

std::vector<const MissionPassMissionData*> MissionsOf(Context& context, int passId) {
    std::vector<const MissionPassMissionData*> missions;
    for (const MissionPassMissionData& mission : context.Shared().missionPassMissionData) {
        if (mission.missionPassId == passId) {
            missions.push_back(&mission);
        }
    }
    return missions;
}

/// The bonus rewards that the experience past the last level has earned, within the pass's limit.
int BonusEarned(const MissionPassData& pass, int lastLevelExp, int exp) {
    if (pass.expPerBonusReward <= 0 || exp < lastLevelExp) {
        return 0;
    }
    return std::min((exp - lastLevelExp) / pass.expPerBonusReward, pass.bonusRewardCount);
}

/// A mission's progress today; a day that has passed counts nothing.
struct MissionProgress {
    int progress = 0;
    bool taken = false;
};

MissionProgress ProgressOf(Context& context, int characterId, int passId, int missionId) {
    const std::optional<Row> row = context.db.First(
        "SELECT day, progress, taken FROM mission_pass_missions WHERE character = ? AND pass = ? "
        "AND mission = ?",
        {characterId, passId, missionId});
    if (!row || row->Time("day") != Contenders::KoreanDayStart(context.now)) {
        return {};
    }
    return {.progress = row->Int("progress"), .taken = row->Bool("taken")};
}

void StoreProgress(Context& context, int characterId, int passId, int missionId, MissionProgress progress) {
    context.db.Run("REPLACE INTO mission_pass_missions VALUES (?, ?, ?, ?, ?, ?)",
                   {characterId, passId, missionId, Contenders::KoreanDayStart(context.now),
                    progress.progress, progress.taken ? 1 : 0});
}

std::vector<cloud::MissionPassRewardData> LevelRecords(Context& context, int characterId, int passId) {
    std::vector<cloud::MissionPassRewardData> records;
    for (const MissionPassRewardData* level : LevelsOf(context, passId)) {
        const std::optional<Row> taken = context.db.First(
            "SELECT free_taken, pass_taken FROM mission_pass_levels WHERE character = ? AND pass = ? AND "
            "level = ?",
            {characterId, passId, level->id});
        records.push_back({.id = level->id,
                           .missionPassId = passId,
                           .rewardMailBundleId = level->rewardMailBundleId,
                           .passRewardMailBundleId = level->passRewardMailBundleId,
                           .isRewarded = taken && taken->Bool("free_taken"),
                           .isPassRewarded = taken && taken->Bool("pass_taken"),
                           .levelUpExp = level->levelUpExp});
    }
    return records;
}

std::vector<cloud::MissionPassMissionData> MissionRecords(Context& context, int characterId, int passId) {
    std::vector<cloud::MissionPassMissionData> records;
    for (const MissionPassMissionData* mission : MissionsOf(context, passId)) {
        const MissionProgress progress = ProgressOf(context, characterId, passId, mission->id);
        records.push_back({.id = mission->id,
                           .missionPassId = passId,
                           .missionType = static_cast<int>(mission->missionType),
                           .missionValue = mission->missionValue,
                           .passOnlyMission = mission->passOnlyMission,
                           .exp = mission->exp,
                           .processAmount = progress.progress,
                           .isRewarded = progress.taken});
    }
    return records;
}

/// The levels completed: a level's experience is what completes it, and the client unlocks the rows below
/// this count and fills its bar towards the next.
int LevelReached(const std::vector<cloud::MissionPassRewardData>& levels, int exp) {
    return static_cast<int>(
        std::ranges::count_if(levels, [&](const auto& level) { return level.levelUpExp <= exp; }));
}

/// The experience past the last level, which the bonus rewards are counted from.
int RestExpOf(const std::vector<cloud::MissionPassRewardData>& levels, int exp) {
    const int lastLevelExp = levels.empty() ? 0 : levels.back().levelUpExp;
    return std::max(exp - lastLevelExp, 0);
}

ServerDataMissionPass RecordOf(Context& context, int characterId, const RunningPass& pass) {
    const Row state = StateRow(context, characterId, pass);
    const int exp = state.Int("exp");
    ServerDataMissionPass record;
    record.missionPassId = pass.row.id;
    record.startTime = pass.period.start.ToString("o");
    record.endTime = pass.period.end == DateTime::MaxValue() ? std::string{} : pass.period.end.ToString("o");
    record.rewardInfo = LevelRecords(context, characterId, pass.row.id);
    record.missionInfo = MissionRecords(context, characterId, pass.row.id);
    record.level = LevelReached(record.rewardInfo, exp);
    record.exp = exp;
    record.restExp = RestExpOf(record.rewardInfo, exp);
    const int lastLevelExp = record.rewardInfo.empty() ? 0 : record.rewardInfo.back().levelUpExp;
    record.alreadyReceivedBonusRewardCount = state.Int("bonus_taken");
    record.bonusRewardLimit = pass.row.bonusRewardCount;
    record.canReceivedBonusRewardCount =
        std::max(BonusEarned(pass.row, lastLevelExp, exp) - record.alreadyReceivedBonusRewardCount, 0);
    record.isPassActive = state.Bool("active");
    return record;
}

ResponseGetMyMissionPass StateOf(Context& context, int characterId) {
    ResponseGetMyMissionPass answer;
    for (const MissionPassData& row : context.Shared().missionPassData) {
        if (const std::optional<RunningPass> pass = RunningOf(context, row)) {
            answer.missionPasses.push_back(RecordOf(context, characterId, *pass));
        }
    }
    return answer;
}

ResponseGetMyMissionPass Get(Call& call) {
    return StateOf(call, call.characterId);
}

/// A running pass's mission of a type, with the character's progress in it today.
struct TypedMission {
    RunningPass pass;
    const MissionPassMissionData* mission;
    MissionProgress progress;
};

/// The missions of the type in the running passes, in the order in which the game fills them. A mission for
/// the pass's buyers counts only for them.
std::vector<TypedMission> MissionsOfType(Context& context, int characterId, MissionPassMissionType type) {
    std::vector<TypedMission> found;
    for (const MissionPassData& row : context.Shared().missionPassData) {
        const std::optional<RunningPass> pass = RunningOf(context, row);
        if (!pass) {
            continue;
        }
        // The state comes first: a period that turned clears the progress.
        const bool active = StateRow(context, characterId, *pass).Bool("active");
        for (const MissionPassMissionData* mission : MissionsOf(context, row.id)) {
            if (mission->missionType == type && (!mission->passOnlyMission || active)) {
                found.push_back({*pass, mission, ProgressOf(context, characterId, row.id, mission->id)});
            }
        }
    }
    return found;
}

/// Feeds the actions to the first unfinished mission of their type, as the game picks it, within its goal and
/// within the day's total that the game keeps, where it names one.
void AddProgress(Context& context, int characterId, MissionPassMissionType type, int64_t amount,
                 int64_t dayTotal = 0) {
    for (TypedMission& typed : MissionsOfType(context, characterId, type)) {
        MissionProgress& progress = typed.progress;
        if (progress.progress >= typed.mission->missionValue) {
            continue;
        }
        int64_t reached = progress.progress + amount;
        if (dayTotal > 0) {
            reached = std::min(reached, dayTotal);
        }
        progress.progress =
            static_cast<int>(std::clamp<int64_t>(reached, progress.progress, typed.mission->missionValue));
        StoreProgress(context, characterId, typed.pass.row.id, typed.mission->id, progress);
        return;
    }
}

/// Only the actions that the server does not see are the game's to report, each one action of the game's.
ResponseGetMyMissionPass ClearMission(Call& call, const ClearMissionBody& body) {
    Require(body.processAmount > 0 && body.processAmount <= MAX_PROCESS_AT_ONCE,
            "The amount is out of range");
    Require(body.totalProcessAmount >= 0, "The total is negative");
    const auto type = static_cast<MissionPassMissionType>(body.missionType);
    Require(!ReportedActions::IsSeenHere(type), "The server counts this mission itself");
    if (!MissionsOfType(call, call.characterId, type).empty()) {
        const int64_t counted =
            ReportedActions::Counted(call, call.characterId, REPORTS, type, body.processAmount);
        AddProgress(call, call.characterId, type, counted, body.totalProcessAmount);
    }
    return StateOf(call, call.characterId);
}

/// Why a mission's experience can't be taken now, or nothing when it can.
const char* WhyNotTakeable(const MissionPassMissionData& mission, const MissionProgress& progress,
                           bool active) {
    if (progress.taken || progress.progress < mission.missionValue) {
        return "The mission is not done or was taken";
    }
    if (mission.passOnlyMission && !active) {
        return "The mission is for the pass's buyers";
    }
    return nullptr;
}

/// The missions that a claim names: one by its id, or all of the pass's for the list's Claim.
std::vector<const MissionPassMissionData*> ClaimedMissions(Call& call, int passId, int missionId) {
    std::vector<const MissionPassMissionData*> missions = MissionsOf(call, passId);
    if (missionId == ANY_MISSION) {
        return missions;
    }
    const auto mission = std::ranges::find(missions, missionId, &MissionPassMissionData::id);
    if (mission == missions.end()) {
        throw Refusal::ByRule("The pass has no such mission");
    }
    return {*mission};
}

ServerDataMissionPass MissionReward(Call& call, const MissionBody& body) {
    const RunningPass pass = RunningOrRefuse(call, body.missionPassId);
    const bool active = StateRow(call, call.characterId, pass).Bool("active");
    int taken = 0;
    int exp = 0;
    const char* refusal = nullptr;
    for (const MissionPassMissionData* mission : ClaimedMissions(call, pass.row.id, body.missionId)) {
        MissionProgress progress = ProgressOf(call, call.characterId, pass.row.id, mission->id);
        if (const char* why = WhyNotTakeable(*mission, progress, active)) {
            refusal = why;
            continue;
        }
        progress.taken = true;
        StoreProgress(call, call.characterId, pass.row.id, mission->id, progress);
        exp += mission->exp;
        ++taken;
    }
    if (taken == 0) {
        throw Refusal::ByRule(body.missionId == ANY_MISSION ? "No mission of the pass is done" : refusal);
    }
    call.db.Run("UPDATE mission_passes SET exp = exp + ? WHERE character = ? AND pass = ?",
                {exp, call.characterId, pass.row.id});
    return RecordOf(call, call.characterId, pass);
}

/// Hands the bundle's entries to the game in the answer, and to the features that keep their kinds.
void Pay(Call& call, int mailBundleId, int times, std::vector<MailBundleDto>& paid) {
    for (MailBundleDto item : Contenders::BundleItems(call, mailBundleId)) {
        item.itemCount *= times;
        Announce(call, RewardGranted{call.characterId, item});
        paid.push_back(item);
    }
}

ServerDataMissionPass LevelReward(Call& call, const PassBody& body) {
    const RunningPass pass = RunningOrRefuse(call, body.missionPassId);
    const Row state = StateRow(call, call.characterId, pass);
    const int exp = state.Int("exp");
    const bool active = state.Bool("active");
    std::vector<MailBundleDto> paid;
    for (const cloud::MissionPassRewardData& level : LevelRecords(call, call.characterId, pass.row.id)) {
        if (level.levelUpExp > exp) {
            break;
        }
        const bool payFree = !level.isRewarded;
        const bool payPass = active && !level.isPassRewarded;
        if (payFree) {
            Pay(call, level.rewardMailBundleId, 1, paid);
        }
        if (payPass) {
            Pay(call, level.passRewardMailBundleId, 1, paid);
        }
        if (payFree || payPass) {
            call.db.Run("REPLACE INTO mission_pass_levels VALUES (?, ?, ?, 1, ?)",
                        {call.characterId, pass.row.id, level.id, level.isPassRewarded || payPass ? 1 : 0});
        }
    }
    if (paid.empty()) {
        throw Refusal::ByRule("No level reward waits");
    }
    ServerDataMissionPass record = RecordOf(call, call.characterId, pass);
    record.rewardedBundles = std::move(paid);
    return record;
}

ServerDataMissionPass BonusReward(Call& call, const PassBody& body) {
    const RunningPass pass = RunningOrRefuse(call, body.missionPassId);
    ServerDataMissionPass record = RecordOf(call, call.characterId, pass);
    const int count = record.canReceivedBonusRewardCount;
    if (count <= 0) {
        throw Refusal::ByRule("No bonus reward waits");
    }
    call.db.Run("UPDATE mission_passes SET bonus_taken = bonus_taken + ? WHERE character = ? AND pass = ?",
                {count, call.characterId, pass.row.id});
    std::vector<MailBundleDto> paid;
    Pay(call, pass.row.bonusRewardMailBundleId, count, paid);
    record = RecordOf(call, call.characterId, pass);
    record.rewardedBundles = std::move(paid);
    return record;
}

void Activate(Context& context, int characterId, const RunningPass& pass) {
    StateRow(context, characterId, pass);
    context.db.Run("UPDATE mission_passes SET active = 1 WHERE character = ? AND pass = ?",
                   {characterId, pass.row.id});
}

ResponseGetMyMissionPass Purchase(Call& call, const PassBody& body) {
    const RunningPass pass = RunningOrRefuse(call, body.missionPassId);
    if (StateRow(call, call.characterId, pass).Bool("active")) {
        throw Refusal::ByRule("The pass is bought already");
    }
    // The game calls this only to pay the price here: a pass sold in the store never comes by this call.
    if (pass.row.priceCurrencyAmount > 0) {
        Currencies::Spend(call, call.characterId, pass.row.priceCurrencyId, pass.row.priceCurrencyAmount);
    }
    Activate(call, call.characterId, pass);
    return StateOf(call, call.characterId);
}

/// A mission pass that comes as a reward names its pass, and is bought for the period that runs.
void GrantRewarded(Context& context, const RewardGranted& granted) {
    if (static_cast<MailType>(granted.reward.mailType) != MailType::MissionPass) {
        return;
    }
    const auto passId = static_cast<int>(granted.reward.itemId);
    const MissionPassData* row = context.Shared().missionPassData.Find(&MissionPassData::id, passId);
    if (const std::optional<RunningPass> pass = row ? RunningOf(context, *row) : std::nullopt) {
        Activate(context, granted.characterId, *pass);
    }
}

void AddMissionPasses(Context& context, const IntegratedLoad& load) {
    load.answer.missionPass = JsonValue(StateOf(context, load.characterId));
}

void CountSpent(Context& context, const CurrencySpent& spent) {
    AddProgress(context, spent.characterId, MissionPassMissionType::UseServerCurrency, spent.amount);
}

void CountSeen(Context& context, const ActionSeen& seen) {
    AddProgress(context, seen.characterId, seen.type, seen.amount);
}

/// A spend given back leaves today's missions that counted it, unless one of them was taken on it. A spend of
/// an earlier day counted towards missions that have started afresh.
void TakeBackSpent(Context& context, const CurrencyReturned& returned) {
    if (returned.amount <= 0 ||
        Contenders::KoreanDayStart(returned.spentAt) != Contenders::KoreanDayStart(context.now)) {
        return;
    }
    int64_t left = returned.amount;
    for (TypedMission& typed :
         MissionsOfType(context, returned.characterId, MissionPassMissionType::UseServerCurrency)) {
        MissionProgress& progress = typed.progress;
        const int64_t takenBack = std::min<int64_t>(left, progress.progress);
        if (takenBack == 0) {
            continue;
        }
        progress.progress -= static_cast<int>(takenBack);
        left -= takenBack;
        if (progress.taken && progress.progress < typed.mission->missionValue) {
            throw Refusal::ByRule("A mission pass's mission was taken on that spend");
        }
        StoreProgress(context, returned.characterId, typed.pass.row.id, typed.mission->id, progress);
    }
}

const Listener<RewardGranted> ON_REWARD{GrantRewarded};
const Listener<CurrencySpent> ON_SPEND{CountSpent};
const Listener<ActionSeen> ON_SEEN{CountSeen};
const Listener<CurrencyReturned> ON_RETURN{TakeBackSpent};
const Listener<IntegratedLoad> ON_LOAD{AddMissionPasses};

const Route ROUTES[] = {
    {GET, "/mission-pass/{character}", Access::OwnCharacter, Get},
    {POST, "/mission-pass/{character}/clear/mission", Access::OwnCharacter, ClearMission},
    {POST, "/mission-pass/{character}/receive/mission/reward", Access::OwnCharacter, MissionReward},
    {POST, "/mission-pass/{character}/receive/level/reward", Access::OwnCharacter, LevelReward},
    {POST, "/mission-pass/{character}/receive/bonus/reward", Access::OwnCharacter, BonusReward},
    {POST, "/mission-pass/{character}/purchase", Access::OwnCharacter, Purchase},
};

}  // namespace
}  // namespace ember::backend

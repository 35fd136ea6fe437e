/*
 * Fetches ranking boards from the ranking service, keeps their rows in one list per board and
 * finds the player's place in them by name. The board type picks the list, through RankingListOf
 * for stage and event rows or RaidListOf for raid rows, and a load either replaces that list or
 * appends to it. A refused request leaves the list as it was. AutoUpdateUserRanking refreshes the
 * stage board once enough minutes or the daily turnover have passed, and otherwise makes do with
 * the rows in memory or the copy in Preferences.
 */
#include "player/rules/rankings/RankingRules.h"

#include "core/containers/Collections.h"
#include "core/log/DebugWrapper.h"
#include "engine/base/Errors.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/rankings/RankingServices.h"
#include "sdk/cloud/ranking/RankingRecords.h"
#include "session/save/SaveNames.h"
#include "tables/GameVariables.h"
#include "tables/types/AchievementType.h"

namespace ember {
namespace {

using enum ServerSaveDataType;

// As the end of a range, 0 asks for the whole board instead of a slice.
constexpr int WHOLE_BOARD = 0;
constexpr int RAID_SERVER_ID = -1;
// Also given to stage rows when ShowsBoardAppearance() is false, and to the row made locally for
// the player.
constexpr int EVENT_APPEARANCE = 1;
constexpr int FIRST_RAID = 1;
constexpr int LAST_RAID = 6;
// The ranking day turns at this hour of the server's time, not at midnight.
constexpr int64_t TURNOVER_HOUR = 5;

constexpr const char* UNKNOWN_LIST_ERROR = "존재하지 않는 랭킹 리스트 입니다. - {0}";
constexpr const char* UNKNOWN_RAID_ERROR = "{0} 이 정의되어 있지 않아 랭킹 데이터 가져올 수 없음";

// The guild raid's board doesn't count here, as its rows come from another service call and have
// their own loader.
bool IsBossRaidBoard(ServerSaveDataType type) {
    return type == GET_RANKING_BOSS_RAID1 || type == GET_RANKING_BOSS_RAID2 ||
           type == GET_RANKING_BOSS_RAID3 || type == GET_RANKING_BOSS_RAID4 ||
           type == GET_RANKING_BOSS_RAID5 || type == GET_RANKING_BOSS_RAID6;
}

bool IsNumberedRaid(BossRaidType type) {
    const auto number = static_cast<int>(type);
    return number >= FIRST_RAID && number <= LAST_RAID;
}

// Relies on the boss raid boards standing two apart in ServerSaveDataType: raid 1 gives 2 * 1 + 8
// = 10 and raid 6 gives 20. Other numbers would land on unrelated values, so callers check
// IsNumberedRaid first.
ServerSaveDataType BoardOf(BossRaidType type) {
    return static_cast<ServerSaveDataType>(2 * static_cast<int>(type) + 8);
}

// A row carries the best scores of all six raids, so the board decides which field counts. Raid 6
// is the default case; the guild board, which would also fall there, is handled before its rows
// could reach this.
double RaidScoreOf(ServerSaveDataType type, const vantel::RankData& row) {
    switch (type) {
        case GET_RANKING_BOSS_RAID1:
            return row.bestBossRaidScore1;
        case GET_RANKING_BOSS_RAID2:
            return row.bestBossRaidScore2;
        case GET_RANKING_BOSS_RAID3:
            return row.bestBossRaidScore3;
        case GET_RANKING_BOSS_RAID4:
            return row.bestBossRaidScore4;
        case GET_RANKING_BOSS_RAID5:
            return row.bestBossRaidScore5;
        default:
            return row.bestBossRaidScore6;
    }
}

// Keeps the order of the rows, so an index among the names is also the index in the list, and
// PlaceOf can serve both row types.
template <class Row>
std::vector<std::string> NamesOf(const std::vector<Row>& rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) {
        names.push_back(row.UserName);
    }
    return names;
}

// Appends one row if its value reaches `least` and it has a name. A row dropped by that test still
// returns true; false means that reading a cell threw std::bad_any_cast, which is logged.
template <class Value>
bool LoadRaidRanking(std::vector<UserRaidRankingData>& list, const RankingRules::RowMap& row, Value least,
                     const char* warning) {
    try {
        const auto name = Common::GetDataFromDatabase<std::string>(row, "UserName");
        const auto value = Common::GetDataFromDatabase<Value>(row, "Value");
        const auto updateTime = Common::GetDataFromDatabase<int64_t>(row, "UpdateTime");
        const auto characterId = Common::GetDataFromDatabase<int64_t>(row, "characterId");
        if (value >= least && !name.empty()) {
            list.push_back({name, static_cast<double>(value), updateTime, characterId, RAID_SERVER_ID});
        }
        return true;
    } catch (const std::bad_any_cast& error) {
        DebugWrapper::LogWarning(std::string(warning) + error.what());
        return false;
    }
}

}  // namespace

// The stage ranking saved in Preferences goes through these names, so renaming one would cut it
// off from lists already saved.
void UserRankingData::Describe(Fields& f) {
    f("UserName", UserName);
    f("Value", Value);
    f("UpdateTime", UpdateTime);
    f("ServerId", ServerId);
    f("CharacterId", CharacterId);
    f("AppearanceType", AppearanceType);
}

void UserRaidRankingData::Describe(Fields& f) {
    f("UserName", UserName);
    f("Value", Value);
    f("UpdateTime", UpdateTime);
    f("CharacterId", CharacterId);
    f("ServerId", ServerId);
}

// The lists

std::vector<UserRankingData>* RankingRules::RankingListOf(ServerSaveDataType type) {
    if (type == GET_RANKING_STAGE) {
        return &rankingList;
    }
    // Null tells the caller to try RaidListOf; no type has a list in both lookups.
    return type == GET_USE_ITEM_EVENT_RANKING_0 ? &useItemEventRankingList0 : nullptr;
}

std::vector<UserRaidRankingData>* RankingRules::RaidListOf(ServerSaveDataType type) {
    switch (type) {
        case GET_RANKING_BOSS_RAID1:
            return &raidRankingList;
        case GET_RANKING_BOSS_RAID2:
            return &raidRankingList2;
        case GET_RANKING_BOSS_RAID3:
            return &raidRankingList3;
        case GET_RANKING_BOSS_RAID4:
            return &raidRankingList4;
        case GET_RANKING_BOSS_RAID5:
            return &raidRankingList5;
        case GET_RANKING_BOSS_RAID6:
            return &raidRankingList6;
        case GET_RANKING_GUILD_BOSS_RAID1:
            return &guildRaidRankingList;
        default:
            return nullptr;
    }
}

// The const_cast only reuses the lookup above, which changes nothing, and the result goes back as
// a pointer to const. The guild raid is matched by name because BoardOf serves the six numbered
// raids.
const std::vector<UserRaidRankingData>* RankingRules::RaidListOf(BossRaidType type) const {
    if (type == BossRaidType::GUILD_RAID_1) {
        return &guildRaidRankingList;
    }
    return IsNumberedRaid(type) ? const_cast<RankingRules*>(this)->RaidListOf(BoardOf(type)) : nullptr;
}

bool RankingRules::IsKnownList(ServerSaveDataType type) {
    if (RankingListOf(type) || RaidListOf(type)) {
        return true;
    }
    DebugWrapper::LogErrorFormat(UNKNOWN_LIST_ERROR, type);
    return false;
}

void RankingRules::ClearRankList(ServerSaveDataType type) {
    if (std::vector<UserRankingData>* list = RankingListOf(type)) {
        list->clear();
    } else if (std::vector<UserRaidRankingData>* raidList = RaidListOf(type)) {
        raidList->clear();
    } else {
        DebugWrapper::LogErrorFormat(UNKNOWN_LIST_ERROR, type);
    }
}

std::vector<UserRankingData> RankingRules::GetRankingDataList() const {
    return rankingList;
}

std::vector<UserRaidRankingData> RankingRules::GetRaidRankingDataList(BossRaidType type) const {
    if (const std::vector<UserRaidRankingData>* list = RaidListOf(type)) {
        return *list;
    }
    DebugWrapper::LogErrorFormat(UNKNOWN_RAID_ERROR, type);
    return {};
}

// Loading

UserRankingData RankingRules::RowOf(ServerSaveDataType type, const vantel::RankData& row,
                                    int64_t updateTime) const {
    // A row of the service has both a stage and an event score, and the board decides which
    // becomes Value.
    const bool isStage = type == GET_RANKING_STAGE;
    return {.UserName = row.nickname,
            .Value = isStage ? row.stage : row.value,
            .UpdateTime = updateTime,
            .ServerId = 0,
            .CharacterId = row.characterId,
            .AppearanceType = isStage && ShowsBoardAppearance() ? row.appearanceType : EVENT_APPEARANCE};
}

void RankingRules::ReplaceWith(ServerSaveDataType type, const std::vector<vantel::RankData>& rows) {
    // The rows have already been received here, so the old list stays readable while a request is
    // pending.
    ClearRankList(type);
    if (std::vector<UserRankingData>* list = RankingListOf(type)) {
        for (const vantel::RankData& row : rows) {
            // The size is read before the row goes in, so the numbers start at 1.
            list->push_back(RowOf(type, row, std::ssize(*list) + 1));
        }
    } else if (std::vector<UserRaidRankingData>* raidList = RaidListOf(type)) {
        for (const vantel::RankData& row : rows) {
            raidList->push_back({row.nickname, RaidScoreOf(type, row), std::ssize(*raidList) + 1,
                                 row.characterId, RAID_SERVER_ID});
        }
    }
}

void RankingRules::AppendRows(ServerSaveDataType type, const std::vector<vantel::RankData>& rows) {
    // Each new row is numbered by the size of the list before it.
    if (std::vector<UserRankingData>* list = RankingListOf(type)) {
        for (const vantel::RankData& row : rows) {
            list->push_back(RowOf(type, row, std::ssize(*list)));
        }
    } else if (std::vector<UserRaidRankingData>* raidList = RaidListOf(type)) {
        for (const vantel::RankData& row : rows) {
            raidList->push_back({row.nickname, RaidScoreOf(type, row), std::ssize(*raidList), row.characterId,
                                 RAID_SERVER_ID});
        }
    }
}

Task<> RankingRules::LoadDataFromServer(ServerSaveDataType type, int start, int end) {
    DebugWrapper::LogFormat("서버로부터 데이터 로드 시도  - {0}", type);
    if (type == GET_RANKING_GUILD_BOSS_RAID1) {
        co_await LoadGuildRaidRanking(start, end, false);
        co_return;
    }
    // The event's board is among those not loaded here; its rows can come through AppendRankList.
    if (type != GET_RANKING_STAGE && !IsBossRaidBoard(type)) {
        co_return;
    }

    RankingServices& boards = services.Of<RankingServices>();
    const RankingServices::Ranks rows =
        end == WHOLE_BOARD ? co_await boards.GetRanks(type) : co_await boards.GetRanks(type, start, end);
    // Without an answer the old list stays, so an awaiter may go on to read the rows of an earlier
    // load.
    if (rows) {
        ReplaceWith(type, *rows);
    }
}

Task<> RankingRules::AppendRankList(ServerSaveDataType type, int start, int end) {
    DebugWrapper::LogFormat("서버로부터 랭킹 Append 시도  - {0} / {1} / {2}", type, start, end);
    if (!IsKnownList(type)) {
        co_return;
    }

    // IsKnownList has passed, so one of the two lookups gives a list and neither dereference can
    // meet null.
    const int count = RankingListOf(type) ? static_cast<int>(RankingListOf(type)->size())
                                          : static_cast<int>(RaidListOf(type)->size());
    int from = start;
    // Rows already held aren't asked for again: with 50 rows, a request for 0 to 100 becomes 50 to
    // 100.
    if (start < count) {
        DebugWrapper::LogFormat("랭킹 시작 범위가 기존 랭킹 리스트 범위보다 낮습니다. 변경 : {0} -> {1}",
                                start, count);
        from = count;
    }
    // The range must reach at least as far as the rows held: with 50 rows, an end of 40 is logged
    // and nothing is fetched. An end of 0 therefore doesn't mean the whole board once there are
    // rows.
    if (end < count) {
        DebugWrapper::LogErrorFormat(
            type == GET_RANKING_STAGE
                ? "요청한 랭킹의 범위보다 이미 소유한 랭크가 더 넓습니다. - 랭킹 리스트 : {0} / "
                  "요청 범위 : {1} ~ {2}"
                : "요청한 랭킹의 범위보다 이미 소유한 랭킹 리스트가 더 넓습니다. - 랭킹 리스트 "
                  ": {0} / 요청 범위 : {1} ~ {2}",
            count, start, end);
        co_return;
    }

    if (type == GET_RANKING_GUILD_BOSS_RAID1) {
        co_await LoadGuildRaidRanking(from, end, true);
        co_return;
    }
    const RankingServices::Ranks rows = co_await services.Of<RankingServices>().GetRanks(type, from, end);
    if (rows) {
        AppendRows(type, *rows);
    }
}

Task<> RankingRules::LoadGuildRaidRanking(int start, int end, bool isAppend) {
    const RankingServices::GuildRanks rows =
        co_await services.Of<RankingServices>().GetGuildRaidRanking(start, end);
    // The boss raids' boards end with an error when refused; the guild's comes back empty, and would
    // otherwise read as a board heard.
    if (!rows) {
        throw Error("The guild raid ranking was refused.");
    }
    // Clearing waits until the check for a refusal has passed, so a refused request leaves the old
    // rows in place.
    if (!isAppend) {
        guildRaidRankingList.clear();
    }
    for (const vantel::GuildRaidRankingUnitDto& row : *rows) {
        const int64_t updateTime = std::ssize(guildRaidRankingList) + (isAppend ? 0 : 1);
        guildRaidRankingList.push_back(
            {row.nickname, row.Score(), updateTime, row.characterId, RAID_SERVER_ID});
    }
}

void RankingRules::LoadDataFromServer(ServerSaveDataType type, std::function<void()> onRecv) {
    DebugWrapper::LogFormat("서버로부터 데이터 로드 시도  - {0}", type);
    // Types without a cloud protocol end here with no callback, whereas the others that this
    // doesn't load call back at once.
    if (SaveNames::GetCloudProtocolType(type) == CloudProtocolType::NONE) {
        return;
    }
    if (type != GET_RANKING_STAGE && !IsBossRaidBoard(type)) {
        if (onRecv) {
            onRecv();
        }
        return;
    }
    // Runs on its own; a failure only ends it.
    ReloadWholeBoard(type, std::move(onRecv));
}

// The arguments are taken by value because the coroutine can outlive the call that started it.
// `onRecv` runs only after the list has been replaced; a missing answer or a failed load ends the
// task without it.
Task<> RankingRules::ReloadWholeBoard(ServerSaveDataType type, std::function<void()> onRecv) {
    try {
        const RankingServices::Ranks rows = co_await services.Of<RankingServices>().GetRanks(type);
        if (!rows) {
            co_return;
        }
        ReplaceWith(type, *rows);
        if (std::vector<UserRaidRankingData>* raidList = RaidListOf(type)) {
            for (UserRaidRankingData& row : *raidList) {
                row.UpdateTime = 0;
            }
        }
    } catch (const std::exception& error) {
        DebugWrapper::LogWarning(error.what());
        co_return;
    }
    // This stands outside the try, so an exception from the callback isn't logged as a failed
    // load.
    if (onRecv) {
        onRecv();
    }
}

void RankingRules::GetRanking(ServerSaveDataType, int, int) {
    LoadDataFromServer(GET_RANKING_STAGE, 0, WHOLE_BOARD);
}

// The player's place

int RankingRules::PlaceOf(const std::vector<std::string>& names) const {
    if (names.empty()) {
        DebugWrapper::Log("랭킹이 없거나 비었음");
        return 0;
    }
    const std::string ownName = records.userSubDataInfo.UserName.value_or("");
    // The name alone is compared, so the first row bearing it wins. Index 0 is place 1, which
    // leaves 0 to mean not found: a match in the third row gives 3.
    const auto found = std::ranges::find(names, ownName);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

Task<int> RankingRules::GetMyRanking() {
    // PlaceOf counts from the start of the list, so the whole board is loaded first; a list that
    // began at a later row would give too small a number.
    co_await LoadDataFromServer(GET_RANKING_STAGE, 0, WHOLE_BOARD);
    co_return PlaceOf(NamesOf(GetRankingDataList()));
}

Task<> RankingRules::GetMyRanking(std::function<void(int)> success) {
    // If the load throws, `success` is not called and the exception goes to the awaiter of this
    // task.
    const int place = co_await GetMyRanking();
    if (success) {
        success(place);
    }
}

Task<int> RankingRules::GetMyRaidRanking(BossRaidType type) {
    // The result 0 stands for an unknown raid as well as for a player who isn't on the board.
    if (!IsNumberedRaid(type)) {
        DebugWrapper::LogErrorFormat(UNKNOWN_RAID_ERROR, type);
        co_return 0;
    }
    co_await LoadDataFromServer(BoardOf(type), 0, WHOLE_BOARD);
    co_return PlaceOf(NamesOf(GetRaidRankingDataList(type)));
}

Task<> RankingRules::GetMyRaidRanking(BossRaidType type, std::function<void(int)> success) {
    const int place = co_await GetMyRaidRanking(type);
    if (success) {
        success(place);
    }
}

bool RankingRules::LoadRaidRankingByDouble(std::vector<UserRaidRankingData>& list, const RowMap& row) {
    // The smallest double above 0 turns `value >= least` into `value > 0`, as 1 does for whole
    // numbers in the long version.
    return LoadRaidRanking<double>(list, row, std::nextafter(0.0, 1.0),
                                   "Double 로 랭킹 데이터가 변환 되지 않음 ");
}

bool RankingRules::LoadRaidRankingByLong(std::vector<UserRaidRankingData>& list, const RowMap& row) {
    return LoadRaidRanking<int64_t>(list, row, 1, "long 으로 랭킹 데이터가 변환 되지 않음 ");
}

// The daily refresh of the stage ranking

bool RankingRules::IsRankingDue() const {
    const DateTime last(GetLastUpdateRankingTime());
    const DateTime now(services.ServerTimeTick());
    const TimeSpan turnover = TimeSpan::FromHours(TURNOVER_HOUR);
    if ((now - last).TotalMinutes() >= GameVariables::RankingUpdateTimeMin) {
        return true;
    }
    // An update made at or before 05:00 still belongs to the previous ranking day. After one at
    // 04:00 the list is due at 05:01 the same day; after one at 23:00 this rule doesn't yet hold
    // at 04:00, but does at 05:01.
    const bool isNewDay = last.Day() != now.Day() || last.TimeOfDay() <= turnover;
    return isNewDay && now.TimeOfDay() > turnover;
}

bool RankingRules::TakeSavedStageRanking() {
    constexpr const char* KEY = GameVariables::StageRankingSavedKey;
    if (!Preferences::HasKey(KEY) || Preferences::GetString(KEY).empty()) {
        return false;
    }
    try {
        std::vector<UserRankingData> saved =
            Json::Parse<std::vector<UserRankingData>>(Preferences::GetString(KEY));
        // A single row may be just the player's own, put in by AutoUpdateUserRanking and then
        // saved, so it isn't accepted as a board.
        constexpr size_t LEAST_SAVED_ROWS = 2;
        if (saved.size() >= LEAST_SAVED_ROWS) {
            rankingList = std::move(saved);
            return true;
        }
        Preferences::DeleteKey(KEY);
    } catch (const JsonError& error) {
        DebugWrapper::LogWarning(error.what());
    }
    return false;
}

void RankingRules::AutoUpdateUserRanking() {
    if (IsRankingDue()) {
        // A due refresh goes straight to the request below, whatever rows are in memory or saved.
        requestRankingDataToServer = false;
    } else {
        if (rankingList.size() > 1 || TakeSavedStageRanking()) {
            return;
        }
        // With no board at hand, the player's own row is made from local data, so the list isn't
        // empty while a request runs. ReplaceWith clears it when the board arrives.
        rankingList.push_back(
            {.UserName = records.userSubDataInfo.UserName.value_or(""),
             .Value = state.Achievements().GetAchievementValue(AchievementType::MAX_STAGE_LEVEL),
             .UpdateTime = services.ServerTimeTick(),
             .ServerId = 0,
             .CharacterId = services.Of<RankingServices>().CharacterId(),
             .AppearanceType = EVENT_APPEARANCE});
        // Between due refreshes the flag holds back a second request.
        if (requestRankingDataToServer) {
            return;
        }
    }

    DebugWrapper::Log("랭킹 정보 보냄");
    requestRankingDataToServer = true;
    // Noting the time before the request keeps a call made while the answer is pending from being
    // due again at once.
    SaveLastUpdateRankingTime();
    LoadDataFromServer(GET_RANKING_STAGE, [this] { services.Raise(UIEventType::UPDATE_USER_RANKING); });
}

void RankingRules::SaveLastUpdateRankingTime() {
    const int64_t now = services.ServerTimeTick();
    // An empty list isn't written, so it can't replace a ranking saved earlier.
    if (!rankingList.empty()) {
        Preferences::SetString(GameVariables::StageRankingSavedKey, Json::Write(rankingList));
        Preferences::SetString(GameVariables::StageRankingSaveTimeKey, std::to_string(now));
    }
    // IsRankingDue works from this time in the records, not from the one written to Preferences.
    records.userSubDataInfo.LastUpdateRankingTime = now;
    services.Save(LocalSaveDataType::SUB_DATA);
}

int64_t RankingRules::GetLastUpdateRankingTime() const {
    return records.userSubDataInfo.LastUpdateRankingTime;
}

}  // namespace ember

#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "player/rules/Rules.h"
#include "player/rules/rankings/RankingData.h"
#include "session/save/ServerSaveDataType.h"
#include "tables/types/BossRaidType.h"

namespace ember {

namespace vantel {
struct RankData;
}  // namespace vantel

/// The state's copy of the backend's ranking boards: the stage, boss raids 1 to 6, the use-item event and
/// the guild raid of the player's guild. A list changes only when its answer comes; a request that fails
/// or answers nothing leaves it as it was. Nothing here is saved, but the stage ranking is kept on the
/// device so that a restart on the same ranking day needs no fetch.
///
/// Ask through `state.Rule<RankingRules>()`.
class RankingRules : public Rules {
public:
    using RowMap = std::map<std::string, std::any>;

    using Rules::Rules;

    void ClearRankList(ServerSaveDataType type);

    /// The whole board when `end` is 0, else places `start` to `end`. Ends with `Error` when the guild's
    /// board is refused, as the other boards do.
    Task<> LoadDataFromServer(ServerSaveDataType type, int start, int end);

    /// Adds the places that the list does not hold yet.
    Task<> AppendRankList(ServerSaveDataType type, int start, int end);

    /// Runs on its own, and calls back once the board has come. Kinds that are no ranking call back at once.
    void LoadDataFromServer(ServerSaveDataType type, std::function<void()> onRecv);

    /// Reloads the whole stage board, whatever is asked.
    void GetRanking(ServerSaveDataType type, int start, int end);

    std::vector<UserRankingData> GetRankingDataList() const;
    std::vector<UserRaidRankingData> GetRaidRankingDataList(BossRaidType type) const;

    /// The player's place on the reloaded board, counted from 1; 0 when the player is not on it.
    Task<int> GetMyRanking();
    Task<> GetMyRanking(std::function<void(int)> success);
    Task<int> GetMyRaidRanking(BossRaidType type);
    Task<> GetMyRaidRanking(BossRaidType type, std::function<void(int)> success);

    /// Read one row of a raid ranking. False when a value is of another kind than the form expects.
    static bool LoadRaidRankingByDouble(std::vector<UserRaidRankingData>& list, const RowMap& row);
    static bool LoadRaidRankingByLong(std::vector<UserRaidRankingData>& list, const RowMap& row);

    /// Fetches the stage ranking again once a ranking day has turned, at 05:00 server time.
    void AutoUpdateUserRanking();
    void SaveLastUpdateRankingTime();
    int64_t GetLastUpdateRankingTime() const;

private:
    /// The player's state shows each stage row with its owner's appearance; a snapshot shows the first.
    bool ShowsBoardAppearance() const { return !services.IsSnapshot(); }

    std::vector<UserRankingData>* RankingListOf(ServerSaveDataType type);
    std::vector<UserRaidRankingData>* RaidListOf(ServerSaveDataType type);
    const std::vector<UserRaidRankingData>* RaidListOf(BossRaidType type) const;
    bool IsKnownList(ServerSaveDataType type);

    void ReplaceWith(ServerSaveDataType type, const std::vector<vantel::RankData>& rows);
    void AppendRows(ServerSaveDataType type, const std::vector<vantel::RankData>& rows);
    UserRankingData RowOf(ServerSaveDataType type, const vantel::RankData& row, int64_t updateTime) const;
    Task<> ReloadWholeBoard(ServerSaveDataType type, std::function<void()> onRecv);
    Task<> LoadGuildRaidRanking(int start, int end, bool isAppend);
    int PlaceOf(const std::vector<std::string>& names) const;
    bool IsRankingDue() const;
    bool TakeSavedStageRanking();

    std::vector<UserRankingData> rankingList;
    std::vector<UserRaidRankingData> raidRankingList;
    std::vector<UserRaidRankingData> raidRankingList2;
    std::vector<UserRaidRankingData> raidRankingList3;
    std::vector<UserRaidRankingData> raidRankingList4;
    std::vector<UserRaidRankingData> raidRankingList5;
    std::vector<UserRaidRankingData> raidRankingList6;
    std::vector<UserRaidRankingData> guildRaidRankingList;
    std::vector<UserRankingData> useItemEventRankingList0;
    bool requestRankingDataToServer = false;
};

}  // namespace ember

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/Resettable.h"
#include "engine/base/TextId.h"
#include "player/models/invade/InvadeCaches.h"

namespace ember::Player {

/// Raids on the production of other players' demon towns, and their defence. The server keeps the raids,
/// limits and cool-downs; this keeps its last lists and the defence fight last started, which the fight
/// reads, and shows the refusals of the raid calls.
class Invade {
public:
    using StatusList = std::vector<std::shared_ptr<InvadeMyStatusCache>>;
    using TargetList = std::vector<std::shared_ptr<InvadeUserStatusCache>>;

    /// Created by `Init`.
    static inline Resettable<std::shared_ptr<InvadeStatusCache>> LastStatusCache;
    static inline Resettable<std::shared_ptr<WorldInvadeStatusCache>> WorldInvadeSeasonStatusCache;
    /// The player's own raids under way.
    static inline Resettable<StatusList> MyInvadeCaches;
    /// The towns of the last page fetched.
    static inline Resettable<TargetList> InvadeCaches;
    /// The raids against the player's own town.
    static inline Resettable<StatusList> EnemyInvadeCaches;
    /// The raids against the town that a screen last asked about.
    static inline Resettable<StatusList> HostInvadeCaches;
    /// After a raid was started.
    static inline Resettable<Signal<>> OnChange;
    /// The last defence fight that the server started, by hand or automatic.
    static inline Resettable<vantel::DemonTownInvadeDefenseBattleStatusDto>
        DemonTownInvadeDefenseBattleStatus;

    // Read afresh from the invasion constants each time.
    static float invadeCriterionRate();
    static int InvadeWeight();
    static int invadeSecond();
    /// Between two manual refreshes of the target list.
    static int refreshSeconds();

    static void Init();
    static void UpdateDemonTownMyInvadeList(const std::vector<vantel::DemonTownInvadeMyStatusDto>& records);
    static void UpdateDemonTownInvadeList(const std::vector<vantel::DemonTownInvadeUserStatusDto>& records);
    static void UpdateDemonTownHostInvadeList(const std::vector<vantel::DemonTownInvadeMyStatusDto>& records);
    static void UpdateDemonTownEnemyInvadeList(
        const std::vector<vantel::DemonTownInvadeMyStatusDto>& records);
    /// The notice of a refusal of the raid calls; nothing for 0 and for unknown codes.
    static void OnErrorMessage(int successCode);
    static std::optional<TextId> RefusalTextOf(int successCode);
    /// A fighter's remaining hit points in percent of its maximum, with four decimals and a point in every
    /// language, as the finishes send it.
    static std::string HpRatioText(double remaining, double maximum);

    static Task<vantel::ResponseGetDemonTownInvadeList> AsyncGetDemonTownInvadeList(int searchType, int page,
                                                                                    int count,
                                                                                    bool invalidateCache);
    static Task<vantel::ResponseGetDemonTownInvadeList> AsyncGetDemonTownInvadeSuccess(
        std::vector<std::string> invadeUuids);
    static Task<vantel::DemonTownInvadeUserStatusDto> AsyncGetDemonTownInvadeDetail(int targetCharacterId);
    static Task<vantel::DemonTownInvadeStatusDto> AsyncGetDemonTownInvadeStatus(int targetCharacterId,
                                                                                bool isUpdateCache);
    static Task<vantel::ResponseGetDemonTownInvadeHistory> AsyncGetDemonTownInvadeHistory(int page,
                                                                                          int count);
    static Task<vantel::ResponseGetDemonTownInvadeBattleRecord> AsyncGetDemonTownInvadeBattleRecord(
        int page, int count);
    static Task<vantel::DemonTownInvadeBattleStatusDto> AsyncDemonTownInvadeStart(int searchType,
                                                                                  int targetCharacterId,
                                                                                  int currencyKey);
    static Task<vantel::DemonTownInvadeDefenseBattleStatusDto> AsyncDemonTownInvadeDefenseBattleStart(
        std::string invadeUuid);
    /// The ratios are texts in the invariant format, as the fight writes them.
    static Task<vantel::DemonTownInvadeDefenseBattleStatusDto> AsyncDemonTownInvadeDefenseBattleFinish(
        std::string invadeUuid, std::string invaderHpRatio, std::string defenderHpRatio);
    static Task<vantel::ResponseBase> AsyncDemonTownInvadeHelp(std::string invadeUuid, int chatType);
    static Task<vantel::DemonTownInvadeDefenseBattleStatusDto> AsyncDemonTownInvadeAutoDefenseBattleStart(
        std::string invadeUuid);
    static Task<vantel::DemonTownInvadeAutoDefenseBattleStatusDto>
    AsyncDemonTownInvadeAutoDefenseBattleFinish(std::string invadeUuid, std::string invaderHpRatio,
                                                std::string defenderHpRatio);
};

}  // namespace ember::Player

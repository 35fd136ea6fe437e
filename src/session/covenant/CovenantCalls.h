#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "sdk/cloud/covenant/CovenantRecords.h"
#include "session/SessionCalls.h"

namespace ember::vantel {
struct LocalPush;
}

namespace ember {

/// The covenant of blood for the running game: the player's last covenant, when its reward was last taken,
/// the fight in progress with the counts that weaken each side, and one call for each thing the player asks
/// of the server. Nothing here is saved, and nothing is cleared: each answer overwrites what it carries.
class CovenantCalls : public SessionCalls {
public:
    /// The most members that weaken the player's side, before the pass lowers it.
    static constexpr int MAX_MY_COVENANT_COUNT = 5;
    /// The most members that weaken an opponent who holds the season pass.
    static constexpr int MAX_PASS_OPPONENT_COVENANT_COUNT = 4;
    /// The key under which the reminder of a full reward waits.
    static constexpr const char* LOCAL_PUSH_NAME = "CovenantOfBloodMax";

    using SessionCalls::SessionCalls;

    // The state

    /// Absent until the first covenant read.
    const std::optional<vantel::ResponseGetCovenant>& MyCovenant() const { return myCovenant; }
    /// Whether the player's covenant was read since the last day's turn, in Korean time: the day's fights
    /// of an older read are spent no more.
    bool IsMyCovenantOfToday() const;
    int CovenantCount() const { return covenantCount; }
    /// Absent until a fight has started.
    const std::optional<vantel::CovenantBattleDto>& CovenantBattleDto() const { return covenantBattleDto; }
    int MyCovenantCount() const { return myCovenantCount; }
    int OpponentCovenantCount() const { return opponentCovenantCount; }

    /// In Korean time: the reward gauge runs from it. The minimum until the server names one.
    DateTime RewardedTimeTime = DateTime::MinValue();
    /// The covenant slot that the player chose; a won contract fight binds into it.
    int SelectPosition = 0;
    /// The player a contract fight is fought for; -1 for a breaking or a help fight, which bind nobody.
    int CovenantTargetCharacterId = 0;

    /// The reward has gathered up to `maxRewardMinutes`, the pass's bonus aside: by the last covenant read,
    /// or by the time run since its last receipt.
    bool IsMaxReward() const;
    /// In Korean time: when the reward reaches `maxRewardMinutes`; absent until the server names a receipt.
    std::optional<DateTime> RewardFullTime() const;

    /// Sets the player's count of each product listed, in order; the others keep theirs.
    void SetStoreItemCount(const std::vector<vantel::PurchasedProductsUnitDto>& purchasedProducts);
    /// Sets the reminder of a full reward, replacing the one set before; none without a covenant read.
    void UpdateLocalPush();

    // The calls. Each hands back the server's record as it came, refused or not.

    /// Keeps the record, its count, the reward's time and the shop's counts, and sets the reminder; a refusal
    /// keeps what was last heard.
    Task<vantel::ResponseGetCovenant> AsyncGetCovenant();
    Task<vantel::ResponseSearch> AsyncSearchCovenantList(std::string keyword, int page, int count,
                                                         int isFreeCovenant);
    Task<vantel::ResponseBase> AsyncTryContract(int targetCharacterId, int targetPosition);
    /// Keeps the fight and the counts that weaken each side in it.
    Task<vantel::CovenantBattleDto> AsyncCovenantofBloodBattleStart(int targetCharacterId,
                                                                    int opponentCharacterId, int battleType,
                                                                    int chatType);
    Task<vantel::ResponseBase> AsyncCovenantofBloodBattleFinish(int battleId, bool isWin);
    /// Whether the server kept the fight last started as the player's win, as its records read: the finish
    /// is taken even where the server believes a loss.
    Task<bool> AsyncIsBattleCountedAsWin();
    Task<vantel::ResponseBase> AsyncCovenantFire(int targetCharacterId);
    Task<vantel::ResponseCovenantReceiveReward> AsyncCovenantofBloodReceiveReward();
    Task<vantel::ResponseGetCovenant> AsyncGetCovenantDetail(int targetCharacterId, int helpCharacterId,
                                                             int chatType);
    Task<vantel::ResponseGetCovenantRecords> AsyncGetCovenantofBloodBattleRecord();
    Task<vantel::ResponseBase> AsyncBloodShopPurchase(int guildId, int64_t productId, int count);
    Task<vantel::ResponseBase> AsyncCovenantofBloodHelp(int opponentCharacterId, int chatType);
    Task<vantel::ResponseCovenantofBloodHelpCheck> AsyncCovenantofBloodHelpCheck(int opponentCharacterId);

private:
    /// When the reminder should fire, in the device's time, for a reward full `fullMinutes` after its last
    /// receipt with `remainingMinutes` still to gather; absent past the last date.
    std::optional<DateTime> LocalPushFireTime(const vantel::LocalPush& row, int64_t fullMinutes,
                                              int64_t remainingMinutes) const;

    std::optional<vantel::ResponseGetCovenant> myCovenant;
    /// The Korean date of that read.
    DateTime myCovenantDay = DateTime::MinValue();
    int covenantCount = 0;
    std::optional<vantel::CovenantBattleDto> covenantBattleDto;
    /// Whom the fight last started is fought against.
    int battleOpponentCharacterId = 0;
    int myCovenantCount = 0;
    int opponentCovenantCount = 0;
};

}  // namespace ember

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// The covenant of blood as the server keeps it: who holds whom, the reward, the fights and their records, and
// the help asked for in chat. Times are ISO texts in UTC; an empty one names no time.

namespace ember::vantel {

/// One player as the covenant shows it: the player, its employer, a member, a search result or an opponent.
struct CovenantUnitDto {
    /// -1 in `host` when there is no employer.
    int characterId = 0;
    std::string nickname;
    int appearanceType = 0;
    int bestStage = 0;
    /// For a member: when its contract runs out.
    std::string firedTime;
    /// For a member: the 0-based slot it fills in its holder's slots.
    int position = 0;
    /// An opponent with the pass counts at most four of its members in the fight's debuff.
    bool isActiveSeasonPass = false;
    /// Whether the reader's win over this player would count. A detail read tells it of the shown player and
    /// its employer; every other read leaves it set, as a search lists only those within reach.
    bool isWithinReach = true;

    void Describe(Fields& f);
};

/// How often the player has bought a product of a shop (the covenant shop, the battle pass).
struct PurchasedProductsUnitDto {
    int productId = 0;
    int purchaseCount = 0;

    void Describe(Fields& f);
};

/// The covenant of one player: the player's own, or for a detail read the viewed player's.
struct ResponseGetCovenant : ResponseBase {
    bool isModified = false;
    /// The reward is full once this reaches the covenant's `maxRewardMinutes`.
    int accumulatedMinutes = 0;
    /// The last receipt of the reward.
    std::string rewardedTime;
    int bestStage = 0;
    /// Below 1 no fight starts.
    int leftBattleCount = 0;
    CovenantUnitDto host;
    /// For a detail read: the viewed player.
    CovenantUnitDto targetProfile;
    std::vector<CovenantUnitDto> covenants;
    /// Absent when the answer lists no shop counts.
    std::optional<std::vector<PurchasedProductsUnitDto>> purchasedProducts;
    /// For a detail read: empty when the viewed player has no guild.
    std::string targetGuildName;
    /// For a detail read from a help request: the requester was already helped today.
    bool isHelpedToday = false;

    void Describe(Fields& f);
};

/// Players offered for a contract, and the player's enemies apart.
struct ResponseSearch : ResponseBase {
    /// Absent in a refusal, which keeps the lists shown before.
    std::optional<std::vector<CovenantUnitDto>> profiles;
    std::optional<std::vector<CovenantUnitDto>> hostileProfiles;

    void Describe(Fields& f);
};

/// A covenant fight that the server has started.
struct CovenantBattleDto : ResponseBase {
    /// Each selects its side's debuff in the covenant's `debuffByCovenantCount`.
    int myCovenantCount = 0;
    int opponentCovenantCount = 0;
    /// Sent back with the fight's end.
    int battleId = 0;
    CovenantUnitDto opponentProfile;

    void Describe(Fields& f);
};

/// The blood essence (item 20003) that a receipt granted.
struct ResponseCovenantReceiveReward : ResponseBase {
    int rewardEssence = 0;

    void Describe(Fields& f);
};

/// One covenant fight of the player.
struct CovenantRecordUnitDto {
    bool isWin = false;
    std::string startedTime;
    std::string finishedTime;
    /// False: the player was attacked.
    bool isAttack = false;
    CovenantUnitDto opponentProfile;
    CovenantUnitDto covenantProfile;
    /// The first record's marks what is new since the last one shown.
    std::string createdTime;

    void Describe(Fields& f);
};

/// The latest first.
struct ResponseGetCovenantRecords : ResponseBase {
    std::vector<CovenantRecordUnitDto> records;

    void Describe(Fields& f);
};

/// Whether help was asked for today on one chat channel.
struct CovenantofBloodHelpUnitDto {
    /// A `ChatType`: `HelpServer` or `HelpGuild`.
    int chatType = 0;
    bool isHelpedToday = false;

    void Describe(Fields& f);
};

/// A channel that the list lacks is not open for a request.
struct ResponseCovenantofBloodHelpCheck : ResponseBase {
    std::vector<CovenantofBloodHelpUnitDto> records;

    void Describe(Fields& f);
};

}  // namespace ember::vantel

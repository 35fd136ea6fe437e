#pragma once

#include <optional>
#include <vector>

#include "sdk/cloud/DemonGrowthRecords.h"
#include "sdk/web/ResponseRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {
class Fields;
}

// What the server keeps of the souls and the demon deal, as the soul list, the integrated load and the load
// of another player bring it.

namespace ember::vantel {

/// One soul.
struct SoulDto {
    int soulId = 0;
    int count = 0;
    int level = 0;
    int expeditionExp = 0;
    int expeditionLevel = 0;

    void Describe(Fields& f);
};

/// The demon deal, which grows the souls.
struct DemonDealDto : DemonGrowthDto {
    DemonDealDto() = default;
    /// Only the grade and the level, which is all that the stat rules read.
    DemonDealDto(int grade, int level) : DemonGrowthDto{.grade = grade, .level = level} {}
};

/// The soul dungeon: the runs left today, and the highest stage cleared.
struct SoulDungeonDto {
    int dailyFreePlayCount = 0;
    int dailyAdPlayCount = 0;
    int maxClearDungeonId = 0;

    void Describe(Fields& f);
};

/// Every soul that the character owns, the one it wears and the one whose look it shows.
struct ResponseGetSoulList : ResponseBase {
    std::vector<SoulDto> souls;
    std::optional<SoulDto> equippedSoul;
    /// A `soulId` below -1 shows the equipped soul's own look.
    std::optional<SoulDto> equippedLookSoul;
    std::optional<SoulDungeonDto> dungeonStatus;

    void Describe(Fields& f);
};

/// The soul after its upgrade.
struct ResponseUpgradeSoul : ResponseBase {
    std::optional<SoulDto> currentSoul;

    void Describe(Fields& f);
};

/// The soul dungeon after a clear, and what the clear gave.
struct ResponseSoulDungeonClear : ResponseBase {
    std::optional<SoulDungeonDto> dungeonStatus;
    std::vector<MailBundleDto> receivedBundles;

    void Describe(Fields& f);
};

struct ResponseGetDemonDeal : ResponseBase {
    std::optional<DemonDealDto> demonDeal;

    void Describe(Fields& f);
};

/// The demon deal after an investment, and the soul that its level granted, if any.
struct ResponseApplyDemonDeal : ResponseBase {
    std::optional<DemonDealDto> currentDemonDeal;
    std::optional<SoulDto> rewardedSoul;

    void Describe(Fields& f);
};

}  // namespace ember::vantel

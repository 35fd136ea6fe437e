#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/DemonGrowthRecords.h"
#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// What the server keeps of the egos and the demon ego, as the ego list, the integrated load and the load of
// another player bring it.

namespace ember::vantel {

/// One ego.
struct EgoDto {
    int egoId = 0;
    int count = 0;
    int level = 0;

    void Describe(Fields& f);
};

/// The demon ego, which grows the egos.
struct DemonEgoDto : DemonGrowthDto {
    DemonEgoDto() = default;
    /// Only the grade and the level, which is all that the stat rules read.
    DemonEgoDto(int grade, int level) : DemonGrowthDto{.grade = grade, .level = level} {}
};

/// Every ego that the character owns, the one it wears and the one whose look it shows.
struct ResponseGetEgoList : ResponseBase {
    std::vector<EgoDto> egos;
    std::optional<EgoDto> equippedEgo;
    /// A `egoId` below -1 shows the equipped ego's own look.
    std::optional<EgoDto> equippedLookEgo;

    void Describe(Fields& f);
};

/// The ego after its upgrade.
struct ResponseUpgradeEgo : ResponseBase {
    std::optional<EgoDto> currentEgo;

    void Describe(Fields& f);
};

struct ResponseGetDemonEgo : ResponseBase {
    std::optional<DemonEgoDto> demonEgo;

    void Describe(Fields& f);
};

/// The demon ego after an investment, and the ego that its level granted, if any.
struct ResponseApplyDemonEgo : ResponseBase {
    std::optional<DemonEgoDto> currentDemonEgo;
    std::optional<EgoDto> rewardedEgo;

    void Describe(Fields& f);
};

/// The ego dungeon: the levels cleared and the daily rewards already taken today.
struct EgoDungeonDto : ResponseBase {
    /// Sets the daily reward; at 0 there is none to take.
    int lastClearLevel = 0;
    int maxClearLevel = 0;
    int freeRewardedCount = 0;
    int adRewardedCount = 0;

    void Describe(Fields& f);
};

/// What a clear or a daily reward of the ego dungeon gave, and its counts after the call.
struct ResponseEgoDungeonClear : ResponseBase {
    int rewardAmount = 0;
    /// The bonus part of a daily reward, shown beside the amount; only `rewardAmount` goes to the items.
    int64_t addedRewardAmount = 0;
    int maxClearLevel = 0;
    int freeRewardedCount = 0;
    int adRewardedCount = 0;

    void Describe(Fields& f);
};

/// One place of the ego dungeon ranking; `rank` counts from 0.
struct EgoDungeonRankingData {
    int characterId = 0;
    int score = 0;
    int appearanceType = 0;
    int rank = 0;
    std::string nickName;
    int languageDivisionServerId = 0;

    void Describe(Fields& f);
};

struct EgoDungeonRankingDto : ResponseBase {
    std::vector<EgoDungeonRankingData> ranking;
    std::optional<EgoDungeonRankingData> myRanking;

    void Describe(Fields& f);
};

}  // namespace ember::vantel

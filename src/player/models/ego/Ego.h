#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/ego/EgoCache.h"
#include "player/models/ego/EgoDungeonCache.h"

namespace ember::Player {

/// The player's egos and the demon ego, which grows them and grants some of them. The server holds both:
/// this joins its records with the ego rows, runs the ego calls, and hands each new state to the user
/// state's stats.
class Ego {
public:
    /// One effect that a ego can give: its name and how its value is written.
    struct SoulEffectCache {
        vantel::SoulEffectType Id{};
        std::string Name;
        std::string Format;
    };

    using UpgradeList = std::vector<std::shared_ptr<EgoUpgradeCache>>;
    using DemonStepList = std::vector<std::shared_ptr<DemonEgoUpgradeCache>>;

    /// One per unlocked row, in table order.
    static inline Resettable<std::vector<std::shared_ptr<EgoCache>>> Egos;
    /// By ego id, in level order; locked egos too.
    static inline Resettable<OrderedMap<int, UpgradeList>> EgoUpgradeIdMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<EgoCache>>> EgoIdMap;
    static inline Resettable<OrderedMap<vantel::SoulEffectType, SoulEffectCache>> EgoEffectTypeMap;
    static inline Resettable<DemonEgoCache> demonEgoCache;
    /// Empty while no ego is worn.
    static inline Resettable<std::shared_ptr<EgoCache>> EquipEgoCache{std::make_shared<EgoCache>()};
    static inline Resettable<DemonStepList> DemonEgoUpgrades;
    /// By grade, in level order.
    static inline Resettable<OrderedMap<int, DemonStepList>> DemonEgoIdMap;
    /// A step at or above it is the top of the track.
    static inline Resettable<int> LastDemonEgoId;
    static inline Resettable<EgoDungeonCache> egoDungeonCache;
    /// By the days of difference that each applies to.
    static inline Resettable<OrderedMap<int, CreatedTimeDebuffCache>> CreatedTimeDebuffIdMap;
    /// The level that the next ego dungeon run plays, its handicap and the dungeon's stages in level order.
    static inline Resettable<std::optional<vantel::EgoDungeonData>> CurentDungeonData;
    static inline Resettable<std::optional<CreatedTimeDebuffCache>> CurentDebuffCache;
    static inline Resettable<std::vector<int64_t>> SortedStageIdList;

    // These throw for a key that is not there.
    static EgoCache& GetEgoCache(int id);
    static const SoulEffectCache& GetSoulEffectCache(vantel::SoulEffectType type);

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetDemonEgo& demonEgo, const vantel::ResponseGetEgoList& ego);
    static void UpdateEgoList(const vantel::ResponseGetEgoList& serverData);
    /// A demon preset's egos; the look stays.
    static void UpdateEgoData(const std::vector<vantel::EgoDto>& egos,
                              const std::optional<vantel::EgoDto>& equippedEgo);
    /// The last ego that the player holds, or the first when none is held.
    static EgoCache& LastUpgradeNormalSoul();
    static void OpenEgoInfoPopUp(EgoCache& cache, bool hasEgo, std::optional<int> index = std::nullopt,
                                 std::vector<std::shared_ptr<EgoCache>> egoCaches = {});

    static Task<vantel::ResponseGetDemonEgo> AsyncGetDemonEgo();
    static Task<vantel::ResponseApplyDemonEgo> AsyncApplyDemonEgo();
    static Task<vantel::ResponseApplyDemonEgo> AsyncPartialApplyDemonEgo(int costAmount);
    static Task<vantel::ResponseGetEgoList> AsyncGetEgoList();
    /// Absent for a gap that no row has.
    static std::optional<CreatedTimeDebuffCache> GetCreatedTimeDebuffCache(int differenceDay);
    static Task<vantel::EgoDungeonDto> AsyncGetEgoDungeon();
    /// Posts the clear of `CurentDungeonData`; `callback` runs when the result closes.
    static Task<vantel::ResponseEgoDungeonClear> AsyncEgoDungeonClear(std::function<void()> callback);
    /// Takes the daily reward of that level once, of one kind, and then reads the dungeon's record again,
    /// whether or not the server gave it.
    static Task<vantel::ResponseEgoDungeonClear> AsyncEgoDungeonDailyRewardReceive(int level, int rewardType);
    /// Takes the daily reward of that level: free takes, then advertised takes.
    static Task<vantel::ResponseEgoDungeonClear> AsyncEgoDungeonDailyRewardReceive(
        int level, std::vector<int> rewardCount);
    /// The server's board of the ego dungeon, with the player's own place.
    static Task<vantel::EgoDungeonRankingDto> AsyncGetEgoDungeonRanking();
    static Task<vantel::ResponseUpgradeEgo> AsyncUpgradeEgo(int egoId, int level);
    static Task<vantel::ResponseBase> AsyncEquipEgo(int egoId);
    static Task<vantel::ResponseBase> AsyncUnEquipEgo(int egoId);

private:
    static void InitDungeon();
    static void ShowDungeonReward(const vantel::ResponseEgoDungeonClear& res, int level,
                                  std::function<void()> onClose);
    static void ApplyEgos(const std::vector<vantel::EgoDto>& egos,
                          const std::optional<vantel::EgoDto>& equippedEgo);
};

}  // namespace ember::Player

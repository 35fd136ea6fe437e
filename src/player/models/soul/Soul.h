#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/soul/SoulCache.h"
#include "player/models/soul/SoulDungeonCache.h"
#include "tables/shared/MissionPassMissionType.h"

namespace ember::Player {

/// The player's souls and the demon deal, which grows them and grants some of them. The server holds both:
/// this joins its records with the soul rows, runs the soul calls, and hands each new state to the user
/// state's stats.
class Soul {
public:
    /// One effect that a soul can give: its name and how its value is written.
    struct SoulEffectCache {
        vantel::SoulEffectType Id{};
        std::string Name;
        std::string Format;
    };

    using UpgradeList = std::vector<std::shared_ptr<SoulUpgradeCache>>;
    using DemonStepList = std::vector<std::shared_ptr<DemonDealUpgradeCache>>;

    /// One per row, in table order.
    static inline Resettable<std::vector<std::shared_ptr<SoulCache>>> Souls;
    /// By soul id, in level order.
    static inline Resettable<OrderedMap<int, UpgradeList>> SoulUpgradeIdMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<SoulCache>>> SoulIdMap;
    static inline Resettable<OrderedMap<vantel::SoulEffectType, SoulEffectCache>> SoulEffectTypeMap;
    static inline Resettable<DemonDealCache> demonDealCache;
    /// Empty while no soul is worn.
    static inline Resettable<std::shared_ptr<SoulCache>> EquipSoulCache{std::make_shared<SoulCache>()};
    static inline Resettable<DemonStepList> DemonDealUpgrades;
    /// By grade, in level order.
    static inline Resettable<OrderedMap<int, DemonStepList>> DemonDealIdMap;
    /// A step at or above it is the top of the track.
    static inline Resettable<int> LastDemonDealId;
    /// Absent until the server has said.
    static inline Resettable<std::optional<SoulDungeonCache>> soulDungeonCache;
    /// How the floor being fought is paid, and which floor it is.
    static inline Resettable<Player::DungeonPlayType> DungeonPlayType{Player::DungeonPlayType::Free};
    static inline Resettable<int> CurentDungeonId;
    /// After each clear of the soul tower that the server stored.
    static inline Resettable<Signal<>> OnDungeonChange;

    // These throw for a key that is not there.
    static SoulCache& GetSoulCache(int id);
    static const SoulEffectCache& GetSoulEffectCache(vantel::SoulEffectType type);

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetDemonDeal& demonDeal, const vantel::ResponseGetSoulList& soul);
    static void UpdateSoulList(const vantel::ResponseGetSoulList& serverData);
    /// A demon preset's souls; the look stays.
    static void UpdateSoulData(const std::vector<vantel::SoulDto>& souls,
                               const std::optional<vantel::SoulDto>& equippedSoul);
    /// The last soul that the player holds, or the first when none is held.
    static SoulCache& LastUpgradeNormalSoul();
    static void OpenSoulInfoPopUp(SoulCache& cache, bool hasSoul, std::optional<int> index = std::nullopt,
                                  std::vector<std::shared_ptr<SoulCache>> soulCaches = {});

    static Task<vantel::ResponseGetDemonDeal> AsyncGetDemonDeal();
    static Task<vantel::ResponseApplyDemonDeal> AsyncApplyDemonDeal();
    static Task<vantel::ResponseApplyDemonDeal> AsyncPartialApplyDemonDeal(int costAmount);
    static Task<vantel::ResponseGetSoulList> AsyncGetSoulList();
    /// Settles floor `CurentDungeonId` once, paid as `DungeonPlayType` says; `callback` runs when the result
    /// closes.
    static Task<vantel::ResponseSoulDungeonClear> AsyncDungeonClear(std::function<void()> callback);
    /// Settles it that many times of each kind: free tries, advertised tries and entry items, in this order.
    static Task<vantel::ResponseSoulDungeonClear> AsyncDungeonClear(std::vector<int> playCount,
                                                                    std::function<void()> callback);
    static Task<vantel::ResponseUpgradeSoul> AsyncUpgradeSoul(int soulId, int level);
    static Task<vantel::ResponseBase> AsyncEquipSoul(int soulId);
    static Task<vantel::ResponseBase> AsyncUnEquipSoul(int soulId);
    /// The looks of the soul, wing and ego together; below -1 a slot shows the equipped one's own.
    static Task<vantel::ResponseBase> AsyncChangeDemonPowerLook(int soulId, int wingId, int egoId);

private:
    /// Adds to the count of the new players' guide quests of that type.
    static void CountNewUserQuest(vantel::MissionPassMissionType type, int64_t value);
    /// `single` reopens the dungeon window after a fight that asked for it, the bulk form after any
    /// settlement out of an automatic run.
    static Task<vantel::ResponseSoulDungeonClear> ClearDungeon(std::vector<int> playCount, bool single,
                                                               std::function<void()> callback);
    static void CountClears(const std::vector<int>& playCount, bool single);
    static void SettleDungeon(const vantel::ResponseSoulDungeonClear& res, int paidEntries, bool single,
                              std::function<void()> callback);
    static void UpdateDungeon(const std::optional<vantel::SoulDungeonDto>& status);
    static void ApplySouls(const std::vector<vantel::SoulDto>& souls,
                           const std::optional<vantel::SoulDto>& equippedSoul);
};

}  // namespace ember::Player

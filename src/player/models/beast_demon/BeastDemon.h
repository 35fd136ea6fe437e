#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "engine/base/TextId.h"
#include "player/models/beast_demon/BeastDemonCache.h"

namespace ember::Player {

/// The player's beast demons, which the server holds record by record: pieces by kind with their count, and
/// every whole beast demon on its own. This joins the records with the beast demon rows, runs the beast
/// demon calls (each refetches the list after it acted), keeps the whole beast demons that are new since
/// start-up for their red dots, and hands the equipped one and the collections to the user state's stats.
class BeastDemon {
public:
    /// One effect that a beast demon can give: its name and how its value is written.
    struct SoulEffectCache {
        vantel::SoulEffectType Id{};
        std::string Name;
        std::string Format;
    };

    using CacheList = std::vector<std::shared_ptr<BeastDemonCache>>;
    using UpgradeList = std::vector<std::shared_ptr<BeastDemonUpgradeCache>>;
    using PromoteList = std::vector<std::shared_ptr<BeastDemonPromoteCache>>;
    using AwakeningEffectList = std::vector<std::shared_ptr<AwakeningEffectCache>>;
    using MaterialPkIds = std::vector<std::vector<int>>;

    static inline Resettable<BeastDemonCharacterStatusCache> StatusCache;
    /// One catalogue cache per unlocked row, in table order.
    static inline Resettable<CacheList> BeastDemons;
    /// One owned cache per record, in the order of the last list loaded with reset.
    static inline Resettable<CacheList> ObtainBeastDemons;
    static inline Resettable<PromoteList> BeastDemonPromoteCaches;
    /// By beast demon id, in star grade order.
    static inline Resettable<OrderedMap<int, UpgradeList>> BeastDemonUpgradeIdMap;
    static inline Resettable<OrderedMap<int, CacheList>> BeastDemonGradeMap;
    /// By the piece kind's id; of two rows for one kind the later holds.
    static inline Resettable<OrderedMap<int, std::shared_ptr<BeastDemonPieceCraftCache>>>
        BeastDemonPieceCraftIdMap;
    /// By the promotion's grade.
    static inline Resettable<OrderedMap<int, PromoteList>> BeastDemonPromoteByIdMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<BeastDemonCache>>> BeastDemonIdMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<BeastDemonCache>>> ObtainBeastDemonPkIdMap;
    static inline Resettable<OrderedMap<vantel::SoulEffectType, SoulEffectCache>> BeastDemonEffectTypeMap;
    /// Null while no beast demon is marked equipped.
    static inline Resettable<std::shared_ptr<BeastDemonCache>> EquipBeastDemonCache{
        std::make_shared<BeastDemonCache>()};
    /// By element, in grade order.
    static inline Resettable<OrderedMap<int, AwakeningEffectList>> BeastDemonAwakeningEffectTypeMap;
    static inline Resettable<Signal<>> OnChange;
    static inline Resettable<std::vector<vantel::BagExpansionData>> BagExpansionData;
    /// The whole beast demons of the list before; of the list being applied; and those new since start-up
    /// that the player has not opened.
    static inline Resettable<std::vector<int>> SaveBeastDemonPkIds;
    static inline Resettable<std::vector<int>> BeastDemonPkIds;
    static inline Resettable<std::vector<int>> BeastDEmonRedDotPkIds;
    static inline Resettable<std::vector<vantel::BeastDemonawCollectionDto>> BeastDemonCollection;
    /// A collection that the tables have a row for; no other can be drawn, counted or enrolled here.
    static bool IsKnownCollection(const vantel::BeastDemonawCollectionDto& collection);

    // These throw for a key that is not there.
    static BeastDemonCache& GetBeastDemonCache(int id);
    static const SoulEffectCache& GetSoulEffectCache(vantel::SoulEffectType type);
    static const CacheList& GetBeastDemonGradeCaches(int grade);

    static void OnChangeBeastDemon();

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetBeastDemonList& beastDemon,
                     const vantel::ResponseGetBeastDemonCollectionList& beastDemonCollection);
    /// With `reset` the owned caches are made anew and take their orbs again; without, each keeps its
    /// identity and slots and takes its new record.
    static void UpdateBeastDemonList(
        const vantel::ResponseGetBeastDemonList& serverData,
        const std::vector<vantel::BeastDemonawCollectionDto>& beastDemonCollection, bool reset);
    /// A preset's beast demon; none takes it off.
    static void UpdateBeastDemonList(const std::optional<vantel::BeastDemonDto>& equippedBeastDemon);
    /// Sets each orb that names an owned beast demon into it.
    static void SetOrbs();
    static void RemoveNewBeastDemonList(int pkId);
    static void OpenBeastDemonInfoPopUp(BeastDemonCache& cache, bool hasBeastDemon,
                                        std::optional<int> index = std::nullopt,
                                        CacheList beastDemonCaches = {});
    static void OpenBeastDemonPieceInfoPopUp(BeastDemonCache& cache, bool hasBeastDemon);
    /// The notice of a failed call's success code; none for 0.
    static void OnErrorMessage(int successCode);
    static std::optional<TextId> ErrorTextOf(int successCode);

    static Task<vantel::ResponseGetBeastDemonList> AsyncGetBeastDemonList(bool reset);
    static Task<vantel::ResponseUpgradeBeastDemon> AsyncUpgradeBeastDemon(int beastDemonId, int level);
    static Task<vantel::ResponseBase> AsyncEquipBeastDemon(std::shared_ptr<BeastDemonCache> beastDemonCache);
    static Task<vantel::ResponseBase> AsyncUnEquipBeastDemon(int beastDemonPkId);
    static Task<vantel::ResponseGetBeastDemonCollectionList> AsyncGetBeastDemonCollectionList();
    static Task<vantel::ResponseGetBeastDemonCollectionList> AsyncEnrollBeastDemonCollection(
        int collectionId);
    static Task<vantel::ResponseSummonBeastDemon> AsyncSummonBeastDemon(int summonType, int count);
    static Task<vantel::ResponsePromoteBeastDemon> AsyncPromoteBeastDemonGrade(
        int promoteDataId, MaterialPkIds materialPkIdList);
    static Task<vantel::ResponseBulkPromoteBeastDemon> AsyncBulkPromoteBeastDemonGrade(
        std::vector<vantel::PromoteMaterialData> bulkPromoteMaterials);
    static Task<vantel::ResponsePromoteBeastDemon> AsyncPromoteBeastDemonStarGrade(
        int promoteDataId, MaterialPkIds materialPkIdList);
    static Task<vantel::ResponseReplceBeastDemon> AsyncReplaceBeastDemon(int beastDemonPkId);
    static Task<vantel::BeastDemonawAkeningAbilitySlotDto> AsyncAwakeningBeastDemon(int beastDemonPkId,
                                                                                    bool isExtraSlot,
                                                                                    int slotNumber);
    static Task<vantel::BeastDemonawAkeningAbilitySlotDto> AsyncReplaceBeastDemonAwakening(int beastDemonPkId,
                                                                                           bool isExtraSlot,
                                                                                           int slotNumber);
    static Task<vantel::ResponseBase> AsyncCraftBeastDemonPiece(int beastDemonId, int craftAmount);
    static Task<vantel::ResponseBase> AsyncBeastDemonBagExpand(int upgradeCount);

private:
    static void ClearCatalogue();
    static void MarkNewBeastDemons();
    static void ApplyStatus(const std::optional<vantel::BeastDemonCharacterStatus>& status);
    /// Whether any of the held ones among them has an orb set.
    static bool CarryOrbs(const MaterialPkIds& materialPkIdList);
    static void RemoveMaterials(const MaterialPkIds& materialPkIdList);
    /// What follows a call that spends or makes beast demons: once the server acted, the spent ones lose
    /// their marks, the list is fetched anew (and the orbs, when a spent one carried any) and the screens
    /// hear of it; a failure shows its notice.
    template <class Response>
    static Task<Response> AfterSpending(Task<Response> call, MaterialPkIds spent);

    static inline Resettable<bool> _isFirst;
};

}  // namespace ember::Player

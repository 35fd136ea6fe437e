#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "tables/values/EquippedArtifactData.h"
#include "tables/values/StatData.h"

namespace ember {

struct UserAideInfoData;

NAMED_ENUM(LevelUpAideErrorType,
    NONE = 0,
    NOT_OPEN_AIDE = 1,
    NOT_ENOUGH_COST = 2,
    DONT_HAVE_AIDE = 3,
    MAX_AIDE_LEVEL = 4,
    TABLE_ERROR = 5,
    UNKNOWN_ERROR = 6,
);

NAMED_ENUM(EquipArtifactErrorType,
    NONE = 0,
    DONT_HAVE_AIDE = 1,
    NOT_OPEN_AIDE = 2,
    IS_LOCKED_ARTIFACT_SLOT = 3,
    DONT_HAVE_ARTIFACT = 4,
    TABLE_ERROR = 5,
    UNKOWN_ERROR = 6,
);

NAMED_ENUM(UnequipArtifactErrorType,
    NONE = 0,
    IS_NOT_EQUIPPED = 1,
    TABLE_ERROR = 2,
    UNKOWN_ERROR = 3,
);

/// The aides, and the artifacts that they wear.
///
/// Every aide of the table has a record from the start. Aide 1 is open at once, and each further aide opens
/// when the one before it reaches the top level. The levels open the aide's ability stats and its five
/// artifact slots one by one. An artifact counts with its main stats only in an open slot of an open aide,
/// but with its endowment stats wherever it is; an aide whose slots all hold its own group gains a synergy.
/// A level-up spends nothing: the caller pays afterwards.
class AideRules : public Rules {
public:
    using Rules::Rules;

    void OnRecordsReplaced() override;

    // Aides
    /// Gives each aide of the table that has none a record at level 0.
    void InitAideData();
    int GetAideLevel(int64_t aideId) const;
    UserAideInfoData* GetUserInfoAide(int64_t aideId) const;
    bool IsOpenedAide(int64_t aideId) const;
    bool IsLastAide(int64_t aideId) const;

    Decimal GetLevelUpAideCost(int64_t aideId) const;
    bool CanLevelUpAide(int64_t aideId, LevelUpAideErrorType& error) const;
    bool LevelUpAide(int64_t aideId, LevelUpAideErrorType& error);
    void ShowLevelUpAideErrorNotice(LevelUpAideErrorType error) const;

    /// The aide's stats without the empty ones, so that a position is a stat index.
    static std::vector<StatData> GetAideAbilityStatList(int64_t aideId);
    bool IsActivatedAideAbilityStat(int64_t aideId, int statIndex) const;
    static bool IsArtifactSlotLocked(int aideLevel, int slotIndex);
    std::vector<EquippedArtifactData> GetEquippedArtifactList(int64_t aideId) const;

    // Slots
    /// Finds again which aide wears each artifact.
    void InitEquippedArtifactMap();
    bool IsEquippedArtifact(int64_t artifactId, int64_t& aideId) const;
    int64_t GetEquippedArtifactId(int64_t aideId, int slotIndex) const;

    bool CanEquipArtifactToAide(int64_t artifactId, int64_t aideId, int slotIndex,
                                EquipArtifactErrorType& error) const;

    /// Takes the artifact off any aide that wears it, and whatever the slot held.
    bool EquipArtifactToAide(int64_t artifactId, int64_t aideId, int slotIndex, EquipArtifactErrorType& error,
                             bool updateStats = true, bool save = true);
    void ShowEquipArtifactErrorNotice(EquipArtifactErrorType error) const;

    bool CanUnequipArtifactFromAide(int64_t aideId, int slotIndex, UnequipArtifactErrorType& error) const;
    bool UnEquipArtifactFromAide(int64_t aideId, int slotIndex, UnequipArtifactErrorType& error,
                                 bool updateStats = true, bool save = true);
    void ShowUnequipArtifactErrorNotice(UnequipArtifactErrorType error) const;

    bool IsArtifactSynergeActivated(int64_t aideId) const;

    /// Fills every aide anew, the highest first: its own group by grade, then what is left by grade and
    /// level.
    void AutoEquip();

    // Stats
    /// An artifact's main and endowment stats, with levels added to those that it has. An artifact that is
    /// not owned counts at level 1 and is not polished. False when the table has no row.
    bool GetArtifactStatData(int64_t id, int addedLevel, int addedPolishing,
                             std::vector<StatData>& equipStats, std::vector<StatData>& endowmentStats) const;
    void UpdateAideAndArtifactStat();
    double GetTotalAideAndArtifactStat(StatType type) const;

    /// The stats above 0.
    OrderedMap<StatType, double> GetTotalAideAndArtifactStatMap() const;

private:
    void UnequipAll(const std::vector<int64_t>& aideIds);
    void EquipOwnGroups(const std::vector<int64_t>& aideIds);
    void EquipLeftovers(const std::vector<int64_t>& aideIds);
    void AddStatsOfAide(const UserAideInfoData& aide);
    void MarkSlots();
    /// -1 when the aide does not wear it.
    int SlotWearing(int64_t aideId, int64_t artifactId) const;

    /// By artifact, the aide that wears it.
    OrderedMap<int64_t, int64_t> equippedArtifactInfoMap;
};

}  // namespace ember

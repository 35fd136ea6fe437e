#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "tables/values/StatData.h"
#include "tables/values/SummonData.h"

namespace ember {

struct PhantomInfoData;
struct UserPhantomInfoData;

NAMED_ENUM(CanGachaPhantomErrorType,
    NONE = 0,
    NOT_ENOUGH_COST = 1,
    TABLE_ERROR = 2,
    UNKNOWN_ERROR = 3,
);

NAMED_ENUM(CanLevelUpPhantomErrorType,
    NONE = 0,
    DONT_HAVE_PHANTOM = 1,
    MAX_LEVEL = 2,
    NOT_ENOUGH_MATERIAL = 3,
    NOT_ENOUGH_COST = 4,
    TABLE_ERROR = 5,
    UNKNOWN_ERROR = 6,
);

NAMED_ENUM(CanAwakePhantomErrorType,
    NONE = 0,
    MAX_AWAKE_LEVEL = 1,
    DONT_HAVE_PHANTOM = 2,
    NOT_ENOUGH_LEVEL = 3,
    NOT_ENOUGH_COST = 4,
    TABLE_ERROR = 5,
    UNKNOWN_ERROR = 6,
);

/// The phantoms: drawn by a summon whose level opens more of them, levelled with spare copies and gold, and
/// awakened, each awakening opening one passive. No rule here takes a price: the caller checks the summon's
/// and pays every price afterwards.
class PhantomRules : public Rules {
public:
    using Rules::Rules;

    void OnRecordsReplaced() override;

    // Owning
    /// A phantom that is already owned gains a spare copy. A hidden one is never added.
    void AddPhantom(int64_t phantomId);
    static bool IsShowPhantom(int64_t phantomId);
    bool IsActivatedPhantom(int64_t phantomId) const;
    static int GetPhantomStartLevel(int64_t phantomId);
    UserPhantomInfoData* GetPhantomData(int64_t phantomId) const;
    bool HasPhantom(int64_t phantomId) const;
    int GetPhantomCount(int64_t phantomId) const;
    int GetPhantomLevel(int64_t phantomId) const;
    int GetPhantomAwakeLevel(int64_t phantomId) const;
    OrderedMap<int64_t, UserPhantomInfoData> GetPhantomMap() const;

    // The summon
    bool CanGachaPhantom(CanGachaPhantomErrorType& error) const;
    bool GachaPhantom(SummonData& result, CanGachaPhantomErrorType& error);
    void IncreasePhantomGachaExp();
    static int GetMaxPhantomGachaExp(int gachaLevel);
    /// The phantoms that a summon of that level draws from, by grade, each by its weight.
    static std::vector<const PhantomInfoData*> GetDrawablePhantoms(int gachaLevel);
    int GetPhantomGachaLevel() const;
    int GetPhatomGachaExp() const;

    /// The phantoms that the summon can give at its level, by grade, and their passives.
    void UpdateActivatedPhantomList();

    // Levels, for leaving the level given
    static int GetLevelUpPhantomMaterialValue(int64_t phantomId, int level);
    static Decimal GetLevelUpPhantomCost(int64_t phantomId, int level);
    bool CanLevelUpPhantom(int64_t phantomId, CanLevelUpPhantomErrorType& error) const;
    bool LevelUpPhantom(int64_t phantomId, CanLevelUpPhantomErrorType& error);
    void ShowLevelUpPhantomErrorNotice(CanLevelUpPhantomErrorType error) const;

    // Awakening, for leaving the awakening level given
    static int GetNeedAwakePhantomLevel(int awakeLevel);
    static Decimal GetAwakePhantomCostValue(int64_t phantomId, int awakeLevel);
    bool CanAwakePhantom(int64_t phantomId, CanAwakePhantomErrorType& error) const;
    bool AwakePhantom(int64_t phantomId, CanAwakePhantomErrorType& error);
    void ShowAwakePhantomErrorNotice(CanAwakePhantomErrorType error) const;

    // Stats
    static std::vector<StatData> GetPhantomStatDataList(int64_t phantomId, int level);

    /// One passive for each awakening level, in order.
    std::vector<int64_t> GetPhantomPassiveIdList(int64_t phantomId) const;
    void UpdatePhantomStat();
    double GetPhantomStatValue(StatType type) const;

private:
    void AddStatsOfPhantom(const UserPhantomInfoData& phantom);
    bool CountsNormalAttackSkills() const;

    std::vector<const PhantomInfoData*> activatedPhantomList;
    std::vector<int> activatedPhantomGradeChance;
    OrderedMap<int64_t, std::vector<int64_t>> cachedActivatedPhantomPassiveMap;
};

}  // namespace ember

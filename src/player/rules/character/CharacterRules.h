#pragma once

#include <vector>

#include "player/rules/Rules.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/PromotionType.h"
#include "tables/values/StatData.h"

namespace ember {

struct PromotionInfoData;

/// The character's level and experience, the four attributes that its stat points buy, its promotion, and the
/// look that it wears.
class CharacterRules : public Rules {
public:
    using Rules::Rules;

    int GetUserLevel() const;
    bool IsMaxUserLevel() const;
    Decimal GetExp() const;

    /// May raise several levels at once. At the highest level, experience is dropped.
    void AddExp(Decimal exp, bool showNotice, LogSourceType logSourceType);
    void SetUserLevel(int level);

    int GetTotalStatPoint() const;
    int GetUsedStatPoint() const;
    int GetRemainStatPoint() const;
    /// The points spent on one attribute; 0 for any other stat.
    int GetUserStat(StatType type) const;
    bool ShouldLevelUpUserStat() const;

    /// Raises one attribute by a point. The caller checks that one is free.
    void LevelUpUserStat(StatType type);

    /// Frees every point. The caller pays `GetResetStatCost` in blue gems.
    void ResetStat();
    Decimal GetResetStatCost() const;

    /// The blue gems that it costs to take back that many stat points or upgrade levels.
    static Decimal ResetCostOf(int steps);

    void UpdateCharacterBaseStat();
    double GetBaseTotalStat(StatType type) const;

    int64_t GetPromotion() const;

    /// Null when the table has no row for the promotion.
    const PromotionInfoData* CurrentPromotion() const;

    /// Whether the character is of this class or a later one.
    bool HasReached(PromotionType type) const;

    /// Does nothing for a number that no promotion has.
    void SetPromotionWithNo(int promotionNo);

    /// The stats of one promotion. Only the current one counts.
    static std::vector<StatData> GetPromotionStat(int64_t id);
    double GetPromotionStat(StatType type) const;
    void UpdatePromotionStat();

    PromotionType GetAppearanceType() const;
    /// The special looks that the player has not looked at since gaining them.
    const std::vector<int>& NewAppearanceList() const;
    void RemoveNewAppearanceList(int specialAppearanceId);

    /// Does nothing unless the class has been reached, or the look is a special one.
    void SetAppearanceType(PromotionType type);

    /// Gives a character without a look that of its class.
    void InitAppearanceType();

private:
    void OnLevelUp(int prevLevel, bool showNotice, LogSourceType source);
    void AnnounceExp(int prevLevel, bool updateLevel);

    void CheckLevelD0Flow(int level, int prevLevel);
    void CheckStatD0Flow();
};

}  // namespace ember

#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "player/records/SkillRecords.h"
#include "player/rules/Rules.h"
#include "tables/types/SkillStoneEffectType.h"
#include "tables/values/StatData.h"
#include "tables/values/SummonData.h"

namespace ember {

struct SkillStoneInfoData;

NAMED_ENUM(EquipSkillStoneErrorType,
    NONE = 0,
    INVALID_DB_KEY = 1,
    DONT_HAVE_SKILL_STONE = 2,
    DONT_HAVE_SKILL = 3,
    DATA_ERROR = 4,
    INCORRECT_ATTACK_SKILL_ID = 5,
);

NAMED_ENUM(ComposeSkillStoneErrorType,
    NONE = 0,
    DONT_HAVE_SKILL_STONE = 1,
    IS_EQUIPPED_SKILL_STONE = 2,
    IS_LOCKED_SKILL_STONE = 3,
    TABLE_ERROR = 4,
);

/// The stones that are set into skills, one into each. A normal stone fits any skill and gives stats; an
/// attack stone fits one skill and changes how it fights.
class SkillStoneRules : public Rules {
public:
    /// Copies, so that a list outlives the stones that are used up.
    using StoneList = std::vector<UserSkillStoneData>;

    using Rules::Rules;

    // Owning
    void AddSkillStone(int64_t stoneId);

    /// Refuses a stone that is equipped or locked.
    bool RemoveSkillStone(int64_t stoneDBKey);

    bool HasSkillStone(int64_t stoneDBKey) const;
    UserSkillStoneData* GetSkillStoneData(int64_t stoneDBKey) const;
    StoneList GetSkillStoneDataList() const;
    int GetUserSkillStoneCount() const;

    bool IsSkillStoneLocked(int64_t stoneDBKey) const;
    void SetSkillStoneLock(int64_t stoneDBKey, bool isLocked);

    // Setting into skills
    bool IsEquippedSkillStone(int64_t stoneDBKey) const;

    /// Moves the stone from the skill that held it, and frees the one that this skill held.
    bool EquipSkillStone(int64_t stoneDBKey, int64_t skillId, EquipSkillStoneErrorType& error);
    void UnequipSkillStone(int64_t stoneDBKey);
    void ShowEquipSkillStoneErrorNotice(int64_t skillId, EquipSkillStoneErrorType error) const;

    // Composing
    bool CanComposeSkillStone(int64_t stoneDBKey, ComposeSkillStoneErrorType& error) const;
    StoneList MakeSkillStoneDataListForCompose(int grade) const;

    /// Uses up all of four or more stones for one of that grade or the next. The caller matches their grades.
    std::optional<SummonData> ComposeSkillStone(int curGrade, const StoneList& materials);

    // Summoning, in batches of 11 or 35. The caller draws each stone, and then pays the topaz.
    bool CanGachaSkillStone(int count, int& cost) const;
    std::optional<SummonData> GachaSkillStone();

    // What stones give
    /// The stats of a normal stone, of which one that it lacks is `NONE`. False for any other stone.
    static bool GetSkillStoneStatValue(int64_t stoneId, StatData& first, StatData& second);
    static StatType GetSkillStoneStatValue(SkillStoneEffectType effectType);

    void UpdateSkillStoneStat();
    double GetSkillStoneTotalStat(StatType type) const;

    /// How much of an effect the stone in that skill has.
    double GetSkillStoneEffectValue(int64_t skillId, SkillStoneEffectType effectType) const;

private:
    // Where a snapshot differs.
    bool DrawsEventStones() const { return services.IsSnapshot(); }

    const SkillStoneInfoData* RowOfPiece(int64_t stoneDBKey) const;
    UserSkillInfo* HolderOf(int64_t stoneDBKey) const;
    bool CanEquipSkillStone(int64_t stoneDBKey, int64_t skillId, EquipSkillStoneErrorType& error) const;
    bool AreMaterials(const StoneList& stones) const;
    const SkillStoneInfoData* DrawStoneOfGrade(int grade) const;
};

}  // namespace ember

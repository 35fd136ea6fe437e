#include "screens/skill_stones/SkillStoneResults.h"

#include <algorithm>

#include "engine/base/OrderedMap.h"
#include "player/UserInfoManager.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"

namespace ember::SkillStoneResults {
namespace {

int GradeOf(int64_t stoneId) {
    const SkillStoneInfoData* row = TableManager::SkillStoneInfoTable().GetValue(stoneId);
    return row ? row->Grade : 0;
}

}  // namespace

std::vector<SummonData> CountByKind(const std::vector<int64_t>& stoneIds) {
    OrderedMap<int64_t, int> countById;
    for (const int64_t stoneId : stoneIds) {
        countById.Set(stoneId, countById.ValueOr(stoneId) + 1);
    }
    std::vector<SummonData> made;
    for (const auto& [stoneId, count] : countById) {
        made.emplace_back(SummonItemType::SKILL_STONE, stoneId, count, 0);
    }
    std::ranges::stable_sort(made, [](const SummonData& a, const SummonData& b) {
        const int gradeA = GradeOf(a.Id);
        const int gradeB = GradeOf(b.Id);
        if (gradeA != gradeB) {
            return gradeA > gradeB;
        }
        return a.Id < b.Id;
    });
    return made;
}

std::vector<SummonData> NewStonesSince(const std::set<int64_t>& heldBefore) {
    std::vector<int64_t> newIds;
    for (const UserSkillStoneData& stone :
         UserInfoManager::Instance().SkillStones().GetSkillStoneDataList()) {
        if (stone.DBKey != 0 && !heldBefore.contains(stone.DBKey)) {
            newIds.push_back(stone.StoneId);
        }
    }
    return CountByKind(newIds);
}

}  // namespace ember::SkillStoneResults

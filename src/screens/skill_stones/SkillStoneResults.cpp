/*
 * Turns stones into counted, ordered entries, then saves and shows them. A caller that knows only
 * the keys held before composing goes through NewStonesSince, one that has the ids goes to
 * CountByKind directly, and either list can be given to AsyncSaveAndShowComposed.
 */
#include "screens/skill_stones/SkillStoneResults.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "player/UserInfoManager.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember::SkillStoneResults {
namespace {

constexpr TextId NOTHING_COMPOSED_TEXT{10850};
constexpr TextId COMPOSED_TITLE_TEXT{10006};
constexpr TextId COMPOSED_DESC_TEXT{10826};
/// The save goes out whatever the changes' count.
constexpr int ALWAYS = 100;

// A stone without a row counts as grade 0 and so sorts behind the higher grades.
int GradeOf(int64_t stoneId) {
    const SkillStoneInfoData* row = TableManager::SkillStoneInfoTable().GetValue(stoneId);
    return row ? row->Grade : 0;
}

}  // namespace

std::vector<SummonData> CountByKind(const std::vector<int64_t>& stoneIds) {
    OrderedMap<int64_t, int> countById;
    // Ids 7, 3, 7 become one of 3 and two of 7. With equal grades, 3 comes first for its lower id.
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
        // Compared by the key of the single stone and not by its kind, so another copy of a kind
        // already held counts as new. Stones with key 0 are left out.
        if (stone.DBKey != 0 && !heldBefore.contains(stone.DBKey)) {
            newIds.push_back(stone.StoneId);
        }
    }
    return CountByKind(newIds);
}

Task<> AsyncSaveAndShowComposed(std::vector<SummonData> made) {
    {
        // Input is locked only for this block, that is for the save and the delay, and is free
        // again before the popup opens.
        const InputLock lock;
        SaveLoadManager::SaveChangedDataToServer(ALWAYS,
                                                 {LocalSaveDataType::SKILL_STONE, LocalSaveDataType::ITEM});
        co_await WaitSecondsRealtime(GameVariables::SaveDataToServerDelay);
    }
    if (made.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_COMPOSED_TEXT);
    } else if (Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>()) {
        popup->SetSkillStoneUI(made, Localization::Dev(COMPOSED_TITLE_TEXT),
                               Localization::Dev(COMPOSED_DESC_TEXT));
    }
}

}  // namespace ember::SkillStoneResults

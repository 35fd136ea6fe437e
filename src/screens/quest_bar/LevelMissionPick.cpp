#include "screens/quest_bar/LevelMissionPick.h"

#include <algorithm>

#include "engine/base/OrderedMap.h"
#include "engine/widgets/RectTransform.h"
#include "player/records/MissionRecords.h"
#include "tables/types/LevelMissionType.h"

namespace ember::LevelMissionPick {

namespace {

/// More than this many picks leave the myth abilities out.
constexpr size_t MYTH_ABILITY_PICK_LIMIT = 2;

bool IsOpen(const UserLevelMissionInfo& mission) {
    return mission.CompleteTime == 0 && mission.CurMissionValue < mission.TargetMissionValue;
}

/// By target; on equal targets by sub value, unless the first one compared has none.
bool NearerGoal(const UserLevelMissionInfo* a, const UserLevelMissionInfo* b) {
    if (a->TargetMissionValue != b->TargetMissionValue) {
        return a->TargetMissionValue < b->TargetMissionValue;
    }
    return a->SubMissionValue != 0 && a->SubMissionValue < b->SubMissionValue;
}

}  // namespace

std::vector<UserLevelMissionInfo*> Candidates(const std::vector<UserLevelMissionInfo*>& sorted) {
    OrderedMap<LevelMissionType, std::vector<UserLevelMissionInfo*>> groups;
    for (UserLevelMissionInfo* mission : sorted) {
        if (IsOpen(*mission)) {
            groups[mission->MissionType].push_back(mission);
        }
    }

    std::vector<UserLevelMissionInfo*> picks;
    for (auto& [type, group] : groups) {
        std::ranges::stable_sort(group, NearerGoal);
        if (type == LevelMissionType::ACHIEVE_LEVEL && groups.size() > 1) {
            continue;
        }
        if (type == LevelMissionType::MAX_MYTH_ABILITY_COUNT && picks.size() > MYTH_ABILITY_PICK_LIMIT) {
            continue;
        }
        picks.push_back(group.front());
    }
    return picks;
}

void LayOutReward(RectTransform& icon, RectTransform& amount, float gap) {
    const float iconWidth = icon.Width();
    const float amountWidth = amount.PreferredWidth();
    const float width = iconWidth + amountWidth + gap;
    // The box holding both takes their width, and leaves the rest of the bar to the title.
    if (RectTransform* box = icon.ParentRect()) {
        box->SetWidth(width);
    }
    const float half = width / 2;
    icon.SetAnchoredPosition({iconWidth / 2 - half, icon.AnchoredPosition().y});
    amount.SetAnchoredPosition({half - amountWidth / 2, amount.AnchoredPosition().y});
}

}  // namespace ember::LevelMissionPick

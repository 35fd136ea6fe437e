#include "player/rules/stages/StageRules.h"

#include "player/PlayerState.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"

namespace ember {

StageRules& PlayerState::Stages() {
    return Rule<StageRules>();
}

bool StageRules::IsThemeActivate(int64_t themeId) const {
    const ThemeInfoData* theme = TableManager::ThemeInfoTable().GetValue(themeId);
    const auto* stages = TableManager::CachedStageInfoTable().GetValue(themeId);
    return theme && !theme->IsLock && stages && IsClearStage(stages->front()->ActivateStageId);
}

}  // namespace ember

/*
 * Holds the parts of the companion caches that need no template parameter, so that the templates
 * in the header can call them without including the text, time and table code.
 */
#include "player/models/companions/CompanionCache.h"

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player::companion_cache {

std::string TextOf(TextId id) {
    return Localization::Dev(id);
}

bool IsOpen(const std::string& openTime) {
    // The empty text is tested first, so it is never parsed. The opening moment itself already
    // counts as open.
    return openTime.empty() || GameExtensions::ToDateTime(openTime) <= TimeManager::ServerTimeKstNow();
}

const vantel::SoulSkillData* SkillOf(int skillId) {
    if (skillId < 0) {
        return nullptr;
    }
    // The id is the row's position in the table.
    return &SharedData().soulSkillData[skillId];
}

std::string ResNameOf(std::string_view kind, int id) {
    return Format("qx_{0}_{1}", kind, id);
}

std::string PrefabResNameOf(std::string_view kind, int id) {
    return Format("{0}_{1}", kind, id);
}

}  // namespace ember::Player::companion_cache

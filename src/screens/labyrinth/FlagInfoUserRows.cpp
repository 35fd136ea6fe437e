/*
 * Gives a profile slot its promotion icon, hides the crown and sets the tap. FillDefender calls it
 * for the left slot of a row, FillOpponent for the right.
 */
#include "screens/labyrinth/FlagInfoUserRows.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "tables/wording/Icons.h"

namespace ember::FlagInfoUserRows {

void SetProfile(ViewProfileSlot& profile, int appearanceType, int64_t characterId, int serverId) {
    ResourceManager::SetSprite(&profile.ImageProfile(), ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetPromotionIcon(static_cast<int64_t>(appearanceType)));
    // Both ids are captured by value, so the tap needs nothing from the record that filled the
    // row.
    profile.SetActiveCrown(false).SetOnClickProfile([characterId, serverId] {
        UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()->OnClickUserInfo(characterId, serverId, false);
    });
}

}  // namespace ember::FlagInfoUserRows

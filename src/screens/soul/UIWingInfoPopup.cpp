#include "screens/soul/UIWingInfoPopup.h"

#include "player/UserInfoManager.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/soul/DemonPowerInfoPopupImpl.h"

namespace ember {

Player::WingCache& WingInfoKind::CacheOf(int id) {
    return Player::Wing::GetWingCache(id);
}

const OrderedMap<int, Player::Wing::UpgradeList>& WingInfoKind::Upgrades() {
    return *Player::Wing::WingUpgradeIdMap;
}

int WingInfoKind::Look() {
    return UserInfoManager::Instance().Companions().WingApppearanceId();
}

Task<vantel::ResponseUpgradeWing> WingInfoKind::Upgrade(int id, int level) {
    return Player::Wing::AsyncUpgradeWing(id, level);
}

Task<vantel::ResponseBase> WingInfoKind::Equip(int id) {
    return Player::Wing::AsyncEquipWing(id);
}

Task<vantel::ResponseBase> WingInfoKind::UnEquip(int id) {
    return Player::Wing::AsyncUnEquipWing(id);
}

void WingInfoKind::ShowOnFighter() {
    PlayerFighter::SetWing();
}

Task<vantel::ResponseBase> WingInfoKind::ChangeLook(int look) {
    const CompanionRules& looks = UserInfoManager::Instance().Companions();
    return Player::Soul::AsyncChangeDemonPowerLook(looks.SoulApppearanceId(), look, looks.EgoApppearanceId());
}

CompanionSkillTexts::SkillTexts WingInfoKind::GetSkillDesc(const vantel::SoulSkillData& skill,
                                                           const std::vector<float>& params) {
    return CompanionSkillTexts::Wing(skill, params);
}

template class DemonPowerInfoPopup<WingInfoKind>;
REGISTER_COMPONENT(UIWingInfoPopup);

void CompanionScreens::OpenWingInfoPopup(Player::WingCache& cache, bool hasWing, std::optional<int> index,
                                         const CacheList<Player::WingCache>& wingCaches) {
    if (Ref<UIWingInfoPopup> popup = UIManagedPanel::Get<UIWingInfoPopup>()) {
        popup->Open(cache, hasWing, index, wingCaches);
    }
}

}  // namespace ember

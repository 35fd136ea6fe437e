#include "screens/soul/UIEgoInfoPopup.h"

#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "player/models/soul/Soul.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/soul/DemonPowerInfoPopupImpl.h"

namespace ember {

Player::EgoCache& EgoInfoKind::CacheOf(int id) {
    return Player::Ego::GetEgoCache(id);
}

const OrderedMap<int, Player::Ego::UpgradeList>& EgoInfoKind::Upgrades() {
    return *Player::Ego::EgoUpgradeIdMap;
}

int EgoInfoKind::Look() {
    return UserInfoManager::Instance().Companions().EgoApppearanceId();
}

Task<vantel::ResponseUpgradeEgo> EgoInfoKind::Upgrade(int id, int level) {
    return Player::Ego::AsyncUpgradeEgo(id, level);
}

Task<vantel::ResponseBase> EgoInfoKind::Equip(int id) {
    return Player::Ego::AsyncEquipEgo(id);
}

Task<vantel::ResponseBase> EgoInfoKind::UnEquip(int id) {
    return Player::Ego::AsyncUnEquipEgo(id);
}

void EgoInfoKind::ShowOnFighter() {
    PlayerFighter::SetEgo();
}

Task<vantel::ResponseBase> EgoInfoKind::ChangeLook(int look) {
    const CompanionRules& looks = UserInfoManager::Instance().Companions();
    return Player::Soul::AsyncChangeDemonPowerLook(looks.SoulApppearanceId(), looks.WingApppearanceId(),
                                                   look);
}

CompanionSkillTexts::SkillTexts EgoInfoKind::GetSkillDesc(const vantel::SoulSkillData& skill,
                                                          const std::vector<float>& params) {
    return CompanionSkillTexts::Ego(skill, params);
}

template class DemonPowerInfoPopup<EgoInfoKind>;
REGISTER_COMPONENT(UIEgoInfoPopup);

void CompanionScreens::OpenEgoInfoPopup(Player::EgoCache& cache, bool hasEgo, std::optional<int> index,
                                        const CacheList<Player::EgoCache>& egoCaches) {
    if (Ref<UIEgoInfoPopup> popup = UIManagedPanel::Get<UIEgoInfoPopup>()) {
        popup->Open(cache, hasEgo, index, egoCaches);
    }
}

}  // namespace ember

#include "screens/soul/UISoulInfoPopup.h"

#include "player/UserInfoManager.h"
#include "player/models/soul/Soul.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/soul/DemonPowerInfoPopupImpl.h"

namespace ember {

Player::SoulCache& SoulInfoKind::CacheOf(int id) {
    return Player::Soul::GetSoulCache(id);
}

const OrderedMap<int, Player::Soul::UpgradeList>& SoulInfoKind::Upgrades() {
    return *Player::Soul::SoulUpgradeIdMap;
}

int SoulInfoKind::Look() {
    return UserInfoManager::Instance().Companions().SoulApppearanceId();
}

Task<vantel::ResponseUpgradeSoul> SoulInfoKind::Upgrade(int id, int level) {
    return Player::Soul::AsyncUpgradeSoul(id, level);
}

Task<vantel::ResponseBase> SoulInfoKind::Equip(int id) {
    return Player::Soul::AsyncEquipSoul(id);
}

Task<vantel::ResponseBase> SoulInfoKind::UnEquip(int id) {
    return Player::Soul::AsyncUnEquipSoul(id);
}

void SoulInfoKind::ShowOnFighter() {
    PlayerFighter::SetSoul();
}

Task<vantel::ResponseBase> SoulInfoKind::ChangeLook(int look) {
    const CompanionRules& looks = UserInfoManager::Instance().Companions();
    return Player::Soul::AsyncChangeDemonPowerLook(look, looks.WingApppearanceId(), looks.EgoApppearanceId());
}

CompanionSkillTexts::SkillTexts SoulInfoKind::GetSkillDesc(const vantel::SoulSkillData& skill,
                                                           const std::vector<float>& params) {
    return CompanionSkillTexts::General(skill, params);
}

template class DemonPowerInfoPopup<SoulInfoKind>;
REGISTER_COMPONENT(UISoulInfoPopup);

void CompanionScreens::OpenSoulInfoPopup(Player::SoulCache& cache, bool hasSoul, std::optional<int> index,
                                         const CacheList<Player::SoulCache>& soulCaches) {
    if (Ref<UISoulInfoPopup> popup = UIManagedPanel::Get<UISoulInfoPopup>()) {
        popup->Open(cache, hasSoul, index, soulCaches);
    }
}

}  // namespace ember

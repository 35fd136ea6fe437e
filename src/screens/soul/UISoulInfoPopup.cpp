/*
 * Fits the shared demon power info popup to souls: the specialised functions forward to the soul
 * model, the companion rules, the fighter and the skill texts. Souls also bring two functions of
 * their own, which look up expedition rewards in the labyrinth's map and open their detail. The
 * explicit instantiation then builds the popup's code, and the opener passes a cache and its list
 * to the panel.
 */
#include "screens/soul/UISoulInfoPopup.h"

#include "player/UserInfoManager.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/soul/Soul.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/labyrinth/UIExpeditionInfoPopup.h"
#include "screens/soul/DemonPowerInfoPopupImpl.h"

namespace ember {

template <>
Player::SoulCache& SoulInfoModel::CacheOf(int id) {
    return Player::Soul::GetSoulCache(id);
}

template <>
const OrderedMap<int, Player::Soul::UpgradeList>& SoulInfoModel::Upgrades() {
    return *Player::Soul::SoulUpgradeIdMap;
}

template <>
int SoulInfoModel::Look() {
    return UserInfoManager::Instance().Companions().SoulApppearanceId();
}

template <>
Task<vantel::ResponseUpgradeSoul> SoulInfoModel::Upgrade(int id, int level) {
    return Player::Soul::AsyncUpgradeSoul(id, level);
}

template <>
Task<vantel::ResponseBase> SoulInfoModel::Equip(int id) {
    return Player::Soul::AsyncEquipSoul(id);
}

template <>
Task<vantel::ResponseBase> SoulInfoModel::UnEquip(int id) {
    return Player::Soul::AsyncUnEquipSoul(id);
}

template <>
void SoulInfoModel::ShowOnFighter() {
    PlayerFighter::SetSoul();
}

template <>
Task<vantel::ResponseBase> SoulInfoModel::ChangeLook(int look) {
    const CompanionRules& looks = UserInfoManager::Instance().Companions();
    // The arguments run soul, wing, ego. The saved wing and ego looks are sent back as they are,
    // so that changing the soul's look leaves them alone.
    return Player::Soul::AsyncChangeDemonPowerLook(look, looks.WingApppearanceId(), looks.EgoApppearanceId());
}

template <>
CompanionSkillTexts::SkillTexts SoulInfoModel::GetSkillDesc(const vantel::SoulSkillData& skill,
                                                            const std::vector<float>& params) {
    return CompanionSkillTexts::General(skill, params);
}

bool SoulInfoKind::HasExpeditionRewards(int soulId) {
    // Tests only whether the soul's id is a key of the map; the reward behind it is not read.
    return Player::Labyrinth::SoulExpeditionRewardBySoulIdMap->Contains(soulId);
}

void SoulInfoKind::OpenExpeditionDetail(int soulId) {
    if (Ref<UIExpeditionInfoPopup> popup = UIManagedPanel::Get<UIExpeditionInfoPopup>()) {
        popup->Open(soulId, SoulEquipType::Info);
    }
}

// Comes after the specialisations, which must be declared before the popup's code is instantiated.
template class DemonPowerInfoPopup<SoulInfoKind>;
REGISTER_COMPONENT(UISoulInfoPopup);

void CompanionScreens::OpenSoulInfoPopup(Player::SoulCache& cache, bool hasSoul, std::optional<int> index,
                                         const CacheList<Player::SoulCache>& soulCaches) {
    if (Ref<UISoulInfoPopup> popup = UIManagedPanel::Get<UISoulInfoPopup>()) {
        popup->Open(cache, hasSoul, index, soulCaches);
    }
}

}  // namespace ember

/*
 * Fits the shared demon power info popup to egos by specialising the kind's functions, which
 * forward to the ego model, the companion rules, the fighter and the skill texts. The explicit
 * instantiation after them builds the popup's code for this kind, and the opener at the end hands
 * the panel a cache together with the list it belongs to.
 */
#include "screens/soul/UIEgoInfoPopup.h"

#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "player/models/soul/Soul.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/soul/DemonPowerInfoPopupImpl.h"

namespace ember {

template <>
Player::EgoCache& EgoInfoModel::CacheOf(int id) {
    return Player::Ego::GetEgoCache(id);
}

template <>
const OrderedMap<int, Player::Ego::UpgradeList>& EgoInfoModel::Upgrades() {
    return *Player::Ego::EgoUpgradeIdMap;
}

template <>
int EgoInfoModel::Look() {
    return UserInfoManager::Instance().Companions().EgoApppearanceId();
}

template <>
Task<vantel::ResponseUpgradeEgo> EgoInfoModel::Upgrade(int id, int level) {
    return Player::Ego::AsyncUpgradeEgo(id, level);
}

template <>
Task<vantel::ResponseBase> EgoInfoModel::Equip(int id) {
    return Player::Ego::AsyncEquipEgo(id);
}

template <>
Task<vantel::ResponseBase> EgoInfoModel::UnEquip(int id) {
    return Player::Ego::AsyncUnEquipEgo(id);
}

template <>
void EgoInfoModel::ShowOnFighter() {
    PlayerFighter::SetEgo();
}

template <>
Task<vantel::ResponseBase> EgoInfoModel::ChangeLook(int look) {
    const CompanionRules& looks = UserInfoManager::Instance().Companions();
    // The request carries all three looks at once, so the current soul and wing looks go along
    // unchanged and only the ego's differs.
    return Player::Soul::AsyncChangeDemonPowerLook(looks.SoulApppearanceId(), looks.WingApppearanceId(),
                                                   look);
}

template <>
CompanionSkillTexts::SkillTexts EgoInfoModel::GetSkillDesc(const vantel::SoulSkillData& skill,
                                                           const std::vector<float>& params) {
    return CompanionSkillTexts::Ego(skill, params);
}

// Must stay below the specialisations: a member has to be specialised before anything instantiates
// its general form.
template class DemonPowerInfoPopup<EgoInfoKind>;
REGISTER_COMPONENT(UIEgoInfoPopup);

void CompanionScreens::OpenEgoInfoPopup(Player::EgoCache& cache, bool hasEgo, std::optional<int> index,
                                        const CacheList<Player::EgoCache>& egoCaches) {
    // Without a panel to get, the call does nothing.
    if (Ref<UIEgoInfoPopup> popup = UIManagedPanel::Get<UIEgoInfoPopup>()) {
        popup->Open(cache, hasEgo, index, egoCaches);
    }
}

}  // namespace ember

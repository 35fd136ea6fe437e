/*
 * Connects the shared info popup to wings. The specialised members of `WingInfoModel` pass the
 * popup's lookups and requests on to the wing and soul models, and `WingInfoKind` inherits them.
 * The popup template is then instantiated for that kind, and `CompanionScreens` opens the finished
 * popup. The specialisations have to stand before the instantiation, as C++ requires them to be
 * declared before their first use.
 */
#include "screens/soul/UIWingInfoPopup.h"

#include "player/UserInfoManager.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/soul/DemonPowerInfoPopupImpl.h"

namespace ember {

template <>
Player::WingCache& WingInfoModel::CacheOf(int id) {
    // Returned by reference, so the popup works on the model's own entry and not on a copy.
    return Player::Wing::GetWingCache(id);
}

template <>
const OrderedMap<int, Player::Wing::UpgradeList>& WingInfoModel::Upgrades() {
    return *Player::Wing::WingUpgradeIdMap;
}

template <>
int WingInfoModel::Look() {
    return UserInfoManager::Instance().Companions().WingApppearanceId();
}

template <>
Task<vantel::ResponseUpgradeWing> WingInfoModel::Upgrade(int id, int level) {
    return Player::Wing::AsyncUpgradeWing(id, level);
}

template <>
Task<vantel::ResponseBase> WingInfoModel::Equip(int id) {
    return Player::Wing::AsyncEquipWing(id);
}

template <>
Task<vantel::ResponseBase> WingInfoModel::UnEquip(int id) {
    return Player::Wing::AsyncUnEquipWing(id);
}

template <>
void WingInfoModel::ShowOnFighter() {
    PlayerFighter::SetWing();
}

template <>
Task<vantel::ResponseBase> WingInfoModel::ChangeLook(int look) {
    const CompanionRules& looks = UserInfoManager::Instance().Companions();
    // The request carries the soul, wing and ego looks together, so the two that do not change are
    // sent again as they are worn. With looks 3, 5 and 7, choosing wing look 9 sends 3, 9, 7. All
    // three are plain numbers, so the compiler would not notice a swapped order.
    return Player::Soul::AsyncChangeDemonPowerLook(looks.SoulApppearanceId(), look, looks.EgoApppearanceId());
}

template <>
CompanionSkillTexts::SkillTexts WingInfoModel::GetSkillDesc(const vantel::SoulSkillData& skill,
                                                            const std::vector<float>& params) {
    return CompanionSkillTexts::Wing(skill, params);
}

// Creates the template's members here, where the included `DemonPowerInfoPopupImpl.h` is at hand.
template class DemonPowerInfoPopup<WingInfoKind>;
REGISTER_COMPONENT(UIWingInfoPopup);

void CompanionScreens::OpenWingInfoPopup(Player::WingCache& cache, bool hasWing, std::optional<int> index,
                                         const CacheList<Player::WingCache>& wingCaches) {
    if (Ref<UIWingInfoPopup> popup = UIManagedPanel::Get<UIWingInfoPopup>()) {
        popup->Open(cache, hasWing, index, wingCaches);
    }
}

}  // namespace ember

/*
 * Ties the shared companion popup to carriages. The specialisations of CarriageInfoModel forward
 * its cache lookup, upgrade table and requests to Player::Carriage, while CarriageInfoKind adds
 * the owner panel and the soul effect lookup. The explicit instantiation then builds the popup's
 * code for this kind, and the CompanionScreens function opens it. The specialisations have to
 * stand before that instantiation, since C++ wants them declared before the first use that would
 * instantiate the general version.
 */
#include "screens/carriage/UICarriageInfoPopup.h"

#include "player/models/carriage/Carriage.h"
#include "player/ports/CompanionScreens.h"
#include "screens/carriage/UICarriagePanel.h"
#include "screens/soul/DemonPowerInfoPopupImpl.h"

namespace ember {

template <>
Player::CarriageCache& CarriageInfoModel::CacheOf(int id) {
    return Player::Carriage::GetCarriageCache(id);
}

template <>
const OrderedMap<int, Player::Carriage::UpgradeList>& CarriageInfoModel::Upgrades() {
    return *Player::Carriage::CarriageUpgradeIdMap;
}

template <>
Task<vantel::ResponseUpgradeCarriage> CarriageInfoModel::Upgrade(int id, int level) {
    return Player::Carriage::AsyncUpgradeCarriage(id, level);
}

template <>
Task<vantel::ResponseBase> CarriageInfoModel::Equip(int id) {
    return Player::Carriage::AsyncEquipCarriage(id);
}

template <>
Task<vantel::ResponseBase> CarriageInfoModel::UnEquip(int id) {
    return Player::Carriage::AsyncUnEquipCarriage(id);
}

// The fighter does not show its carriage, so taking one off changes nothing there.
template <>
void CarriageInfoModel::ShowOnFighter() {}

void CarriageInfoKind::RefreshOwnerPanel() {
    // A panel that is not alive needs no redraw here, as its OnOpen draws from the models.
    if (Ref<UICarriagePanel> panel = UIManagedPanel::Get<UICarriagePanel>()) {
        panel->RefreshUI();
    }
}

const Player::Carriage::SoulEffectCache* CarriageInfoKind::FindSoulEffectCache(vantel::SoulEffectType type) {
    return Player::Carriage::CarriageEffectTypeMap->Find(type);
}

template class DemonPowerInfoPopup<CarriageInfoKind>;
REGISTER_COMPONENT(UICarriageInfoPopup);

void CompanionScreens::OpenCarriageInfoPopup(Player::CarriageCache& cache, bool hasCarriage,
                                             std::optional<int> index,
                                             const CacheList<Player::CarriageCache>& carriageCaches) {
    if (Ref<UICarriageInfoPopup> popup = UIManagedPanel::Get<UICarriageInfoPopup>()) {
        popup->Open(cache, hasCarriage, index, carriageCaches);
    }
}

}  // namespace ember

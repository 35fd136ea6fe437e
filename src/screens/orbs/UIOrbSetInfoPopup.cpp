/*
 * Shows one orb's set: its icon, its name and its effect steps. Open stores the orb with a
 * fallback count, draws once and then pushes the panel. Each later Redraw starts from those two
 * stored values and looks the live count up again, so the steps follow changes made while the
 * popup is open.
 */
#include "screens/orbs/UIOrbSetInfoPopup.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/OrbCache.h"
#include "player/rules/orbs/OrbRules.h"
#include "screens/orbs/UICraftingOrbPopupSlot.h"
#include "screens/orbs/UIOrbSetListPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UIOrbSetInfoPopup);

void UIOrbSetInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_imageSetIcon", _imageSetIcon);
    b("_setEffectSlots", _setEffectSlots);
    b("_textTitle", _textTitle);
    b.Handler("OnSetListBtnClick", &UIOrbSetInfoPopup::OnSetListBtnClick);
}

void UIOrbSetInfoPopup::Open(std::shared_ptr<Player::OrbCache> orbCache, int orbCount) {
    _orbCache = std::move(orbCache);
    _givenCount = orbCount;
    Redraw();
    PushPanel(*this);
}

void UIOrbSetInfoPopup::Redraw() {
    // With no orb stored there is no set to draw, so the widgets stay as they are.
    if (!_orbCache) {
        return;
    }
    // The opener's count holds unless the map has both this orb's key and its set. Given 2 with an
    // entry of 4, the steps are drawn for 4; without the entry, for 2.
    int orbCount = _givenCount;
    const auto& counts = UserInfoManager::Instance().Rule<OrbRules>().SetOrbPkIdMap();
    if (const OrbRules::SetCounts* sets = counts.Find(_orbCache->OrbPkId())) {
        orbCount = sets->ValueOr(_orbCache->SetEffectId(), orbCount);
    }
    _textTitle->SetText(_orbCache->SetName());
    ResourceManager::SetSprite(_imageSetIcon, ResourceType::ATLAS_ORB, _orbCache->SetResName());
    // A slot's position in the bound vector is its step index.
    for (size_t i = 0; i < _setEffectSlots.size(); ++i) {
        _setEffectSlots[i]->SetOrbSetObj(_orbCache->OrbSetData(), static_cast<int>(i), orbCount);
    }
}

void UIOrbSetInfoPopup::OnSetListBtnClick() {
    if (const Ref<UIOrbSetListPopup> list = PushPanel<UIOrbSetListPopup>()) {
        list->SetOrbStatUI(_orbCache->SetEffectId());
    }
}

}  // namespace ember

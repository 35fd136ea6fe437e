#include "screens/passes/UIMissionPassMoveIcon.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/mission_pass/MissionPass.h"
#include "screens/passes/PassLists.h"
#include "screens/passes/UISeasonPassDetailPopup.h"
#include "screens/passes/UISeasonPassPopup.h"

namespace ember {

namespace {

/// The first pass of the kind; the ids of the passes are not the numbers of their kinds.
std::shared_ptr<Player::MissionPassCache> PassOfType(vantel::MissionPassType type) {
    const auto& caches = *Player::MissionPass::MissionPassCaches;
    const auto found =
        std::ranges::find(caches, type, [](const auto& cache) { return cache->MissionPassType(); });
    return found == caches.end() ? nullptr : *found;
}

}  // namespace

REGISTER_COMPONENT(UIMissionPassMoveIcon);

void UIMissionPassMoveIcon::Bind(Bindings& b) {
    UIShortCutBtnBase::Bind(b);
    b("_missionPassType", _missionPassType);
    b("_textName", _textName);
    b("_imageIcon", _imageIcon);
    b("_goLeftTime", _goLeftTime);
}

void UIMissionPassMoveIcon::SetActiveIcon(std::function<void()> callback) {
    _missionPassCache = PassOfType(_missionPassType);
    _callback = std::move(callback);
    if (_missionPassCache && _missionPassCache->IsOpen()) {
        Init();
    } else {
        SetActive(false);
    }
}

void UIMissionPassMoveIcon::Init() {
    const Player::MissionPassCache& pass = *_missionPassCache;
    if (!_hasInit) {
        _hasInit = true;
        _textName->SetText(pass.Name());
        ResourceManager::SetSprite(_imageIcon, ResourceType::ATLAS_MISSIONPASS, pass.IconSprite());
        SetOnClick(this, &UIMissionPassMoveIcon::OnClick);
    }
    ShowRedDot();
    SetActive(!pass.IsPassActive());
    _goLeftTime->SetActive(false);
}

void UIMissionPassMoveIcon::Redraw() {
    if (!_hasInit || !_missionPassCache) {
        return;
    }
    // A list read again from the server holds the pass anew; a premium track bought elsewhere ends the offer.
    if (std::shared_ptr<Player::MissionPassCache> current = PassOfType(_missionPassType)) {
        _missionPassCache = std::move(current);
    }
    ShowRedDot();
    SetActive(_missionPassCache->IsOpen() && !_missionPassCache->IsPassActive());
}

void UIMissionPassMoveIcon::ShowRedDot() {
    SetActiveRedDot(PassLists::HoldsRedGemsFor(_missionPassCache->PriceCurrencyAmount()) &&
                    !_missionPassCache->GetHasPass());
}

void UIMissionPassMoveIcon::OnClick() {
    if (const Ref<UISeasonPassDetailPopup> purchase = UIManagedPanel::Get<UISeasonPassDetailPopup>()) {
        purchase->Open(_missionPassCache, Callback(this, &UIMissionPassMoveIcon::AfterPurchase));
    }
}

void UIMissionPassMoveIcon::AfterPurchase() {
    Task<> refresh = RefreshAfterPurchase();
}

Task<> UIMissionPassMoveIcon::RefreshAfterPurchase() {
    if (const Ref<UISeasonPassPopup> list = UIManagedPanel::Get<UISeasonPassPopup>()) {
        co_await list->AsyncMissionPassInit();
    }
    if (_callback) {
        _callback();
    }
    _missionPassCache = PassOfType(_missionPassType);
    if (_missionPassCache) {
        Init();
    }
}

}  // namespace ember

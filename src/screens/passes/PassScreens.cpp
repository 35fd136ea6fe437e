/*
 * Connects the ports that other parts of the game call to the pass popups. The functions look up a
 * pass, a popup or both, and quietly do nothing when what they need is absent. Purchase callbacks
 * are moved on to the detail popup, so nothing here keeps state between calls.
 */
#include "player/ports/PassScreens.h"

#include "battle/ports/BattleHud.h"
#include "player/models/ad_remove_package/AdRemovePackage.h"
#include "player/models/mission_pass/MissionPass.h"
#include "player/models/season_pass/SeasonPass.h"
#include "screens/passes/AdPassOffer.h"
#include "screens/passes/PassLists.h"
#include "screens/passes/SeasonPassScreens.h"
#include "screens/passes/TorchPassOffer.h"
#include "screens/passes/UIMissionPassDetailPopup.h"
#include "screens/passes/UISeasonPassDetailPopup.h"
#include "screens/passes/UISeasonPassPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// Shared path of the ad and torch offers. Without a pass of the type or without the popup,
// onBought is dropped and never runs.
void OfferPass(vantel::SeasonPassType type, std::function<void()> onBought) {
    if (const std::shared_ptr<Player::SeasonPassCache> pass = PassLists::SeasonPassOfType(type)) {
        if (const Ref<UISeasonPassDetailPopup> popup = UIManagedPanel::Get<UISeasonPassDetailPopup>()) {
            popup->Open(pass, std::move(onBought));
        }
    }
}

}  // namespace

void PassScreens::OpenMissionPassDetail(std::shared_ptr<Player::MissionPassCache> cache) {
    if (const Ref<UIMissionPassDetailPopup> popup = UIManagedPanel::Get<UIMissionPassDetailPopup>()) {
        // The empty callback means the opener asks for no word of a purchase made from there.
        popup->Open(std::move(cache), {});
    }
}

void PassScreens::OpenSeasonPassDetail(std::shared_ptr<Player::SeasonPassCache> cache) {
    if (const Ref<UISeasonPassDetailPopup> popup = UIManagedPanel::Get<UISeasonPassDetailPopup>()) {
        popup->Open(std::move(cache), {});
    }
}

void PassScreens::RefreshSeasonPassRedDot() {
    if (const Ref<UISeasonPassPopup> popup = UIManagedPanel::Get<UISeasonPassPopup>()) {
        popup->SetRedDot();
    }
}

void SeasonPassScreens::OpenSeasonPass(vantel::SeasonPassType type, std::function<void()> callback) {
    const std::shared_ptr<Player::SeasonPassCache> pass = PassLists::SeasonPassOfType(type);
    const Ref<UISeasonPassDetailPopup> detail = UIManagedPanel::Get<UISeasonPassDetailPopup>();
    // Both are checked before anything is pushed; otherwise the pass list would open with no
    // detail over it.
    if (!pass || !detail) {
        return;
    }
    // The list goes on the stack first, so the detail popup lies on top and closing it leads back
    // to the list.
    PushPanel<UISeasonPassPopup>();
    detail->Open(pass, std::move(callback));
}

bool CanOfferAdPass() {
    // Without the ad-removal package the pass has no price.
    return PassLists::SeasonPassOfType(vantel::SeasonPassType::AdPass) &&
           Player::AdRemovePackage::GetPackageData();
}

void OfferAdPass(std::function<void()> onBought) {
    OfferPass(vantel::SeasonPassType::AdPass, std::move(onBought));
}

bool CanOfferTorchPass() {
    return PassLists::SeasonPassOfType(vantel::SeasonPassType::Torch) != nullptr;
}

void OfferTorchPass(std::function<void()> onBought) {
    OfferPass(vantel::SeasonPassType::Torch, std::move(onBought));
}

void BattleHud::CheckSeasonPass() {
    if (const Ref<UISeasonPassPopup> popup = UIManagedPanel::Get<UISeasonPassPopup>()) {
        popup->CheckSeasonPass();
    }
}

void RewardScreens::OpenSeasonPassInfo(int seasonPassType) {
    // The reward side knows the type only as a number; the cast does not check that it names an
    // existing pass type.
    Player::SeasonPass::OpenSeasonPassInfoPopUp(static_cast<vantel::SeasonPassType>(seasonPassType));
}

void RewardScreens::OpenMissionPassInfo(int missionPassId) {
    Player::MissionPass::OpenMissionPassPurchaseInfoPopUp(missionPassId);
}

}  // namespace ember

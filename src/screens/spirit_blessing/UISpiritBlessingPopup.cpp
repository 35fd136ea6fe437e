/*
 * Offers the spirit blessing in one of two forms: a first invitation with a single confirm button,
 * or a repeated one with yes and no. OpenSpiritBlessingPopup pushes the popup and hands SetUI the
 * form and the caller's callback. The buttons share isAnswering, so one answer is handled at a
 * time, and each completed answer ends in CloseAndCallBack.
 */
#include "screens/spirit_blessing/UISpiritBlessingPopup.h"

#include <utility>

#include "core/time/TimeManager.h"
#include "engine/async/Callback.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/ports/SpiritBlessing.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/spirit_blessing/SpiritBlessingRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/spirit_blessing/UITrackingPromptPopup.h"
#include "services/ads/AdsManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/BackKey.h"

namespace ember {
namespace {

constexpr TextId REFUSED_TEXT{11375};

}  // namespace

REGISTER_COMPONENT(UISpiritBlessingPopup);

// True for the invitation and for the tracking prompt alike, so a caller can treat the two as one
// step.
bool IsSpiritBlessingPopup(const UIManagedPanel& top) {
    return dynamic_cast<const UISpiritBlessingPopup*>(&top) != nullptr ||
           dynamic_cast<const UITrackingPromptPopup*>(&top) != nullptr;
}

void OpenSpiritBlessingPopup(bool isReOpen, std::function<void()> callBack) {
    // A start invites more than once: pushing the open invitation again would close the device's question
    // above it, which counts as a refusal the player never gave.
    const Ref<UISpiritBlessingPopup> open = UIManagedPanel::Get<UISpiritBlessingPopup>();
    if (open && UIPanelStackManager::Instance().Contains(*open)) {
        return;
    }
    // Nothing is set up when the push yields no popup, and the callback is then not called.
    if (Ref<UISpiritBlessingPopup> popup = PushPanel<UISpiritBlessingPopup>()) {
        popup->SetUI(isReOpen, std::move(callBack));
    }
}

void UISpiritBlessingPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_ButtonConfirm", _ButtonConfirm);
    b("_ButtonYES", _ButtonYES);
    b("_ButtonNO", _ButtonNO);
}

void UISpiritBlessingPopup::SetUI(bool isReOpen, std::function<void()> pCallBack) {
    callBack = std::move(pCallBack);
    // The same popup serves later invitations, so the flag left by the last answer has to be
    // cleared or every button would stay dead.
    isAnswering = false;
    _ButtonYES->GetNode().SetActive(isReOpen);
    _ButtonNO->GetNode().SetActive(isReOpen);
    _ButtonConfirm->GetNode().SetActive(!isReOpen);
}

void UISpiritBlessingPopup::OnOpen() {
    Init();
    // The time is noted on showing, not on answering, and from the server's clock.
    UserInfoManager::Instance().Flags().SetLastShowTimeSpiritBlessing(TimeManager::ServerTimeKstNow());
}

void UISpiritBlessingPopup::Init() {
    if (init) {
        return;
    }
    init = true;
    _ButtonConfirm->SetOnClick(this, &UISpiritBlessingPopup::OnClickConfirm);
    _ButtonYES->SetOnClick(this, &UISpiritBlessingPopup::OnClickYes);
    _ButtonNO->SetOnClick(this, &UISpiritBlessingPopup::OnClickNo);
}

void UISpiritBlessingPopup::OnClickConfirm() {
    // exchange sets the flag and returns its old value: the first tap gets false and goes on, a
    // second gets true and stops.
    if (std::exchange(isAnswering, true)) {
        return;
    }
    // The reward does not depend on the reply to the tracking request, which comes afterwards. The
    // popup stays open until that request calls back.
    UserInfoManager::Instance().SpiritBlessing().GetSpiritBlessingReward();
    AdsManager::Instance().RequestATT(Callback(this, &UISpiritBlessingPopup::CloseAndCallBack));
}

void UISpiritBlessingPopup::OnClickYes() {
    if (std::exchange(isAnswering, true)) {
        return;
    }
    // The visit is set before the save, so that the save includes it. The settings open only from
    // the save's answer.
    UserInfoManager::Instance().SpiritBlessing().SetAttVisit(true);
    SaveLoadManager::SaveAll(Callback(this, &UISpiritBlessingPopup::OnSavedBeforeSettings));
}

/// The player comes back from the settings to a saved visit, which the next start reads. A refused upload
/// says so and leaves the offer open, to be answered again.
void UISpiritBlessingPopup::OnSavedBeforeSettings(bool isSuccess) {
    if (!isSuccess) {
        isAnswering = false;
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        return;
    }
    UserInfoManager::Instance().SpiritBlessing().GetSpiritBlessingReward();
    AdsManager::Instance().AppSettings();
    CloseAndCallBack();
}

void UISpiritBlessingPopup::OnClickNo() {
    if (std::exchange(isAnswering, true)) {
        return;
    }
    UserInfoManager::Instance().SpiritBlessing().RunNotApproval();
    CloseAndCallBack();
}

void UISpiritBlessingPopup::CloseAndCallBack() {
    // Closing comes first, so that a panel the callback opens is not on top when this popup goes.
    // The callback may be empty.
    OnBackBtnClick();
    if (callBack) {
        callBack();
    }
}

}  // namespace ember

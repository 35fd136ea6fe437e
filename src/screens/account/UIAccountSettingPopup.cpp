/*
 * Builds one row for each provider on offer when the popup is created, and redraws the rows from
 * the session and the player's account data. Log-out and deletion both pass through one click
 * guard, which `TakeClick` sets and `Update` releases. Log-out asks once, wipes the device and
 * restarts after a delay, while deletion is left to its own popup.
 */
#include "screens/account/UIAccountSettingPopup.h"

#include "core/scene/Routines.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "screens/account/AccountExit.h"
#include "screens/account/UIAccountDeleteConfirmPopup.h"
#include "screens/account/UIPlatformLoginBtn.h"
#include "session/QXVantelManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/Restart.h"

namespace ember {
namespace {

using vantel::LoginProviderKey;

constexpr TextId LOG_OUT_QUESTION_TEXT{10585};
constexpr TextId LOG_OUT_TEXT{9392};
/// The guard lets a button act once in this time.
constexpr float CLICK_GUARD_SECONDS = 0.2F;
// Counted from the wipe, which happens at once.
constexpr float RESTART_DELAY_SECONDS = 2;
/// The values of `LoginProviderKey`, of which the providers are bits 1 to this count less two.
constexpr int PROVIDER_KEY_COUNT = 5;

bool IsOffered(LoginProviderKey key) {
    // Game services and Apple sign-in are not offered for linking.
    return key != LoginProviderKey::Google && key != LoginProviderKey::Apple;
}

}  // namespace

REGISTER_COMPONENT(UIAccountSettingPopup);

void UIAccountSettingPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("btnPrefab", btnPrefab);
    b("scroll_view", scroll_view);
    b.Optional("accountBtns", accountBtns);
    b.Handler("OnClickLogOut", &UIAccountSettingPopup::OnClickLogOut);
    b.Handler("OnClickReset", &UIAccountSettingPopup::OnClickReset);
}

void UIAccountSettingPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    ShowCurrentPlatform();
}

void UIAccountSettingPopup::ShowCurrentPlatform() {
    // Without the template there are no rows to draw, so the redraw is skipped too.
    if (!btnPrefab) {
        return;
    }
    // With a count of 5, `i` runs from 1 to 3 and the keys tried are 2, 4 and 8. A new provider
    // bit needs a higher count, or it gets no row.
    for (int i = 1; i <= PROVIDER_KEY_COUNT - 2; ++i) {
        const auto key = static_cast<LoginProviderKey>(1 << i);
        if (!IsOffered(key)) {
            continue;
        }
        Node* node = btnPrefab.Instantiate(scroll_view.Get());
        Ref<UIPlatformLoginBtn> button(node->GetComponent<UIPlatformLoginBtn>());
        button->SetPlatform(key);
        // Rows are appended and never cleared here, so this method is meant to run once per popup,
        // as `OnCreate` does.
        btns.push_back(button);
    }
    Redraw();
}

void UIAccountSettingPopup::Redraw() {
    const QXVantelManager* session = QXVantelManager::Find();
    // With no session the key is `Undefined`, which none of the rows carries, so no row is
    // highlighted.
    const LoginProviderKey current = session ? session->LoginProviderKey() : LoginProviderKey::Undefined;
    for (const Ref<UIPlatformLoginBtn>& button : btns) {
        const LoginProviderKey key = button->LoginProviderKey();
        button->SetHighlight(key == current);
        // Highlight and check are independent: a provider can be linked without being the one this
        // device signs in with.
        button->SetCheck(UserInfoManager::Instance().Account().HasLinkedProviderKey(key));
    }
}

void UIAccountSettingPopup::SetAccountBtnsState(bool state) {
    if (accountBtns) {
        accountBtns->SetActive(state);
    }
}

bool UIAccountSettingPopup::TakeClick() {
    // Both buttons share the flag, so a press on one also holds back the other.
    if (isClicked) {
        return false;
    }
    isClicked = true;
    return true;
}

void UIAccountSettingPopup::Update() {
    if (!isClicked) {
        return;
    }
    ticker += Time::UnscaledDeltaTime();
    // The time must exceed the limit: with frames of 0.15 seconds the first leaves the guard on,
    // and the second, at 0.30, lifts it.
    if (ticker > CLICK_GUARD_SECONDS) {
        isClicked = false;
        // Reset so that the next guard lasts its full time instead of starting from what is left
        // over.
        ticker = 0;
    }
}

void UIAccountSettingPopup::OnClickLogOut() {
    if (!TakeClick()) {
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(LOG_OUT_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIAccountSettingPopup::MoveToGetOutScene),
         .buttonName = Localization::Dev(LOG_OUT_TEXT)});
}

void UIAccountSettingPopup::OnClickReset() {
    if (!TakeClick()) {
        return;
    }
    PushPanel<UIAccountDeleteConfirmPopup>();
}

void UIAccountSettingPopup::MoveToGetOutScene() {
    // No save is uploaded first: the account is being left.
    AccountExit::WipeDevice();
    // The wait runs on the lasting host, so closing the popup does not stop it.
    GameExtensions::Invoke(RoutineHost(), Callback(this, &UIAccountSettingPopup::MoveToRestartGameScene),
                           RESTART_DELAY_SECONDS, true);
}

void UIAccountSettingPopup::MoveToRestartGameScene() {
    // The qualifier picks the free function; without it the name would find this method, which
    // would call itself without end.
    ember::MoveToRestartGameScene();
}

}  // namespace ember

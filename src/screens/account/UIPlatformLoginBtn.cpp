/*
 * Dresses one provider row and carries a press on it through sign-in, look-up and then either a
 * link or a switch of account. `OnClick` locks the input and starts the Google sign-in, whose
 * answer reaches `SetResult`. If the Google account already has a game account, `OfferSwitch`
 * keeps its auth key while the player answers; otherwise `AsyncAccountLink` links it to the
 * current one. Both roads record the new provider through `ApplyAccountChange`. Each lock taken
 * must be given back through `Unlock`, and the sign-in ended through `SignOut`, once the outcome
 * is known.
 */
#include "screens/account/UIPlatformLoginBtn.h"

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/account/UIAccountLogOutPopup.h"
#include "screens/ports/TitleLogin.h"
#include "services/sign_in/FirebaseWrapper.h"
#include "session/QXVantelManager.h"
#include "session/login/LoginCalls.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/ports/Restart.h"

namespace ember {
namespace {

using vantel::LoginProviderKey;

constexpr TextId GUEST_TEXT{10821};
constexpr TextId GAME_SERVICES_TEXT{10272};
constexpr TextId APPLE_TEXT{9472};
constexpr TextId GOOGLE_ACCOUNT_TEXT{10336};
constexpr TextId ALREADY_LINKED_TEXT{10716};
constexpr TextId GAME_SERVICES_NOTICE_TEXT{15840};
constexpr TextId GAME_SERVICES_BUTTON_TEXT{15841};
constexpr TextId SWITCH_ACCOUNT_TEXT{32126};
constexpr TextId SWITCH_TEXT{32124};
constexpr TextId LINKED_TEXT{10178};
constexpr TextId LINK_FAILED_TEXT{10040};
constexpr TextId FAILURE_BUTTON_TEXT{10803};
constexpr TextId LINKED_ELSEWHERE_TEXT{9786};

LoginCalls& Calls() {
    return QXVantelManager::Instance().Of<LoginCalls>();
}

void ShowOneButtonPopup(TextId message, std::optional<TextId> button = {}, std::function<void()> onOk = {}) {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(message), BtnType::ONE_BTN,
        {.onOkClick = std::move(onOk), .buttonName = button ? Localization::Dev(*button) : std::string()});
}

}  // namespace

REGISTER_COMPONENT(UIPlatformLoginBtn);

void UIPlatformLoginBtn::Bind(Bindings& b) {
    Component::Bind(b);
    b("icon", icon);
    b("text", text);
    b("check", check);
    b("apple_icon", apple_icon);
    b("google_icon", google_icon);
    b("googlePlay_icon", googlePlay_icon);
    b("guest_icon", guest_icon);
    b("highlight", highlight);
    b("backImage", backImage);
    b("initColor", initColor);
    b("appleColor", appleColor);
    b.Handler("OnClick", &UIPlatformLoginBtn::OnClick);
}

// Two keys are easily confused: `Google` is the game services row, and `Gmail` is the Google
// account row. A key without a case is still stored, but the row keeps the look of its template.
void UIPlatformLoginBtn::SetPlatform(vantel::LoginProviderKey lpk) {
    loginProviderKey = lpk;
    const auto dress = [&](TextId name, const std::string& sprite, Color background) {
        text->SetText(Localization::Dev(name));
        ResourceManager::SetSprite(icon, ResourceType::ATLAS_PUBLIC, sprite);
        backImage->SetColor(background);
    };
    switch (lpk) {
        case LoginProviderKey::Guest:
            dress(GUEST_TEXT, guest_icon, initColor);
            break;
        case LoginProviderKey::Google:
            dress(GAME_SERVICES_TEXT, googlePlay_icon, initColor);
            break;
        case LoginProviderKey::Apple:
            dress(APPLE_TEXT, apple_icon, appleColor);
            break;
        case LoginProviderKey::Gmail:
            dress(GOOGLE_ACCOUNT_TEXT, google_icon, initColor);
            break;
        default:
            break;
    }
}

void UIPlatformLoginBtn::SetCheck(bool isOn) {
    isCheck = isOn;
    check->SetActive(isOn);
}

void UIPlatformLoginBtn::SetHighlight(bool isHigh) {
    highlight->SetActive(isHigh);
}

void UIPlatformLoginBtn::OnClick() {
    // A linked provider stops here, before the input is locked or any sign-in is touched.
    if (isCheck) {
        UINoticeManager::ShowDefaultNotice(ALREADY_LINKED_TEXT);
        return;
    }
    InputManager::LockInputEvent(true);
    // Remembers that this button holds the lock, so `Unlock` releases it once and does nothing on
    // a second call.
    isLocked = true;
    // Ends an earlier sign-in first, so the one below starts afresh.
    FirebaseWrapper::SignOut(false);
    if (loginProviderKey == LoginProviderKey::Gmail) {
        FirebaseWrapper::SignInWithGoogle(Callback(this, &UIPlatformLoginBtn::OnFinishLogin), false);
        // Returns with the input still locked; `SetResult` unlocks it when the sign-in has
        // answered.
        return;
    }
    if (loginProviderKey == LoginProviderKey::Google) {
        // Game services only get a notice, with no sign-in and no link, so the lock is released
        // right below.
        CheckShowRemoveGpgsPopup();
    }
    Unlock();
}

void UIPlatformLoginBtn::OnFinishLogin(FirebaseLoginType loginType, const std::string& authkey) {
    SetResult(loginType, authkey);
}

// The key is taken by value because the coroutine goes on using it after its first wait, when the
// string that the sign-in callback passed by reference may be gone.
Task<> UIPlatformLoginBtn::SetResult(FirebaseLoginType loginType, std::string authkey) {
    // A look-up or a link that ends in an error, not an answer, fails as a refusal does.
    try {
        if (loginType == FirebaseLoginType::SUCCESS) {
            const vantel::ResponsePostAuthProviderFind found =
                co_await Calls().FindProvider(loginProviderKey, authkey, {});
            // Both parts are needed for an offer: an answer with a user id but an empty nickname
            // goes on to the link, as does one with id 0.
            if (found.userId != 0 && !found.characterNickname.empty()) {
                // Unlocked before the offer, since the player has to be able to press its buttons.
                Unlock();
                OfferSwitch(found.characterNickname, authkey);
                // Leaves without signing out: the sign-in lasts until the player chooses, and
                // `SwitchAccount` and `KeepAccount` each end it.
                co_return;
            }
            // A refused look-up ends play, and nothing may be linked on the way out.
            if (QXVantelManager::Instance().IsLoaded()) {
                co_await AsyncAccountLink(authkey, {}, {});
            }
        } else {
            ShowLoginFailedPopup();
        }
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception&) {
        ShowLoginFailedPopup();
    }
    // Reached after a link, a refused link, a failed sign-in and a refused look-up alike, so those
    // ways out need no clean-up of their own.
    Unlock();
    SignOut();
}

void UIPlatformLoginBtn::OfferSwitch(const std::string& nickname, const std::string& authkey) {
    // Kept in a field because the answer comes later, through callbacks that take no arguments.
    foundAuthKey = authkey;
    // The agreeing button switches; the other one, "Cancel", keeps the account.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(SWITCH_ACCOUNT_TEXT, nickname), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIPlatformLoginBtn::AskToSwitch),
         .onRightClick = Callback(this, &UIPlatformLoginBtn::KeepAccount),
         .buttonName = Localization::Dev(SWITCH_TEXT),
         .holdOnce = true});
}

void UIPlatformLoginBtn::AskToSwitch() {
    // Agreeing to the offer is only the first step: the switch runs after the typed word and the
    // last question of that popup.
    UIAccountLogOutPopup::Open(Callback(this, &UIPlatformLoginBtn::SwitchAccount));
}

void UIPlatformLoginBtn::SwitchAccount() {
    // The restart is tied to the OK button of the popup that `AfterLogin` shows, so it waits for
    // the player's press.
    AfterLogin(foundAuthKey, {}, [] { MoveToRestartGameScene(); });
    SignOut();
}

void UIPlatformLoginBtn::KeepAccount() {
    // Unlinks before signing out, while the Google sign-in still stands.
    FirebaseWrapper::UnlinkWithFirebase();
    SignOut();
}

Task<> UIPlatformLoginBtn::AsyncAccountLink(std::string authkey, CancellationToken cancellation,
                                            std::function<void()> callback) {
    // A refusal comes back as a value whose `error` is set; it is tested here, not caught.
    const vantel::Vantel409Exception conflict =
        co_await Calls().LinkUserAsync(loginProviderKey, authkey, cancellation);
    if (conflict.error) {
        ShowLoginFailedPopup();
        co_return;
    }
    // Must come before the upload, which sends the sub data that now holds the new provider and
    // auth key.
    ApplyAccountChange(authkey);
    // Awaited, so that the input stays locked until the upload tells how the link ended.
    const bool isSent = co_await SaveLoadManager::UploadNow(LocalSaveDataType::SUB_DATA);
    if (!isSent) {
        ShowLoginFailedPopup();
        co_return;
    }
    ShowOneButtonPopup(LINKED_TEXT, std::nullopt, std::move(callback));
    // The check mark waits for the upload, and from then on a press only shows the already-linked
    // notice.
    SetCheck(true);
}

void UIPlatformLoginBtn::ApplyAccountChange(const std::string& authkey) {
    AccountRules& account = UserInfoManager::Instance().Account();
    account.SetLinkedProviderKey(loginProviderKey);
    TitleLogin::SetLoginProviderKey(loginProviderKey);
    // The device signs in with this provider from now on, as the row shows once the popup is built again.
    SetHighlight(true);
    account.SetUserAuthKey(authkey);
    // Saved last, so that the local copy holds both the provider key and the auth key set above.
    SaveLoadManager::Save(LocalSaveDataType::SUB_DATA);
}

// The road for switching: unlike `AsyncAccountLink` it sends no link request and no upload, and
// relies on the local save made by `ApplyAccountChange`.
void UIPlatformLoginBtn::AfterLogin(const std::string& authkey, CancellationToken /*cancellation*/,
                                    std::function<void()> callback) {
    ApplyAccountChange(authkey);
    ShowOneButtonPopup(LINKED_TEXT, std::nullopt, std::move(callback));
    SetCheck(true);
}

void UIPlatformLoginBtn::SignOut() {
    // Of the rows, only the Google account one signs in through Firebase, so the others have
    // nothing to end.
    if (loginProviderKey == LoginProviderKey::Gmail) {
        FirebaseWrapper::SignOut(false);
    }
}

void UIPlatformLoginBtn::Unlock() {
    if (isLocked) {
        isLocked = false;
        InputManager::UnlockInputEvent();
    }
}

void UIPlatformLoginBtn::ShowLoginFailedPopup() {
    ShowOneButtonPopup(LINK_FAILED_TEXT, FAILURE_BUTTON_TEXT);
}

void UIPlatformLoginBtn::ShowAlreadyLinkedPopup() {
    ShowOneButtonPopup(LINKED_ELSEWHERE_TEXT, FAILURE_BUTTON_TEXT);
}

void UIPlatformLoginBtn::CheckShowRemoveGpgsPopup() {
    ShowOneButtonPopup(GAME_SERVICES_NOTICE_TEXT, GAME_SERVICES_BUTTON_TEXT);
}

}  // namespace ember

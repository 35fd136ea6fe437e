#pragma once

#include <functional>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "sdk/auth/AuthRecords.h"

namespace ember {

class Image;
class Text;
enum class FirebaseLoginType;

/// One sign-in provider of the account settings: its icon and name, a highlight when the device signs in
/// with it, and a check mark when it is linked. A press links a Google account to this account, or offers to
/// move the device to the account that the Google account already has.
class UIPlatformLoginBtn : public Component {
public:
    void SetPlatform(vantel::LoginProviderKey lpk);
    void SetCheck(bool isOn);
    void SetHighlight(bool isHigh);

    void OnClick();
    Task<> SetResult(FirebaseLoginType loginType, std::string authkey);
    Task<> AsyncAccountLink(std::string authkey, CancellationToken cancellation,
                            std::function<void()> callback);
    void AfterLogin(const std::string& authkey, CancellationToken cancellation,
                    std::function<void()> callback);
    void SignOut();

    void ShowLoginFailedPopup();
    void ShowAlreadyLinkedPopup();
    void CheckShowRemoveGpgsPopup();

    vantel::LoginProviderKey LoginProviderKey() const { return loginProviderKey; }
    bool IsCheck() const { return isCheck; }

    void Bind(Bindings& b) override;

private:
    void OnFinishLogin(FirebaseLoginType loginType, const std::string& authkey);
    void ApplyAccountChange(const std::string& authkey);
    void Unlock();
    void KeepAccount();
    void OfferSwitch(const std::string& nickname, const std::string& authkey);
    void AskToSwitch();
    void SwitchAccount();

    Ref<Image> icon;
    Ref<Text> text;
    Ref<Node> check;
    std::string apple_icon;
    std::string google_icon;
    std::string googlePlay_icon;
    std::string guest_icon;
    Ref<Node> highlight;
    Ref<Image> backImage;
    Color initColor = Color::White();
    Color appleColor{0, 0, 0, 1};

    vantel::LoginProviderKey loginProviderKey = vantel::LoginProviderKey::Undefined;
    bool isCheck = false;
    /// The lock that spans the sign-in, the look-up, the link and the upload of the linked account.
    bool isLocked = false;
    /// The auth key of the account that the Google account already has, while the player chooses.
    std::string foundAuthKey;
};

}  // namespace ember

#pragma once

namespace ember::vantel {
enum class LoginProviderKey;
}

namespace ember::TitleLogin {

/// `TitleScene.SetLoginProviderKey`: the provider that the next start signs in with, kept by the session
/// and in the preferences.
void SetLoginProviderKey(vantel::LoginProviderKey key);

}  // namespace ember::TitleLogin

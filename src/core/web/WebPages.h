#pragma once

#include "core/ports/WebView.h"

namespace ember::Common {

/// In the browser, or the app that handles the address.
void OpenURL(const std::string& url);

/// In the in-app web view, unless the player has switched that off.
void ShowWebView(const std::string& url);
void OnWebViewCallBack(WebViewEvent type, std::string_view data, std::string_view error);

/// The game's own page in each store.
void OpenGoogleMarket();
void OpenAppStore();

/// The first Android store that is installed, if any.
std::optional<std::string> GetFromInstalledMarket();
bool IsAppInstalled(std::string_view packageName);

}  // namespace ember::Common

namespace ember::KvUtill {

/// Whether it is an absolute http or https address.
bool IsValidURL(std::string_view url);

}  // namespace ember::KvUtill

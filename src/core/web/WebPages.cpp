/*
 * Opens web addresses and store pages, tells which Android store is installed, and checks the form
 * of an address. Whatever leaves the game goes through OpenURL to the device, and ShowWebView
 * falls back on it when the in-app view is switched off.
 */
#include "core/web/WebPages.h"

#include "core/options/OptionManager.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

namespace ember::Common {
namespace {

struct Market {
    std::string_view packageName;
    std::string_view name;
};

// The order matters: GetFromInstalledMarket returns the first match, so a device with both the
// first and the last store reports the first.
constexpr Market MARKETS[] = {
    {"com.android.vending", "GooglePlayStore"},
    {"com.amazon.venezia", "AmazonStore"},
    {"com.skt.skaf.A000Z00040", "OneStore"},
    {"com.sec.android.app.samsungapps", "GalaxyStore"},
};

}  // namespace

void OpenURL(const std::string& url) {
    Device::Current().OpenUrl(url);
}

void ShowWebView(const std::string& url) {
    if (OptionManager::GetOption(OptionType::TURN_ON_WEB_VIEW) == 0) {
        OpenURL(url);
        return;
    }

    WebViewRequest request;
    request.url = url;
    request.customSchemes = {"USER_ CUSTOM_SCHEME"};
    request.callback = OnWebViewCallBack;
    OpenWebView(request);
}

// Both texts are ignored, and events other than these three pass without a log line.
void OnWebViewCallBack(WebViewEvent type, std::string_view, std::string_view) {
    if (type == WebViewEvent::OPEN) {
        Log::Info("[OnOpenCallback] succeeded.");
    } else if (type == WebViewEvent::CLOSE) {
        Log::Info("[OnCloseCallback] succeeded.");
    } else if (type == WebViewEvent::SCHEME) {
        Log::Info("[OnSchemeEvent] succeeded.");
    }
}

void OpenGoogleMarket() {
    OpenURL(Format("market://details?id={0}", Settings::Current().packageName));
}

void OpenAppStore() {
    const Settings& settings = Settings::Current();
    // The path starts with its own slash, so the address in the settings must end without one.
    OpenURL(settings.appStoreUrl + Format("/app/id{0}", settings.appStoreId));
}

std::optional<std::string> GetFromInstalledMarket() {
    for (const Market& market : MARKETS) {
        if (IsAppInstalled(market.packageName)) {
            return std::string(market.name);
        }
    }
    return std::nullopt;
}

bool IsAppInstalled(std::string_view packageName) {
    return Device::Current().IsAppInstalled(packageName);
}

}  // namespace ember::Common

namespace ember::KvUtill {

bool IsValidURL(std::string_view url) {
    // An optional user, a host name or a bracketed IPv6 address, an optional port, and then anything.
    static const Regex WEB_ADDRESS(R"(^https?://([^\s/?#@]*@)?([\w.-]+|\[[\da-f:.]+\])(:\d*)?([/?#].*)?$)",
                                   Regex::Case::Ignore);
    return WEB_ADDRESS.IsMatch(TrimView(url));
}

}  // namespace ember::KvUtill

/*
 * Describes a web page to open inside the app: the caller fills in a `WebViewRequest`, hands it to
 * `OpenWebView` and receives events through its callback.
 */
#pragma once

// What the core needs of the in-app web view.

namespace ember {

enum class WebViewStyle {
    POPUP = 0,
    FULL_SCREEN = 1,
};

// The numbers are explicit and have a gap after 1.
enum class WebViewEvent {
    OPEN = 0,
    CLOSE = 1,
    SCHEME = 5,
};

struct WebViewRequest {
    std::string url;
    WebViewStyle style = WebViewStyle::POPUP;
    bool clearCookies = false;
    bool clearCache = false;
    bool showNavigationBar = true;
    std::string title;
    bool showBackButton = true;
    bool showForwardButton = true;
    std::vector<std::string> customSchemes;
    std::function<void(WebViewEvent type, std::string_view data, std::string_view error)> callback;
};

void OpenWebView(const WebViewRequest& request);

}  // namespace ember

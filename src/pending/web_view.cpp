/*
 * Serves a web view request by having the current device open its URL.
 */
#include "core/ports/WebView.h"
#include "engine/platform/Device.h"

namespace ember {

void OpenWebView(const WebViewRequest& request) {
    Device::Current().OpenUrl(request.url);
}

}  // namespace ember

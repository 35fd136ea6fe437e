/*
 * Fetches pages of the game's own site, draws them in an HtmlPage and keeps a back-and-forward
 * history of them. OpenWebView hands other addresses to the device; Show loads the page first and
 * pushes the popup once it has arrived. Show, Go and Follow all fetch through Load and change
 * history and shown after it has answered true, so a failed page leaves both as they were.
 * isLoading keeps a second load from starting meanwhile, and pageCount tells the picture fetches
 * of an earlier page to stop. The opener hears of openings, closings and custom links through
 * Announce.
 */
#include "screens/web_view/UIWebViewPopup.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/async/RaisedFlag.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Sprites.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/HtmlPage.h"
#include "engine/widgets/PointerTriggers.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/PanelOpening.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId PAGE_ERROR_TEXT{987201};
/// The band's title for a page that names none, as a picture alone.
constexpr TextId UNTITLED_PAGE_TEXT{987204};
constexpr int HTTP_OK = 200;
constexpr float PAGE_TIMEOUT_SECONDS = 15;
constexpr std::string_view PAGE_TYPE = "text/html";
constexpr std::string_view PICTURE_TYPES[] = {"image/png", "image/jpeg"};
constexpr std::string_view STYLESHEET_TYPE = "text/css";
constexpr Vector2 PAGE_TOP{0, 1};
/// Above either a picture is left out, as one that would take too long to fetch or too much to hold.
constexpr size_t MAX_PICTURE_BYTES = 8 * 1024 * 1024;
// Worked out in 64 bits: 16,777,216 pixels. A picture of 4096 by 4096 still passes, one of 4097 by
// 4096 does not.
constexpr int64_t MAX_PICTURE_PIXELS = int64_t{4096} * 4096;

std::string TypeOf(const HttpResponse& answer) {
    return answer.headers.Find("Content-Type").value_or("");
}

bool IsPicture(const HttpResponse& answer) {
    // Compared by prefix, because the header may carry parameters after the type, as in
    // "image/png; name=x".
    return std::ranges::any_of(PICTURE_TYPES,
                               [&answer](std::string_view type) { return TypeOf(answer).starts_with(type); });
}

/// What the address answered, or why it answered nothing that can be shown.
Task<HttpResponse> Fetch(std::string url) {
    HttpRequest get{.url = std::move(url), .timeoutSeconds = PAGE_TIMEOUT_SECONDS};
    HttpResponse answer = co_await Http::Send(std::move(get));
    answer.RequireSuccess();
    // Any status but 200 is refused, so a 204, which brings no body, is reported as an error and
    // not shown as an empty page.
    if (answer.status != HTTP_OK) {
        throw ParseError(Format("The page answered {0}", answer.status));
    }
    co_return answer;
}

/// The picture in those bytes, or why it cannot be shown.
Sprite PictureOf(std::string_view bytes) {
    if (bytes.size() > MAX_PICTURE_BYTES) {
        throw ParseError("The picture is too large");
    }
    // The dimensions are checked before the sprite is made, because a small file can unpack into a
    // very large picture.
    const std::optional<PixelSize> size = ImageCodec::SizeOf(bytes);
    if (!size || size->width <= 0 || size->height <= 0) {
        throw ParseError("The address holds no picture");
    }
    // Widening one side first makes the product 64-bit; 65,536 by 65,536 would overflow an int.
    if (int64_t{size->width} * size->height > MAX_PICTURE_PIXELS) {
        throw ParseError("The picture is too large");
    }
    Sprite picture = Sprites::FromImage(bytes);
    if (!picture) {
        throw ParseError("The picture cannot be read");
    }
    return picture;
}

/// As an attribute's value may hold it.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    // One pass over the input, so the "&" of an entity just written is not escaped again: "a&b"
    // becomes "a&amp;b".
    for (const char letter : text) {
        switch (letter) {
            case '&':
                escaped += "&amp;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += letter;
        }
    }
    return escaped;
}

/// A picture alone, as a browser shows one.
std::string PicturePage(const std::string& url) {
    return R"(<html><body style="margin:0"><img style="display:block" src=")" + EscapeHtml(url) +
           R"("></body></html>)";
}

/// The opening of the panel in front, or none over the main screen.
std::optional<PanelOpening> OpeningInFront() {
    const UIPanelStackManager* stack = UIPanelStackManager::Find();
    const UIManagedPanel* front = stack ? stack->FrontPanel() : nullptr;
    // Over the main screen the answer is nullopt, and two such answers compare equal, so Show can
    // also tell that no panel has come in front.
    return front ? std::optional(PanelOpening(*front)) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(UIWebViewPopup);

void OpenWebView(const WebViewRequest& request) {
    if (!UIWebViewPopup::IsOwnPage(request.url)) {
        Device::Current().OpenUrl(request.url);
        return;
    }
    UIWebViewPopup::Show(request);
}

bool UIWebViewPopup::IsOwnPage(const std::string& url) {
    const std::string& site = Settings::Current().webSiteUrl;
    return !site.empty() && url.starts_with(site + "/");
}

Task<> UIWebViewPopup::Show(WebViewRequest request) {
    const Ref<UIWebViewPopup> popup = UIManagedPanel::Get<UIWebViewPopup>();
    // A popup that is busy drops the new request, because both loads would write to the same page
    // and request.
    if (!popup || popup->isLoading) {
        co_return;
    }
    // The page opens over the screen that asked for it: a player who went on meanwhile stays where they went.
    const std::optional<PanelOpening> asker = OpeningInFront();
    const std::string url = request.url;
    // The request is put in place before the load because ShowPage takes the title from it; the
    // old one is kept to be put back if the popup does not open. The address was copied above,
    // since the request is moved from here.
    WebViewRequest previous = std::exchange(popup->request, std::move(request));
    if (!co_await popup->Load(url) || OpeningInFront() != asker) {
        popup->request = std::move(previous);
        co_return;
    }
    // Each opening starts a new history, so back does not lead to pages of an earlier one.
    popup->history = {url};
    popup->shown = 0;
    popup->RefreshNavigation();
    PushPanel(*popup);
    popup->Announce(WebViewEvent::OPEN, url);
}

void UIWebViewPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_navigationBar", _navigationBar);
    b("_buttonBack", _buttonBack);
    b("_buttonForward", _buttonForward);
    b("_pageScroll", _pageScroll);
    b("_pageRoot", _pageRoot);
    b.Handler("OnClickBack", &UIWebViewPopup::OnClickBack);
    b.Handler("OnClickForward", &UIWebViewPopup::OnClickForward);
}

HtmlPage& UIWebViewPopup::Page() {
    if (!page) {
        // The component is kept in page, so the press handler is subscribed once and a tap is
        // followed once.
        page = _pageRoot->AddComponent<HtmlPage>();
        _pageRoot->AddComponent<PressTrigger>()->clicked.Subscribe(this, &UIWebViewPopup::FollowLink);
    }
    return *page;
}

void UIWebViewPopup::OnClose() {
    Announce(WebViewEvent::CLOSE);
}

void UIWebViewPopup::OnClickBack() {
    Go(-1);
}

void UIWebViewPopup::OnClickForward() {
    Go(1);
}

Task<bool> UIWebViewPopup::Load(std::string url) {
    // Stays raised for the whole scope, the wait for the style sheets included, and is tied to it
    // so that every way out lowers it.
    const RaisedFlag loading(isLoading);
    try {
        const HttpResponse answer = co_await Fetch(url);
        if (IsPicture(answer)) {
            // Decoded before ShowPage, so that a picture that cannot be shown throws while the
            // previous page is still in place.
            Sprite picture = PictureOf(answer.body);
            ShowPage(PicturePage(url), url);
            // Given under the same address that PicturePage wrote into the img tag, and after
            // SetHtml, so that the page has the element to put it in.
            Page().SetPicture(url, std::move(picture));
        } else if (TypeOf(answer).starts_with(PAGE_TYPE)) {
            ShowPage(answer.body, url);
            co_await LoadStylesheets();
        } else {
            throw ParseError("The address holds no web page");
        }
    } catch (const Error& error) {
        DebugWrapper::LogWarningFormat("The page {0} could not be shown - {1}", url, error.what());
        UINoticeManager::ShowDefaultNotice(PAGE_ERROR_TEXT);
        co_return false;
    }
    // Not awaited: Load answers true while the pictures are still arriving. The new number makes
    // the loop of the page before stop at its next check.
    LoadPictures(++pageCount);
    co_return true;
}

// Awaited while the page loads, so that it is first seen in its own style; one that cannot be fetched leaves
// it a plain page.
Task<> UIWebViewPopup::LoadStylesheets() {
    for (const std::string& url : Page().WantedStylesheets()) {
        // Only the site's own, as for pictures.
        if (!IsOwnPage(url)) {
            continue;
        }
        try {
            const HttpResponse answer = co_await Fetch(url);
            if (!TypeOf(answer).starts_with(STYLESHEET_TYPE)) {
                throw ParseError("The address holds no style sheet");
            }
            Page().SetStylesheet(url, answer.body);
        } catch (const Error& error) {
            DebugWrapper::LogWarningFormat("The style sheet {0} could not be read - {1}", url, error.what());
        }
    }
}

Task<> UIWebViewPopup::LoadPictures(int forPage) {
    for (const std::string& url : Page().WantedPictures()) {
        // Only the site's own: a page is not to reach elsewhere unasked.
        if (!IsOwnPage(url)) {
            continue;
        }
        try {
            const HttpResponse answer = co_await Fetch(url);
            Sprite picture = PictureOf(answer.body);
            // Compared after the wait, since another page may have been shown during it.
            if (forPage == pageCount) {
                Page().SetPicture(url, std::move(picture));
            }
        } catch (const Error& error) {
            // The page reads on without it, as a browser's does.
            DebugWrapper::LogWarningFormat("The picture {0} could not be shown - {1}", url, error.what());
        }
        // Checked after a failed fetch too, so the remaining addresses of a page that is gone are
        // not fetched.
        if (forPage != pageCount) {
            co_return;
        }
    }
}

void UIWebViewPopup::ShowPage(const std::string& html, const std::string& url) {
    Page().SetHtml(html, url);
    // The request's title wins for every page shown under it; the page's own is read after
    // SetHtml, so that it belongs to the new page.
    const std::string title = request.title.empty() ? Page().Title() : request.title;
    _textTitle->SetText(title.empty() ? Localization::Dev(UNTITLED_PAGE_TEXT) : title);
    _pageScroll->SetNormalizedPosition(PAGE_TOP);
}

Task<> UIWebViewPopup::Go(int step) {
    // Signed arithmetic, so that a step back from the first page gives -1, which the check
    // refuses; with size_t it would wrap to a huge index.
    const int64_t target = static_cast<int64_t>(shown) + step;
    if (isLoading || target < 0 || target >= std::ssize(history)) {
        co_return;
    }
    const auto index = static_cast<size_t>(target);
    if (co_await Load(history[index])) {
        // Moved once the page is shown, so a failed load leaves the buttons matching the page
        // still on show.
        shown = index;
        RefreshNavigation();
    }
}

void UIWebViewPopup::FollowLink(const PointerEvent& event) {
    const std::string link = Page().LinkAt(event.position);
    if (link.empty() || isLoading) {
        return;
    }
    // Tested before the address checks, so that a link in one of the opener's schemes reaches its
    // callback and is not opened as an address.
    if (IsCustomScheme(link)) {
        Announce(WebViewEvent::SCHEME, link);
    } else if (IsOwnPage(link)) {
        Follow(link);
    } else {
        Device::Current().OpenUrl(link);
    }
}

Task<> UIWebViewPopup::Follow(std::string link) {
    if (co_await Load(link)) {
        // Drops the pages ahead, as a browser does: with A, B, C and B on show, following D leaves
        // A, B, D, and shown becomes 2.
        history.resize(shown + 1);
        history.push_back(std::move(link));
        shown = history.size() - 1;
        RefreshNavigation();
    }
}

bool UIWebViewPopup::IsCustomScheme(const std::string& link) const {
    // The colon makes the whole scheme match: "app" takes "app:close" but not "apple:close".
    return std::ranges::any_of(request.customSchemes,
                               [&link](const std::string& scheme) { return link.starts_with(scheme + ":"); });
}

void UIWebViewPopup::RefreshNavigation() {
    _navigationBar->SetActive(request.showNavigationBar);
    _buttonBack->GetNode().SetActive(request.showBackButton);
    _buttonForward->GetNode().SetActive(request.showForwardButton);
    _buttonBack->SetInteractable(shown > 0);
    // Written as an addition because size() - 1 would wrap on an empty history.
    _buttonForward->SetInteractable(shown + 1 < history.size());
}

void UIWebViewPopup::Announce(WebViewEvent event, std::string_view data) const {
    // The callback is optional. OnClose passes no data, so a closing arrives with an empty text.
    if (request.callback) {
        request.callback(event, data, "");
    }
}

}  // namespace ember

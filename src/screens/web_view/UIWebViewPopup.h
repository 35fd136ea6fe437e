#pragma once

#include <string>
#include <vector>

#include "core/ports/WebView.h"
#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class HtmlPage;
class ScrollView;
class Text;
struct PointerEvent;

/// The pages of the game's own site, such as its terms, shown in a popup of the game and drawn by it. A link
/// to another of them opens here, and any other address in the browser. A page that cannot be fetched, or
/// that is malformed or too large, is reported and leaves the popup as it was.
class UIWebViewPopup : public UIManagedPanel {
public:
    /// Whether the address is a page of the game's own site.
    static bool IsOwnPage(const std::string& url);
    /// Opens the popup once the request's page has arrived, over the screen that asked for it if it is still
    /// in front.
    static Task<> Show(WebViewRequest request);

    void OnClickBack();
    void OnClickForward();

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;

private:
    /// Made on first use, once the template is bound.
    HtmlPage& Page();
    /// Fetches and shows the page; true when it is shown.
    Task<bool> Load(std::string url);
    void ShowPage(const std::string& html, const std::string& url);
    /// Fetches the style sheets of the page on show, from the site alone.
    Task<> LoadStylesheets();
    /// Fetches the pictures of the page on show, and stops once another is shown.
    Task<> LoadPictures(int forPage);
    Task<> Go(int step);
    void FollowLink(const PointerEvent& event);
    /// Opens a link to another of the site's pages, after the one on show.
    Task<> Follow(std::string link);
    /// A link of one of the request's own schemes goes back to its opener.
    bool IsCustomScheme(const std::string& link) const;
    void RefreshNavigation();
    void Announce(WebViewEvent event, std::string_view data = {}) const;

    Ref<Text> _textTitle;
    Ref<Node> _navigationBar;
    Ref<Button> _buttonBack;
    Ref<Button> _buttonForward;
    Ref<ScrollView> _pageScroll;
    Ref<Node> _pageRoot;
    Ref<HtmlPage> page;

    WebViewRequest request;
    /// The addresses shown, oldest first, and the one on show.
    std::vector<std::string> history;
    size_t shown = 0;
    bool isLoading = false;
    /// Counts the pages shown, so that the pictures of one that is gone are not given to the next.
    int pageCount = 0;
};

}  // namespace ember

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace ember {

/// A web page, laid out at the width of its rectangle and drawn with the game's own fonts: texts, boxes,
/// borders, lists, links and pictures. A picture takes no room until its holder hands it over with
/// `SetPicture`, so a page reads at once and its pictures follow. A linked style sheet is the holder's to
/// fetch as well: until `SetStylesheet` gives it, the page reads as a plain one, in the viewer's own style.
/// Its natural height is that of the whole page, so that a scroll view can hold it.
class HtmlPage : public Graphic {
public:
    /// A page above this is refused unread.
    static constexpr size_t MAX_BYTES = 256 * 1024;
    /// A style sheet above this is refused unread.
    static constexpr size_t MAX_STYLESHEET_BYTES = 64 * 1024;
    /// Canvas units to a CSS pixel, so that a page's text reads as it would on a phone.
    static constexpr float SCALE = 2.5f;

    HtmlPage();
    ~HtmlPage() override;

    /// Shows the page, whose links are relative to `url`. Throws `ParseError` for one above `MAX_BYTES`, one
    /// that is not UTF-8 text or one with nothing to show; the page shown before then stays as it was.
    void SetHtml(std::string_view html, const std::string& url);
    bool HasPage() const;
    /// That of its "title" element; empty without one.
    std::string Title() const;

    /// The absolute addresses of the pictures that the page shows and that it has not been given, in the
    /// order they appear.
    std::vector<std::string> WantedPictures() const;
    /// Shows the picture wherever the page names that address, and lays the page out again around it.
    void SetPicture(const std::string& url, Sprite picture);

    /// The absolute addresses of the style sheets that the page links and that it has not been given, in the
    /// order they appear.
    std::vector<std::string> WantedStylesheets() const;
    /// Reads the page again with the sheet, which is kept for every later page that links that address.
    /// Throws `ParseError` for a sheet above `MAX_STYLESHEET_BYTES` or one that is not UTF-8 text, and
    /// leaves the page as it was.
    void SetStylesheet(const std::string& url, std::string css);

    /// The address of the link under a point of the canvas, made absolute, or as it is written when it is no
    /// web address; empty where there is none.
    std::string LinkAt(Vector2 worldPoint);

    float NaturalHeight(float width) const override;
    void Paint(const Painter& painter, const Rect& rect) const override;

private:
    class Document;
    std::unique_ptr<Document> document;
};

}  // namespace ember

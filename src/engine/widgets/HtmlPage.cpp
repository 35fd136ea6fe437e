#include "engine/widgets/HtmlPage.h"

#include <litehtml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Unicode.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/TextLayout.h"
#include "engine/graphics/text/LineBreaking.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Url.h"
#include "engine/widgets/RectTransform.h"

namespace ember {
namespace {

constexpr const char* MASTER_STYLESHEET = "web/master.css";
constexpr int DEFAULT_FONT_SIZE = 16;
constexpr const char* DEFAULT_FONT_NAME = "sans-serif";
constexpr int BOLD_WEIGHT = 600;
constexpr float PIXELS_PER_INCH = 96;
constexpr float POINTS_PER_INCH = 72;
constexpr int COLOR_BITS = 8;
/// Of a line's height, for the metrics that the layout asks for.
constexpr float ASCENT_SHARE = 0.8f;
constexpr float X_HEIGHT_SHARE = 0.5f;
/// Of a list's line, for the bullet.
constexpr float BULLET_SHARE = 0.35f;
constexpr float FULL_BYTE = 255.0f;

/// As browsers cap it: the layout recurses once a level, so a page nested deeper could exhaust the stack.
constexpr int MAX_NESTING = 512;
/// A page's own style is one sheet or two; what it links beyond these it reads without.
constexpr size_t MAX_WANTED_SHEETS = 8;
/// Elements that never hold others, and so take no level.
constexpr std::string_view EMPTY_ELEMENTS[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                               "input", "link", "meta", "param", "source", "track", "wbr"};

struct Font {
    float size = DEFAULT_FONT_SIZE;
    bool bold = false;
    bool underlined = false;
};

Color ColorOf(const litehtml::web_color& color) {
    return {static_cast<float>(color.red) / FULL_BYTE, static_cast<float>(color.green) / FULL_BYTE,
            static_cast<float>(color.blue) / FULL_BYTE, static_cast<float>(color.alpha) / FULL_BYTE};
}

/// The white space of HTML, which parts words; a no-break space does not.
bool IsHtmlSpace(char32_t codePoint) {
    return codePoint == ' ' || codePoint == '\t' || codePoint == '\n' || codePoint == '\r' ||
           codePoint == '\f';
}

void EndWord(std::string& word, const std::function<void(const char*)>& onWord) {
    if (!word.empty()) {
        onWord(word.c_str());
        word.clear();
    }
}

std::string_view TagNameAt(std::string_view html, size_t start) {
    const size_t end = html.find_first_of(" \t\r\n/>", start);
    return html.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

/// Whether the tag at that "<" opens an element that can hold others.
bool OpensHolder(std::string_view html, size_t at) {
    if (at + 1 >= html.size() || !std::isalpha(static_cast<unsigned char>(html[at + 1]))) {
        return false;
    }
    const size_t close = html.find('>', at);
    if (close != std::string_view::npos && html[close - 1] == '/') {
        return false;
    }
    const std::string name = ToLower(TagNameAt(html, at + 1));
    return std::ranges::find(EMPTY_ELEMENTS, name) == std::end(EMPTY_ELEMENTS);
}

/// An upper bound of how deep the elements nest, from their tags alone: an element that is left open counts
/// as holding all that follows it.
int NestingOf(std::string_view html) {
    int depth = 0;
    int deepest = 0;
    for (size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        if (at + 1 < html.size() && html[at + 1] == '/') {
            depth = std::max(0, depth - 1);
        } else if (OpensHolder(html, at)) {
            deepest = std::max(deepest, ++depth);
        }
    }
    return deepest;
}

/// Whether the body has anything to read or look at.
bool HasContent(const litehtml::document::ptr& document) {
    const litehtml::element::ptr body =
        document && document->root() ? document->root()->select_one("body") : nullptr;
    if (!body) {
        return false;
    }
    if (body->select_one("img")) {
        return true;
    }
    std::string text;
    body->get_text(text);
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

litehtml::context& SharedContext() {
    static litehtml::context context = [] {
        litehtml::context loaded;
        loaded.load_master_stylesheet(Assets::Read(MASTER_STYLESHEET).c_str());
        return loaded;
    }();
    return context;
}

}  // namespace

/// The page's layout, and what it asks of the game to measure and draw it. Lengths are in CSS pixels, y down
/// from the page's top, until `CanvasRect` turns them into the painter's.
class HtmlPage::Document final : public litehtml::document_container {
public:
    /// A new page asks for its own pictures, even those that the one before had been given.
    void Load(std::string_view html, const std::string& url) {
        std::map<std::string, Sprite> oldPictures = std::exchange(pictures, {});
        try {
            Parse(std::string(html), url);
        } catch (const ParseError&) {
            pictures = std::move(oldPictures);
            throw;
        }
    }

    /// The sheet is kept even when the page is gone, for the next page that links it.
    void SetStylesheet(const std::string& url, std::string css) {
        sheets.insert_or_assign(url, std::move(css));
        if (page && std::ranges::find(wantedSheets, url) != wantedSheets.end()) {
            Parse(source, baseUrl);
        }
    }

    bool HasPage() const { return page != nullptr; }
    const std::string& Title() const { return title; }
    const std::vector<std::string>& WantedPictures() const { return wanted; }
    const std::vector<std::string>& WantedStylesheets() const { return wantedSheets; }

    void SetPicture(const std::string& url, Sprite picture) {
        if (!picture || std::erase(wanted, url) == 0) {
            return;
        }
        pictures.insert_or_assign(url, std::move(picture));
        // The pictures' boxes are measured at each layout.
        laidOutWidth = 0;
    }

    /// In canvas units.
    float Height(float width) {
        LayOut(width);
        return page ? static_cast<float>(page->height()) * SCALE : 0;
    }

    void Draw(const Painter& painter, const Rect& rect, float alpha) {
        if (!page) {
            return;
        }
        LayOut(rect.width);
        target = Target{.painter = painter, .rect = rect, .alpha = alpha};
        clips.clear();
        const litehtml::position visible(0, 0, page->width(), page->height());
        page->draw(0, 0, 0, &visible);
    }

    std::string LinkAt(Vector2 point, const Rect& rect) {
        if (!page) {
            return "";
        }
        LayOut(rect.width);
        const int x = static_cast<int>((point.x - rect.x) / SCALE);
        const int y = static_cast<int>((rect.YMax() - point.y) / SCALE);
        for (litehtml::element::ptr at = page->root()->get_element_by_point(x, y, x, y); at;
             at = at->parent()) {
            const char* href = at->get_attr("href");
            if (href && std::string_view(at->get_tagName()) == "a") {
                const std::string resolved = Url::Resolve(baseUrl, href);
                return resolved.empty() ? href : resolved;
            }
        }
        return "";
    }

    litehtml::uint_ptr create_font(const litehtml::tchar_t* /*faceName*/, int size, int weight,
                                   litehtml::font_style /*italic*/, unsigned int decoration,
                                   litehtml::font_metrics* metrics) override {
        auto& font = fonts.emplace_back(std::make_unique<Font>(
            Font{.size = static_cast<float>(size),
                 .bold = weight >= BOLD_WEIGHT,
                 .underlined = (decoration & litehtml::font_decoration_underline) != 0}));
        const float lineHeight = LayoutOf("x", *font).LineHeight() / SCALE;
        metrics->height = static_cast<int>(std::ceil(lineHeight));
        metrics->ascent = static_cast<int>(std::round(lineHeight * ASCENT_SHARE));
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = static_cast<int>(std::round(lineHeight * X_HEIGHT_SHARE));
        metrics->draw_spaces = font->underlined;
        return reinterpret_cast<litehtml::uint_ptr>(font.get());
    }

    // Fonts live as long as the page, for its layouts keep pointers to them.
    void delete_font(litehtml::uint_ptr /*font*/) override {}

    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override {
        const Font& face = FontOf(font);
        const std::string_view words(text);
        // A measure leaves out the blanks at the ends of a text, and the page sets its blanks apart.
        const float blanks = static_cast<float>(std::ranges::count(words, ' ')) * SpaceWidth(face);
        const float width = words.find_first_not_of(' ') == std::string_view::npos
                                ? blanks
                                : LayoutOf(text, face).Measure().x;
        return static_cast<int>(std::ceil(width / SCALE));
    }

    void draw_text(litehtml::uint_ptr /*hdc*/, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& pos) override {
        const Font& face = FontOf(font);
        const Rect box = CanvasRect(pos);
        const Color shade = Faded(ColorOf(color));
        Current().DrawText(LayoutOf(text, face), box, shade);
        if (face.underlined) {
            Current().FillRect({box.x, box.y, box.width, SCALE}, shade);
        }
    }

    int pt_to_px(int pt) const override {
        return static_cast<int>(std::round(static_cast<float>(pt) * PIXELS_PER_INCH / POINTS_PER_INCH));
    }
    int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
    const litehtml::tchar_t* get_default_font_name() const override { return DEFAULT_FONT_NAME; }

    void draw_list_marker(litehtml::uint_ptr /*hdc*/, const litehtml::list_marker& marker) override {
        if (marker.marker_type == litehtml::list_style_type_none) {
            return;
        }
        const Rect line = CanvasRect(marker.pos);
        const float side = std::min(line.width, line.height) * BULLET_SHARE * 2;
        const Vector2 middle = line.Center();
        Current().FillRect({middle.x - side / 2, middle.y - side / 2, side, side},
                           Faded(ColorOf(marker.color)));
    }

    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                    bool /*redrawOnReady*/) override {
        const std::string url = PictureUrl(src, baseurl);
        if (!url.empty() && !pictures.contains(url) && std::ranges::find(wanted, url) == wanted.end()) {
            wanted.push_back(url);
        }
    }

    // In CSS pixels, one to each of the picture's, as a browser takes them; the style sheet keeps a wide
    // one within the page.
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                        litehtml::size& size) override {
        const Sprite* picture = PictureOf(src, baseurl);
        size.width = picture ? static_cast<int>(picture->Size().x) : 0;
        size.height = picture ? static_cast<int>(picture->Size().y) : 0;
    }

    void draw_background(litehtml::uint_ptr /*hdc*/, const litehtml::background_paint& background) override {
        if (background.color.alpha > 0) {
            Current().FillRect(CanvasRect(background.clip_box), Faded(ColorOf(background.color)));
        }
        if (const Sprite* picture = PictureOf(background.image.c_str(), background.baseurl.c_str())) {
            const litehtml::position placed(background.position_x, background.position_y,
                                            background.image_size.width, background.image_size.height);
            Current()
                .Clipped(CanvasRect(background.clip_box))
                .Faded(target->alpha)
                .DrawSprite(*picture, CanvasRect(placed), {.fit = SpriteFit::Stretch});
        }
    }

    void draw_borders(litehtml::uint_ptr /*hdc*/, const litehtml::borders& borders,
                      const litehtml::position& pos, bool /*root*/) override {
        const Rect box = CanvasRect(pos);
        DrawBorder(borders.top, {box.x, box.YMax() - Width(borders.top), box.width, Width(borders.top)});
        DrawBorder(borders.bottom, {box.x, box.y, box.width, Width(borders.bottom)});
        DrawBorder(borders.left, {box.x, box.y, Width(borders.left), box.height});
        DrawBorder(borders.right,
                   {box.XMax() - Width(borders.right), box.y, Width(borders.right), box.height});
    }

    void set_caption(const litehtml::tchar_t* text) override { caption = text; }
    void set_base_url(const litehtml::tchar_t* url) override { baseUrl = Url::Resolve(baseUrl, url); }
    // What `import_css` did not take: a link to no style sheet, or to one not given yet.
    void link(const std::shared_ptr<litehtml::document>& /*doc*/,
              const litehtml::element::ptr& /*el*/) override {}
    // A sheet that has not been given yet leaves the page in the viewer's own style, and is asked for.
    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseurl) override {
        const std::string address =
            Url::Resolve(baseurl.empty() ? baseUrl : Url::Resolve(baseUrl, baseurl), url);
        if (address.empty()) {
            return;
        }
        const auto given = sheets.find(address);
        if (given != sheets.end()) {
            text = given->second;
            baseurl = address;
            return;
        }
        const bool isNew = std::ranges::find(wantedSheets, address) == wantedSheets.end();
        if (isNew && wantedSheets.size() < MAX_WANTED_SHEETS) {
            wantedSheets.push_back(address);
        }
    }
    // Links are followed by the screen that holds the page, through `LinkAt`.
    void on_anchor_click(const litehtml::tchar_t* /*url*/, const litehtml::element::ptr& /*el*/) override {}
    void set_cursor(const litehtml::tchar_t* /*cursor*/) override {}

    void transform_text(litehtml::tstring& text, litehtml::text_transform transform) override {
        if (transform == litehtml::text_transform_uppercase) {
            text = ToUpper(text);
        } else if (transform == litehtml::text_transform_lowercase) {
            text = ToLower(text);
        }
    }

    // A page's words break where the game's own texts break, so that no line starts with "，" or ends with
    // "「".
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        std::string word;
        char32_t previous = 0;
        const std::string_view all(text);
        for (size_t position = 0; position < all.size();) {
            const char32_t codePoint = NextCodePoint(all, position);
            if (IsHtmlSpace(codePoint)) {
                EndWord(word, onWord);
                onSpace(FromCodePoints(std::u32string(1, codePoint)).c_str());
            } else {
                if (!word.empty() && MayBreakBetween(previous, codePoint)) {
                    EndWord(word, onWord);
                }
                AppendCodePoint(word, codePoint);
            }
            previous = codePoint;
        }
        EndWord(word, onWord);
    }

    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& /*radius*/, bool /*validX*/,
                  bool /*validY*/) override {
        clips.push_back(Current().Clipped(CanvasRect(pos)));
    }

    void del_clip() override {
        if (!clips.empty()) {
            clips.pop_back();
        }
    }

    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, laidOutWidth, page ? page->height() : 0};
    }

    std::shared_ptr<litehtml::element> create_element(
        const litehtml::tchar_t* /*tagName*/, const litehtml::string_map& /*attributes*/,
        const std::shared_ptr<litehtml::document>& /*doc*/) override {
        return nullptr;
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = laidOutWidth;
        media.height = media.device_height = page ? page->height() : 0;
        media.color = COLOR_BITS;
        media.resolution = static_cast<int>(SCALE * PIXELS_PER_INCH);
    }

    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "en";
        culture = "";
    }

private:
    struct Target {
        Painter painter;
        Rect rect;
        float alpha = 1;
    };

    /// Shows `html` with the pictures and sheets given so far; the page shown before stays when it has
    /// nothing to show.
    void Parse(std::string html, std::string url) {
        // The layouts are only a cache, and may not outlive the fonts that they are keyed by.
        layouts.clear();
        std::vector<std::unique_ptr<Font>> oldFonts = std::move(fonts);
        std::string oldBase = std::exchange(baseUrl, std::move(url));
        caption.clear();
        std::vector<std::string> oldWanted = std::exchange(wanted, {});
        std::vector<std::string> oldWantedSheets = std::exchange(wantedSheets, {});
        litehtml::document::ptr loaded =
            litehtml::document::createFromString(html.c_str(), this, &SharedContext());
        if (!HasContent(loaded)) {
            layouts.clear();
            fonts = std::move(oldFonts);
            baseUrl = std::move(oldBase);
            wanted = std::move(oldWanted);
            wantedSheets = std::move(oldWantedSheets);
            throw ParseError("The page has nothing to show");
        }
        page = std::move(loaded);
        source = std::move(html);
        laidOutWidth = 0;
        title = caption;
    }

    void LayOut(float width) {
        const int pixels = std::max(1, static_cast<int>(width / SCALE));
        if (page && pixels != laidOutWidth) {
            laidOutWidth = pixels;
            page->render(pixels);
        }
    }

    std::string PictureUrl(const litehtml::tchar_t* src, const litehtml::tchar_t* base) const {
        if (!src || !*src) {
            return "";
        }
        return Url::Resolve(base && *base ? Url::Resolve(baseUrl, base) : baseUrl, src);
    }

    const Sprite* PictureOf(const litehtml::tchar_t* src, const litehtml::tchar_t* base) const {
        const auto found = pictures.find(PictureUrl(src, base));
        return found != pictures.end() ? &found->second : nullptr;
    }

    static const Font& FontOf(litehtml::uint_ptr font) { return *reinterpret_cast<const Font*>(font); }

    /// One layout for each text and font, kept for as long as the page, since a recorded frame draws from it.
    const TextLayout& LayoutOf(const char* text, const Font& font) {
        auto [at, isNew] = layouts.try_emplace({text, &font});
        if (isNew) {
            at->second.SetStyle({.size = font.size * SCALE,
                                 .bold = font.bold,
                                 .verticalAlign = TextVerticalAlign::Middle,
                                 .wrap = false,
                                 .richText = false});
            at->second.SetText(text);
        }
        return at->second;
    }

    /// In canvas units: what a blank adds between two letters.
    float SpaceWidth(const Font& font) {
        return LayoutOf("x x", font).Measure().x - LayoutOf("xx", font).Measure().x;
    }

    Rect CanvasRect(const litehtml::position& pos) const {
        return {target->rect.x + static_cast<float>(pos.x) * SCALE,
                target->rect.YMax() - static_cast<float>(pos.y + pos.height) * SCALE,
                static_cast<float>(pos.width) * SCALE, static_cast<float>(pos.height) * SCALE};
    }

    const Painter& Current() const { return clips.empty() ? target->painter : clips.back(); }
    Color Faded(Color color) const { return {color.r, color.g, color.b, color.a * target->alpha}; }
    static float Width(const litehtml::border& border) { return static_cast<float>(border.width) * SCALE; }

    void DrawBorder(const litehtml::border& border, const Rect& strip) const {
        const bool shows = border.width > 0 && border.style != litehtml::border_style_none &&
                           border.style != litehtml::border_style_hidden;
        if (shows) {
            Current().FillRect(strip, Faded(ColorOf(border.color)));
        }
    }

    litehtml::document::ptr page;
    /// The page as it came, to be read again once a sheet arrives.
    std::string source;
    std::string baseUrl;
    std::string caption;
    std::string title;
    /// In CSS pixels; 0 before the first layout.
    int laidOutWidth = 0;
    std::vector<std::unique_ptr<Font>> fonts;
    std::map<std::pair<std::string, const Font*>, TextLayout> layouts;
    /// By absolute address: those the page asks for and has not been given, and those it has.
    std::vector<std::string> wanted;
    std::map<std::string, Sprite> pictures;
    /// By absolute address: those the page links and has not been given, and all that have been given.
    std::vector<std::string> wantedSheets;
    std::map<std::string, std::string> sheets;
    std::optional<Target> target;
    std::vector<Painter> clips;
};

HtmlPage::HtmlPage() : Graphic(true), document(std::make_unique<Document>()) {}

HtmlPage::~HtmlPage() = default;

void HtmlPage::SetHtml(std::string_view html, const std::string& url) {
    if (html.size() > MAX_BYTES) {
        throw ParseError("The page is too large");
    }
    if (!IsValidUtf8(html)) {
        throw ParseError("The page is not UTF-8 text");
    }
    if (NestingOf(html) > MAX_NESTING) {
        throw ParseError("The page nests too deep");
    }
    document->Load(html, url);
    InvalidateLayout();
}

std::vector<std::string> HtmlPage::WantedStylesheets() const {
    return document->WantedStylesheets();
}

void HtmlPage::SetStylesheet(const std::string& url, std::string css) {
    if (css.size() > MAX_STYLESHEET_BYTES) {
        throw ParseError("The style sheet is too large");
    }
    if (!IsValidUtf8(css)) {
        throw ParseError("The style sheet is not UTF-8 text");
    }
    document->SetStylesheet(url, std::move(css));
    InvalidateLayout();
}

std::vector<std::string> HtmlPage::WantedPictures() const {
    return document->WantedPictures();
}

void HtmlPage::SetPicture(const std::string& url, Sprite picture) {
    document->SetPicture(url, std::move(picture));
    InvalidateLayout();
}

bool HtmlPage::HasPage() const {
    return document->HasPage();
}

std::string HtmlPage::Title() const {
    return document->Title();
}

std::string HtmlPage::LinkAt(Vector2 worldPoint) {
    return document->LinkAt(Rt().WorldToLocal(worldPoint), Rt().LocalRect());
}

float HtmlPage::NaturalHeight(float width) const {
    return document->Height(width);
}

void HtmlPage::Paint(const Painter& painter, const Rect& rect) const {
    document->Draw(painter, rect, Alpha());
}

}  // namespace ember

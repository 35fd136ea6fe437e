#include "engine/widgets/Text.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SettingWords.h"
#include "engine/widgets/TextSource.h"

namespace ember {

namespace {

/// The part of its size down to which a text shrinks before it spills over.
constexpr float SHRINK_LIMIT = 0.6f;

constexpr SettingWord<FontFamily> FAMILIES[] = {{"body", FontFamily::Body}, {"title", FontFamily::Title}};

constexpr SettingWord<TextAlign> ALIGNS[] = {
    {"left", TextAlign::Left},   {"start", TextAlign::Left}, {"center", TextAlign::Center},
    {"right", TextAlign::Right}, {"end", TextAlign::Right},
};

constexpr SettingWord<TextVerticalAlign> VERTICAL_ALIGNS[] = {
    {"top", TextVerticalAlign::Top},
    {"middle", TextVerticalAlign::Middle},
    {"center", TextVerticalAlign::Middle},
    {"bottom", TextVerticalAlign::Bottom},
};

}  // namespace

REGISTER_COMPONENT(Text);

template <class T>
void Text::SetStyleField(T TextStyle::* field, T value) {
    TextStyle style = Style();
    style.*field = value;
    SetStyle(style);
}

void Text::SetText(std::string_view value) {
    id.reset();
    Show(value);
}

void Text::SetText(TextId value) {
    id = value;
    Show(TextSource::Lookup(value));
}

void Text::SetStyle(const TextStyle& value) {
    if (value != Style()) {
        layout.SetStyle(value);
        InvalidateLayout();
    }
}

void Text::SetFontSize(float value) {
    TextStyle style = Style();
    style.size = value;
    style.minSize = value * SHRINK_LIMIT;
    SetStyle(style);
}

void Text::SetBold(bool value) {
    SetStyleField(&TextStyle::bold, value);
}

void Text::SetAlign(TextAlign value) {
    SetStyleField(&TextStyle::align, value);
}

void Text::SetOutline(float width, Color color) {
    SetStyleField(&TextStyle::outlineWidth, width);
    SetStyleField(&TextStyle::outlineColor, color);
}

float Text::PreferredHeight() const {
    return NaturalHeight(Rt().Width());
}

bool Text::IsCutOff() const {
    return layout.Overflows(Rt().Size());
}

// Rounded up, so that float error in the layout never wraps a line that was measured to fit.
float Text::NaturalWidth() const {
    return GetText().empty() ? 0 : std::ceil(layout.Measure().x + 1);
}

float Text::NaturalHeight(float width) const {
    return std::ceil(std::max(layout.Measure(width).y, layout.LineHeight()));
}

void Text::Paint(const Painter& painter, const Rect& rect) const {
    const float spill = FontSize();
    if (Alpha() > 0 && painter.IsVisible(Insets{-spill, -spill, -spill, -spill}.Shrink(rect))) {
        painter.DrawText(layout, rect, GetColor());
    }
}

void Text::Bind(Bindings& b) {
    Graphic::Bind(b);
    BindStyle(b);
    b.Setter("text", [this](std::string_view text) {
        if (const auto named = TextSource::IdIn(text)) {
            SetText(*named);
        } else {
            SetText(Replace(text, "\\n", "\n"));
        }
    });
    b.Setter("literal", [this](std::string_view text) { SetText(text); });
    b.State(layout);
    b.State(id);
}

void Text::Show(std::string_view words) {
    if (words != GetText()) {
        layout.SetText(words);
        InvalidateLayout();
    }
}

void Text::BindStyle(Bindings& b) {
    const auto value = [&]<class T>(std::string_view name, T TextStyle::* field) {
        b.Setter(name,
                 [this, field](std::string_view text) { SetStyleField(field, ParsedSetting<T>(text)); });
    };
    const auto word = [&](std::string_view name, auto field, const auto& words) {
        b.Setter(name, [this, field, &words](std::string_view text) {
            SetStyleField(field, ParseWord(text, words));
        });
    };

    b.Setter("fontSize", [this](std::string_view text) { SetFontSize(ParsedSetting<float>(text)); });
    value("minFontSize", &TextStyle::minSize);
    value("bold", &TextStyle::bold);
    value("wrap", &TextStyle::wrap);
    value("richText", &TextStyle::richText);
    value("lineSpacing", &TextStyle::lineSpacing);
    value("outline", &TextStyle::outlineWidth);
    value("outlineColor", &TextStyle::outlineColor);
    word("font", &TextStyle::family, FAMILIES);
    word("align", &TextStyle::align, ALIGNS);
    word("valign", &TextStyle::verticalAlign, VERTICAL_ALIGNS);
}

}  // namespace ember

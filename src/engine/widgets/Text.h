#pragma once

#include <optional>
#include <string>

#include "engine/base/TextId.h"
#include "engine/graphics/TextLayout.h"
#include "engine/widgets/Graphic.h"

namespace ember {

/// Words in a rectangle. They wrap, read `<b>` and `<color>` tags, and shrink when the rectangle is too
/// small. Setting the text that it already has costs nothing.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return layout.Text(); }
    /// Without its tags.
    std::string PlainText() const { return layout.PlainText(); }
    void SetText(std::string_view value);
    /// Shows a translated text, and follows the language.
    void SetText(TextId value);
    std::optional<TextId> Id() const { return id; }

    const TextStyle& Style() const { return layout.Style(); }
    void SetStyle(const TextStyle& value);
    float FontSize() const { return Style().size; }
    void SetFontSize(float value);
    void SetBold(bool value);
    void SetAlign(TextAlign value);
    void SetOutline(float width, Color color);

    /// The width of the text unwrapped, and its height when wrapped at the width that it has now.
    float PreferredWidth() const { return NaturalWidth(); }
    float PreferredHeight() const;
    /// True when it spills out of its rectangle even after shrinking.
    bool IsCutOff() const;
    const TextLayout& Lines() const { return layout; }

    float NaturalWidth() const override;
    float NaturalHeight(float width) const override;
    void Paint(const Painter& painter, const Rect& rect) const override;

    void Bind(Bindings& b) override;

private:
    void Show(std::string_view words);
    void BindStyle(Bindings& b);

    template <class T>
    void SetStyleField(T TextStyle::* field, T value);

    TextLayout layout;
    std::optional<TextId> id;
};

}  // namespace ember

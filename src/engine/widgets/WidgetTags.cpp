/*
 * Builds the table of widget tags, each with its components and a function that collects its
 * default attributes from the theme. It also hands the theme's colour names to the setting parser
 * as the program starts.
 */
#include "engine/scene/ParseSetting.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Theme.h"

namespace ember {

namespace {

/// An element's own style comes first, then the theme's style that is named after its tag.
TemplateTag::Defaults StyledAs(std::string tag) {
    // The tag is captured by copy because the function outlives this call.
    return [tag](std::string_view style) {
        std::vector<TemplateTag::Default> defaults;
        for (const std::string_view name : {style, std::string_view(tag)}) {
            // An element may have no style, and Theme::Style throws for a name it does not know.
            // The tag's own name therefore needs a style in the theme.
            if (name.empty()) {
                continue;
            }
            for (const auto& [attribute, value] : Theme::Style(name)) {
                defaults.push_back({attribute, value});
            }
        }
        return defaults;
    };
}

TemplateTag WidgetTag(const std::string& name, std::vector<std::string> components) {
    // "Button" becomes RectTransform, Button, Row.
    components.insert(components.begin(), "RectTransform");
    return {name, std::move(components), StyledAs(name), {{"background", "Image"}, {"alpha", "CanvasGroup"}}};
}

const TemplateTag WIDGET_TAGS[] = {
    WidgetTag("Canvas", {"Canvas", "Stack"}),
    WidgetTag("Rect", {}),
    WidgetTag("Spacer", {}),
    WidgetTag("Box", {"Stack"}),
    WidgetTag("Stack", {"Stack"}),
    WidgetTag("Row", {"Row"}),
    WidgetTag("Column", {"Column"}),
    WidgetTag("Grid", {"Grid"}),
    WidgetTag("Text", {"Text"}),
    WidgetTag("Image", {"Image"}),
    WidgetTag("Icon", {"Image"}),
    WidgetTag("Button", {"Button", "Row"}),
};

[[maybe_unused]] const bool PALETTE_INSTALLED = SetColorNames(&Theme::FindColor);

}  // namespace

}  // namespace ember

/*
 * Fills one row of a buff list from a HottimeBuffData: the sprite, the name and a coloured
 * percentage.
 */
#include "screens/hot_time/UIBuffSlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {
namespace {

// The value counts as percent already: 20 is printed as 20%, with no scaling.
constexpr const char* VALUE_FORMAT = "<color=#5BFF4F>{0}%</color>";

}  // namespace

REGISTER_COMPONENT(UIBuffSlot);

void UIBuffSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_imageIcon", _imageIcon);
    b("_textName", _textName);
    b("_textValue", _textValue);
}

void UIBuffSlot::SetUI(const HottimeBuffData& data) {
    ResourceManager::SetSprite(_imageIcon, ResourceType::ATLAS_PUBLIC, data.resName);
    _textName->SetText(data.name);
    _textValue->SetText(Format(VALUE_FORMAT, data.value));
}

}  // namespace ember

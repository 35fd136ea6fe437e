#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Dropdown;
class Image;
class Text;

/// One content on the preset popup's content tab, with the preset it fights with.
class UIPresetContentSettingPopupSlot : public Component {
public:
    UIPresetContentSettingPopupSlot& SetTextName(const std::string& text);
    UIPresetContentSettingPopupSlot& SetActive(bool flag);

    Ref<Dropdown> DropdownPreset;
    Ref<Image> ImageIcon;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textContentName;
};

}  // namespace ember
